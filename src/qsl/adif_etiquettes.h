// The label ADIF file (the chosen QSOs for an external QSL-label program) and the marking of the
// chosen QSOs as QSL sent.
//
// A chosen line (Ligne_Marques_QSL) is found in the main list by its first 110 characters: QSO
// number, blank, record columns 1-104. Only an equal line is the same QSO; a QSO deleted,
// edited or renumbered since it was chosen is found nowhere, reported, and neither written nor
// marked.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The position in the main list of the QSO of a chosen line, or -1. The line at the QSO's number
// is tried first, then the whole list from its first line.
int Position_QSO_Choisi(const std::vector<std::string> &liste, std::string_view ligne_choisie);

// ADIF band of a band text of the log, compared exactly ("24 Ghz" -> "1.25cm"); "XX.m" for any
// other text.
std::string Bande_ADIF_Etiquette(std::string_view bande);

// One record of the label file from a QSO's 199-column record: call, locator, band, mode,
// date, start and end times, reports, remarks, département, QTH, QSL received, QSL sent; the
// optional fields (locator, remarks, département, QTH) only when not blank.
std::string Enregistrement_ADIF_Etiquette(std::string_view record);

// The whole file: six header lines naming the station as shown, then one record per chosen QSO
// found in the main list, in the order chosen. The chosen lines not found go to `introuvables`.
std::vector<std::string> Format_ADIF_Etiquettes(const QString &indicatif_affiche,
                                                const std::vector<std::string> &choisies,
                                                const std::vector<std::string> &liste,
                                                std::vector<std::string> &introuvables);

// "Etiquette_<call>_<YYYY_MM_DD_HHMM>.adi" from the stored call and the local time.
QString Nom_Fichier_Etiquettes(const QString &indicatif_stocke, const QDateTime &local);

// The marking as sent of the chosen QSOs: state "1" becomes "2", "3" becomes "4" (record
// columns 135-136 become "2 " or "4 "), every other column unchanged, no date written.
struct Marquage_QSL {
    std::vector<std::pair<int, std::string>> changees; // position in the main list, new line
    std::vector<std::string> introuvables;            // chosen lines found nowhere
};
Marquage_QSL Marquer_QSL_Envoyees(const std::vector<std::string> &liste, const std::vector<std::string> &choisies);

// "    n  dd/mm/yy  CALL" lines naming chosen QSOs, for a message.
QString Liste_QSO_Introuvables(const std::vector<std::string> &introuvables);
