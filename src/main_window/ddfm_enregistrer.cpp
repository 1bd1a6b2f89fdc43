#include "main_window/ddfm.h"

void DDFM::Enregistrer_Click() {}
