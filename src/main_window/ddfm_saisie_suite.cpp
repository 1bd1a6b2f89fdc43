#include "main_window/ddfm.h"

void DDFM::Mode_A_Entree() {}
void DDFM::Activ_A_Entree() {}
bool DDFM::Date_A_Touche(QKeyEvent *) { return false; }
bool DDFM::Debut_A_Touche(QKeyEvent *) { return false; }
bool DDFM::Fin_A_Touche(QKeyEvent *) { return false; }
void DDFM::RSTE_A_Entree() {}
void DDFM::RSTR_A_Entree() {}
void DDFM::Prenom_A_Entree() {}
void DDFM::QTH_A_Entree() {}
void DDFM::Remarques_A_Entree() {}
void DDFM::QSLE_A_Click() {}
void DDFM::QSLR_A_Click() {}
void DDFM::Liste_DFCF_Click() {}
