#include "generateur_log.h"

// Placeholder: the generator is being built.
std::vector<std::string> Generer_Records(int, unsigned) { return {}; }
std::string Generer_Fichier_Log(int, unsigned) { return {}; }
