#include "log/station_c.h"

// Placeholder: the window is being built.
Station_C::Station_C() {}
void Station_C::Form_Load() {}
