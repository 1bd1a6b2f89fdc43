// Import of an EDI (REG1TEST) contest log: the band from "PBand", then one QSO per line of the
// "[QSORecords" section, fields separated by ";".
#pragma once

#include "interchange/fusion_import.h"

#include <string>
#include <string_view>

// The mode text of an EDI mode code, compared as a number (1 and 01 are the same): 1 "SSB",
// 2 to 4 "CW", 5 "AM", 6 "FM", 7 "RTTY", 8 "SSTV", 9 "ATV", 0 "AUTRE"; any other text as it is.
std::string Mode_EDI(std::string_view code);

// The band text of a PBand value: one of Liste_Bandes when the value names one of those bands
// in any usual spelling ("144 MHz", "144", "1,3 GHz", "1.2 GHz", "1296", "10 GHz", "2m"...),
// otherwise the value as written (blanks trimmed).
std::string Bande_EDI(std::string_view pband);

// Reads the whole file (Windows-1252 or UTF-8, CR LF or LF) and converts every QSO record into
// a 199-column record. The records run from the "[QSORecords" line to the end of the file or
// the next line that opens a "[" section (a trailer such as "[END;...]"); lines between them
// that are no record (empty, only blanks and ";") are passed over. Missing fields are blank;
// values longer than their column are cut. Distance and azimuth are computed from the
// station's locator (as the main window shows it) and the QSO's locator, as the ADIF import
// does; the locator itself is kept as written. No record: `erreur` says so, naming the first
// line of the section that could not be read.
Bloc_Import Lire_EDI(std::string_view octets, const std::string &locator_station);
