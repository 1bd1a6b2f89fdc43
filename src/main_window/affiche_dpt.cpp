#include "main_window/affiche_dpt.h"

// Placeholder: the window is being built.
Affiche_Dpt::Affiche_Dpt() {}
void Affiche_Dpt::Form_Load() {}
