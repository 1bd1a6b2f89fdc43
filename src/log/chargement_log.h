// Loading the station log into the in-memory log that the main window shows.
#pragma once

#include <QString>

// Fills the running main window's log (Principal()->Log()) in one go from "<call>.log" behind the
// loading notice, the main window drawn and disabled meanwhile; then the caption reads "QSO
// numéro n+1". A missing file opens the missing-file window; a file that cannot be read, or
// that holds more QSOs than the log's limit, is refused whole with a message (never loaded in
// part) and the program ends. Returns false when nothing was loaded (or there is no main
// window); the caller then stops.
bool Chargement_Log(const QString &indicatif);
// True while Chargement_Log is emptying and refilling the in-memory log: it is then no image of
// the log file and must not be written back to it.
bool Chargement_Log_En_Cours();
