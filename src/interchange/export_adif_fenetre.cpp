#include "interchange/export_adif_fenetre.h"

// Placeholder: the window is being built.
Export_Adif::Export_Adif() {}
void Export_Adif::Form_Load() {}
