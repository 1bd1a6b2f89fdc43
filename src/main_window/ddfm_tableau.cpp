#include "main_window/ddfm.h"

int DDFM::Coloriage_Dpt_DDFM(const std::string &) { return 0; }
int DDFM::Coloriage_Carres_DDFM(const std::string &, const std::string &) { return 0; }
void DDFM::Bande_DDFM_Click() {}
void DDFM::Carre_DDFM_Click() {}
void DDFM::Option1_Click() {}
void DDFM::Dpt_DblClick(int) {}
