#include "log/nomenclature.h"

// Placeholder bodies: the nomenclature is being built.
void Lecture_Nomenclature(const std::string &, std::string &d, std::string &l) { d.clear(); l.clear(); }
bool Ecriture_Nomenclature(const std::string &, const std::string &, const std::string &) { return true; }
