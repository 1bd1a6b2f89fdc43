#include "main_window/ddfm.h"

void DDFM::Construire_Menus() {}
void DDFM::Timer1_Timer() {}
void DDFM::Cocher_Option(QAction *oui, QAction *non, bool v) { if (oui) oui->setChecked(v); if (non) non->setChecked(!v); }
