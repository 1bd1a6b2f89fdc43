// A realistic station log for the benchmarks: calls, dates 1990-2026, bands, modes, locators,
// départements, QSL states, remarks with accents (Windows-1252 bytes), in date order.
#pragma once

#include <string>
#include <vector>

// n records of exactly 199 columns, in date order; the same for the same seed.
std::vector<std::string> Generer_Records(int n, unsigned graine = 1);
// The same records as the bytes of a log file (CR LF).
std::string Generer_Fichier_Log(int n, unsigned graine = 1);
