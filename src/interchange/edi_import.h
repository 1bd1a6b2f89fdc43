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
// in any usual spelling ("144 MHz", "432 MHz", "1,3 GHz", "1296 MHz", "10 GHz", "2m"...),
// otherwise the value as written (blanks trimmed).
std::string Bande_EDI(std::string_view pband);

// True for a QSO record line: yymmdd;hhmm; at its start.
bool Est_Record_EDI(std::string_view ligne);

// Reads the whole file (Windows-1252 or UTF-8, CR LF or LF) and converts every QSO record into
// a 199-column record. The records end at the end of the file, at an empty line or at the first
// line that is not a record (a trailer such as "[END;...]"). Missing fields are blank; values
// longer than their column are cut. No record: `erreur` says so.
Bloc_Import Lire_EDI(std::string_view octets);
