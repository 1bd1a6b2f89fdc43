#include "main_window/ddfm.h"

void DDFM::Annuler_Tout() {}
void DDFM::Annuler_Click() {}
