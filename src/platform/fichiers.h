// The files of the program, by concern:
//   lignes.h        Windows-1252 bytes and lines ended by CR LF;
//   ecriture.h      whole-file writes through an atomic replace, the one rename that puts a content
//                   in place, the files of the station and their syncs;
//   noms_propres.h  the names the program keeps for itself, written, read, renamed and removed only
//                   as its own regular files;
//   ajout_lignes.h  lines appended to the log and the prefix file, and the beginning of a line a
//                   file may end with;
//   ensembles.h     several files replaced together or not at all, and their journals.
#pragma once

#include "platform/ajout_lignes.h"
#include "platform/ecriture.h"
#include "platform/ensembles.h"
#include "platform/lignes.h"
#include "platform/noms_propres.h"
