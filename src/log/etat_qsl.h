// Best QSL state of a département or a locator square on one band, from the in-memory log.
#pragma once

#include <string>
#include <vector>

// Key "00".."95", "96" (stored "2a"), "97" (stored "2b"); "" or a digit "1".."4".
std::string Etat_QSL_Departement(const std::vector<std::string> &liste, const std::string &cle,
                                 const std::string &bande);
// Only the first four characters of the locator count.
std::string Etat_QSL_Carre(const std::vector<std::string> &liste, const std::string &locator,
                           const std::string &bande);
