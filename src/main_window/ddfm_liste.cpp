#include "main_window/ddfm.h"

void DDFM::Liste_QSO_Click() {}
void DDFM::Liste_QSO_DblClick() {}
void DDFM::Effacer_Click() {}
void DDFM::Date_Click() {}
void DDFM::Recherche_Click() {}
void DDFM::Trier_Log() {}
