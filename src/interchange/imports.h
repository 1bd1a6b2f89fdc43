// The three imports of the Fichier menu.
#pragma once

void Importer_ADIF();
void Importer_EDI();
void Importer_VRN();
