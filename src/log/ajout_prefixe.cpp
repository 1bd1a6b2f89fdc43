#include "log/ajout_prefixe.h"

// Placeholder: the window is being built.
Ajout_Prefixe::Ajout_Prefixe() {}
void Ajout_Prefixe::Form_Load() {}
