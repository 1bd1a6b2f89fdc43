// Import of a log file in the program's own layout (extension .vrn): its lines are already
// 199-column records and go into the log unchanged, as one block.
#pragma once

#include "interchange/fusion_import.h"

#include <string_view>

// Checks every line before anything is taken: each must be a 199-character record with "*"
// in column 199 and no control character (empty lines at the very end of the file are ignored). The first line's date
// (columns 1-8, dd/mm/yy, 50-99 meaning 19yy) and start time (columns 23-27) place the block.
// On a bad line, `erreur` names its number and no record is given.
Bloc_Import Lire_VRN(std::string_view octets);
