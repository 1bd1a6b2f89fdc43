#include "main_window/ddfm.h"

bool DDFM::Sauvegarde_Auto() { return false; }
void DDFM::Mnu_Sauvegarde_Click() {}
void DDFM::Mnu_Restauration_Click() {}
