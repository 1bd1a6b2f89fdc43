#include "main_window/liste_dfcf1.h"

// Placeholder: the window is being built.
Liste_DFCF1::Liste_DFCF1() {}
void Liste_DFCF1::Form_Load() {}
