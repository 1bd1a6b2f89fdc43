// The QSO search over the log list: one criterion at a time (call sign, date, département,
// locator, QTH or award reference), and the text extract of its result.
#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The five criteria, numbered as the window's options.
enum class Critere_Recherche { Indicatif = 1, Date = 2, Departement = 3, Locator = 4, Reference = 5 };

// The "*" rule of the call sign, date and locator criteria, as plain text tests:
//   "ABC"    the value begins with ABC (an empty criterion matches every value);
//   "*ABC*"  the value contains ABC ("**" and a lone "*" match every value);
//   "*ABC"   the value ends with ABC;
//   "ABC*"   the value begins with ABC.
// A "*" anywhere else is an ordinary character.
bool Correspond_Joker(std::string_view valeur, std::string_view critere);

// The result lines (each line with its QSL marks) of the list lines that answer the criterion, in
// list order.
std::vector<std::string> Rechercher_QSO(const std::vector<std::string> &lignes_liste, Critere_Recherche critere,
                                        std::string_view texte);

// The column heading of the result list, each label over its column of the result lines.
std::string Entete_Recherche();
// The column heading of the printed extract (130 characters) and of the extract file (129: the
// two QSL labels one column further left).
std::string Entete_Extrait(bool papier);
// The whole document of the extract, without its footer: title, blank, heading, blank, the result
// lines, blank. `indicatif` is the station's call as stored, `date` the local date.
std::vector<std::string> Document_Extrait(const std::vector<std::string> &resultats, std::string_view indicatif,
                                          const QDate &date, bool papier);
// The name of the extract without folder nor extension: "<call>_Extrait_log_<dd_mm_yy>".
QString Nom_Extrait(const QString &indicatif, const QDate &date);
