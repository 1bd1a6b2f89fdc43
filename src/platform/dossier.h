// The program folder: the per-user data folder that holds the station files, the blank
// templates and "Nomenclature.txt".
#pragma once

#include <QString>
#include <QStringList>

// ~/.local/share/Tervane (created when needed), or the folder a test set.
QString Dossier_Programme();
void Definir_Dossier_Programme(const QString &dossier);
// A file of the program folder.
QString Chemin_Programme(const QString &nom);

// The files installed with the program: the blank templates and the empty nomenclature.
QStringList Fichiers_Installes();
// The pristine copy of an installed file or of a map picture ("cartes/france.png"), compiled
// into the program (a ":/" path, read-only).
QString Chemin_Ressource(const QString &nom);
// Copies every installed file that the program folder lacks, as an ordinary writable file;
// never replaces an existing file.
void Installer_Fichiers_Absents();

// A path stored by an older installation may use "\" as separator: both are accepted.
QString Chemin_Natif(const QString &chemin);
// "X:\XXXXXXX", the stored default that means "not set".
bool Chemin_Non_Defini(const QString &chemin);
// The backup prefix read from the store ("/" or "\" accepted) as a native absolute path, or an
// empty text when it cannot be used (the "X:\XXXXXXX" marker, empty, or not absolute).
QString Prefixe_Sauvegarde_Utilisable(const QString &stocke);

// A call sign that may name a file: A-Z, 0-9 and "_", 1 to 12 characters.
bool Indicatif_Valide_Pour_Fichier(const QString &indicatif);
// A value from outside (another program's settings) that may stand in a file name: not empty,
// no path separator nor other character a path gives a meaning to, no "..", no control byte.
bool Nom_Valide_Pour_Fichier(const QString &nom);
// A character no file name of the program may hold: a path character, a control byte.
bool Caractere_Interdit_Fichier(QChar c);
