#include "log/etat_qsl.h"

// Placeholder bodies: the scans are being built.
std::string Etat_QSL_Departement(const std::vector<std::string> &, const std::string &, const std::string &) { return {}; }
std::string Etat_QSL_Carre(const std::vector<std::string> &, const std::string &, const std::string &) { return {}; }
