// The running station's award list: adding an award, and putting back the list of the last
// backup. The settings store holds the list ("NB Activite", "Activite<i>"); a QSO keeps only the
// position of its award, so the list only ever grows at its end.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Why a new award name may not be added (empty, already listed, holding a path character, list
// full), or an empty text when it may.
QString Refus_Nouvelle_Activite(const QString &nom, const QStringList &activites);
// Stores the name as the next award and the new count. False (nothing stored) when refused or
// when the store could not be written: the reason is then in `refus`.
bool Ajouter_Activite(const QString &nom, QString &refus);

// The saved award list the restoration reads: the station's own award file when the backup
// prefix is the program folder, else the prefix followed by "_Activite.bak". Empty when the
// stored prefix cannot be used.
QString Fichier_Sauvegarde_Activite();
// The names of the saved list, one line each without the blanks in front of it (a comma or a
// double quote is part of a name); nothing when the file cannot be read.
std::optional<QStringList> Lecture_Sauvegarde_Activite(const QString &chemin);
// Replaces the stored list by these names, the count and every name in one write of the store:
// false when it could not be written, the stored list then being the old one, whole.
[[nodiscard]] bool Ecrire_Activites(const QStringList &noms);
