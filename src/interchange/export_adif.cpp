#include "interchange/export_adif.h"

// Placeholder body: the ADIF export is being built.
bool Exporter_Log_Adif() { return false; }
