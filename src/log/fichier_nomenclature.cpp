#include "log/fichier_nomenclature.h"

// Placeholder: the window is being built.
Fichier_Nomenclature::Fichier_Nomenclature() {}
void Fichier_Nomenclature::Form_Load() {}
