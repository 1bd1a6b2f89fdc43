#include "main_window/chargement_log.h"

// Placeholder body: the start-up is being built.
bool Chargement_Log(const QString &) { return false; }
