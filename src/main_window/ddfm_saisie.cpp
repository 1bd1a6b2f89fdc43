#include "main_window/ddfm.h"

void DDFM::Bande_A_Click() {}
void DDFM::Bande_A_Entree() {}
void DDFM::Indicatif_A_Entree() {}
void DDFM::Depart_A_Entree() {}
void DDFM::Locator_A_Entree() {}
void DDFM::Ind_Bis_Click() {}
