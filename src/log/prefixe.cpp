#include "log/prefixe.h"

// Placeholder bodies: the prefix file is being built.
void Cherche_Prefixe_Nouveau(const std::vector<std::string> &, const std::string &, const std::string &,
                             std::string &, std::string &) {}
Etat_Modif_Prefixe Modif_Prefixe_Nouveau(const std::string &, const std::string &, std::string &, std::string &,
                                         std::string &) { return Etat_Modif_Prefixe::OK; }
void Mise_A_Jour_Prefixe() {}
