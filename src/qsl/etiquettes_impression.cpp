#include "qsl/etiquettes.h"

void Etiquettes::Imprime_Click()
{
}
