// Loading the station log into the main window's list.
#pragma once

#include <QString>

// Fills Liste_QSO from "<call>.log" behind the loading notice, the main window hidden meanwhile;
// sets Nombre_QSO and the caption "QSO numéro n+1". A missing file opens the missing-file window.
// Returns false when nothing was loaded.
bool Chargement_Log(const QString &indicatif);
