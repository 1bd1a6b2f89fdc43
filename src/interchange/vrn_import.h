// Import of a log file in the program's own layout (extension .vrn): its lines are already
// 199-column records and go into the log unchanged, as one block.
#pragma once

#include "interchange/fusion_import.h"

#include <string>
#include <string_view>

// Checks every line before anything is taken: empty lines are passed over; each other line must
// be a 199-character record with "*" in column 199, no control character, and a real date
// dd/mm/yy (columns 1-8) and start time hh:mm (columns 23-27). The first record's date (50-99
// meaning 19yy) and start time place the block. On a bad line, `erreur` names its number and no
// record is given. A record whose distance is blank gets the distance and azimuth of its locator
// from the station's locator (as the main window shows it), as the ADIF import computes them;
// nothing else of a line is changed.
Bloc_Import Lire_VRN(std::string_view octets, const std::string &locator_station);
