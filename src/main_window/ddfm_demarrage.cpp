#include "main_window/ddfm.h"

void DDFM::Form_Load() {}
void DDFM::Fermeture() {}
