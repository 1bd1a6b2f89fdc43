#include "main_window/delta_qso.h"

// Placeholder: the window is being built.
Delta_QSO::Delta_QSO() {}
void Delta_QSO::Form_Load() {}
