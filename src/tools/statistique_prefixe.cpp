#include "tools/statistique_prefixe.h"

// Placeholder: the window is being built.
Statistique_Prefixe::Statistique_Prefixe() {}
void Statistique_Prefixe::Form_Load() {}
