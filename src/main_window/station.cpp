#include "main_window/station.h"

// Placeholder: the window is being built.
Station::Station() {}
void Station::Form_Load() {}
