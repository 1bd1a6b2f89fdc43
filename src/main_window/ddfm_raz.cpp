#include "main_window/ddfm.h"

void DDFM::Mnu_RAZ_All_Click() {}
