#include "interchange/imports.h"

// Placeholder bodies: the imports are being built.
void Importer_ADIF() {}
void Importer_EDI() {}
void Importer_VRN() {}
