#include "tools/recherche_indicatif.h"

void Recherche_Indicatif::Imprimer_Click() {}

void Recherche_Indicatif::Enregistrer_Click() {}
