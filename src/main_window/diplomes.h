// The exports of a recorded QSO to the separate award programs.
#pragma once

#include <QString>

struct Resultat_Export_Diplomes {
    int trouve = 0;         // 0: no award name in the QSO's reference, or its program not installed
    QString programme;      // name of the last program exported to
    int deja_contacte = 0;  // 1: the last reference was already in that program's log
};
// Exports the QSO of Ligne_Selectionnee to the single-award programs.
Resultat_Export_Diplomes Exporter_Diplomes();
// Exports it to the multi-activities program; installe is 0 when that program is not set up.
void Exporter_Multi_Activites(const QString &activite, int &installe, QString &programme);
