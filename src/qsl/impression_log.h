// The printed log (whole or by QSO numbers) and the log as a text file "Log_<call>.txt", read
// from the station log file; the check of a range of QSO numbers typed by the operator.
#pragma once

#include "platform/fichiers.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Prints these lines (Windows-1252 bytes) through the common text printout at this font size,
// with the footer when asked; `nom_fichier` is the PDF file the printer dialog proposes. False
// when the operator cancelled or the printer failed (told).
bool Imprimer_Lignes(double taille, const Lignes &lignes, const QString &nom_fichier, bool pied_de_page = true);

// The lines of the station log file of `indicatif` (stored form); nullopt, after telling the
// operator, when it cannot be read.
std::optional<Lignes> Lire_Log_Station(const QString &indicatif);

// Today's local date as dd/mm/yyyy.
std::string Date_Locale_Longue();

// One QSO of the printed log: the number right-aligned in 5, a blank, record columns 1-110.
std::string Ligne_Log_Imprimee(int numero, std::string_view record);

// Received report (8), sent report (8), QTH or reference (15) and remarks (30) of a record, as
// the log text file and the award printout set them side by side.
std::string Reports_QTH_Remarques(std::string_view record);

// A digit string without its leading zeros ("0" when it is all zeros).
std::string Nombre_Sans_Zeros(std::string_view chiffres);
// Compares two digit strings by value, whatever their length: -1, 0 or 1.
int Comparer_Nombres(std::string_view a, std::string_view b);

// The lines of the printed log (footer aside): the whole log when `premier` is empty, else the
// QSOs numbered premier to dernier (digit strings) with the range in the title.
Lignes Lignes_Log_Imprime(const Lignes &records, const std::string &indicatif, const std::string &date,
                          const std::string &premier = {}, const std::string &dernier = {});
// The lines of "Log_<call>.txt".
Lignes Lignes_Log_Texte(const Lignes &records, const std::string &indicatif, const std::string &date);

// The range check of the window: the message of the first failing test, "" when the range passes.
QString Controle_Plage(const QString &debut, const QString &fin, int nombre_qso);

// Prints the whole log / the QSOs numbered premier to dernier of the station `indicatif`.
bool Impression_Log(const QString &indicatif);
bool Impression_Log_Partiel(const QString &indicatif, const QString &premier, const QString &dernier);
// Writes "Log_<call>.txt" in the program folder, then tells its name; a failed write is told and
// leaves any former file as it was.
bool Enregistrement_Log_Texte(const QString &indicatif);
