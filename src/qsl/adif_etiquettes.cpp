#include "qsl/etiquettes.h"

void Etiquettes::ADIF_Click()
{
}

void Etiquettes::MAJ_QSL_Envoyees()
{
}

void Etiquettes::Proposer_MAJ()
{
}
