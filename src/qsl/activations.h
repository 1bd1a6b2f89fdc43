// The QSOs of one award on one band: their printout (read from the station log file) and their
// text file (read from the main list).
#pragma once

#include "platform/fichiers.h"

#include <QString>
#include <string>
#include <string_view>

// True when the record's award index (columns 165-166, as a number) is `index` and its band
// (columns 50-57, trimmed) is exactly `bande`.
bool QSO_De_Activite(std::string_view record, int index, std::string_view bande);

// One line of the printout: running number, three blanks, date/call/start, département and
// locator, received then sent report, QTH or reference, remarks, the QSL letter.
std::string Ligne_Activation_Imprimee(int numero, std::string_view record);

// The printout's lines (footer aside) for these records of the log file.
Lignes Lignes_Activations_Imprimees(const Lignes &records, int index, const std::string &nom,
                                    const std::string &bande, const std::string &indicatif,
                                    const std::string &date);
// The text file's lines (footer included) for these main-list lines.
Lignes Lignes_Activations_Texte(const std::vector<std::string> &liste, int index, const std::string &nom,
                                const std::string &bande, const std::string &indicatif,
                                const std::string &date, const std::string &heure);

// A piece of a file name built from outside text: "/", "\" and ".." replaced by "_".
QString Partie_Nom_Fichier(QString texte);
// "<call>_activations_<award>_<band>_au_dd_mm_yy.txt" for the local date dd/mm/yyyy.
QString Nom_Export_Texte_Activations(const QString &indicatif, const QString &nom, const QString &bande,
                                     const std::string &date);

// Prints the QSOs of the award at `index` of the award list on this band, from the station log.
bool Impression_Activations(int index, const QString &nom, const QString &bande);
// Writes the text file of that award and band from the main list; returns its file name (without
// the folder), "" after telling the operator when it could not be written.
QString Export_Texte_Activations(const std::vector<std::string> &liste, int index, const QString &nom,
                                 const QString &bande);
