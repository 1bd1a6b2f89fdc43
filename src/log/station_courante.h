// The running station and the few other values the windows share while the program runs: its
// call sign, the size of its award list, its backup settings, and the web page the rules window
// shows. The start-up and the station window set them (log/globales.h); the other windows read
// them, and note the few they change, through these functions.
#pragma once

#include <QString>
#include <QStringList>

// The running call sign in stored form ("/" written "_"), "FXXXX" when none.
QString Indicatif_Station();
// "Setup " followed by the running call sign: the settings section of the running station.
QString Section_Station();
// The running call sign shown to the operator ("_" turned back into "/").
QString Indicatif_Affiche();
// Files of the running station in the program folder.
QString Fichier_Station(const QString &suffixe); // "<call><suffixe>"
// All of them: its log, prefix file, absent list, award list and the two files of its board.
QStringList Fichiers_De_La_Station();

// The number of entries of the station's award list, as its last reader counted it (each reader
// reads the settings store again before use).
int Nb_Activite();
void Noter_Nb_Activite(int nombre);

// The backup settings of the running station, as read at start-up and changed by the backup
// settings window: the path prefix of the backup files, the QSOs between periodic backups, the
// ADIF copy and the backup at closing only ("1" or "0" in the store).
QString Chemin_Sauvegarde();
void Noter_Chemin_Sauvegarde(const QString &chemin);
void Noter_Delta_Sauvegarde(const QString &delta);
void Noter_Sauvegarde_ADIF(int oui);
void Noter_Sauvegarde_Fin(int oui);

// The address the rules window shows: set by the menus that open it, and by the castle-list
// window with the page it opens.
QString Adresse_Web();
void Noter_Adresse_Web(const QString &adresse);
