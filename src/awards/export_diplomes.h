// The export of one QSO to the separate award programs and to the multi-activities program: what
// the record button and the menu "Exporter le QSO" call.
#pragma once

#include <QString>
#include <array>
#include <string>

// The awards whose QSOs the multi-activities program takes.
inline constexpr std::array<const char *, 16> Activites_Multi = {"PC",   "WLF", "DIFM", "DIFI", "DVFF", "DFF",
                                                                 "DCF",  "DAF", "DOHF", "DCPF", "DLF",  "TDC",
                                                                 "WFF",  "DPLF", "DMF", "DFCF"};

struct Resultat_Export_Diplomes {
    int trouve = 0;         // 0: no award keyword in the QSO's QTH
    QString programme;      // the program last exported to
    int deja_contacte = 0;  // 1: the last reference was already in that program's file
    int type = 0;           // the award type last found (Type_Diplome: 1 to 16 in the order of
                            // Diplomes_Exportes), 0 when none
};

// Exports the QSO of Ligne_Selectionnee to the program of each award keyword found in its QTH
// field. A keyword whose program is not set up is passed over silently; trouve = 0 only when the
// QTH holds no keyword at all, which the caller tells.
Resultat_Export_Diplomes Exporter_Diplomes();

// Builds the line(s) of one award type from this QSO (a list line) and appends each to its file.
// Returns Deja of the last append.
int Preparer_Ligne_Diplome(int type, const std::string &ligne_liste);

// Exports the QSO of Ligne_Selectionnee to the multi-activities program's file of this award;
// installe is 0 when that program is not set up (nothing else then happens).
void Exporter_Multi_Activites(const QString &activite, int &installe, QString &programme);
// Appends the line to the multi-activities file of the award unless the reference is there.
int Ajouter_QSO_Multi_Activites(const std::string &activite, const std::string &reference, const std::string &ligne);
