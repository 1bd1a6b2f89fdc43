// Fixed reference tables: the locator standing for each département, and US state names.
#pragma once

#include <string>

// The reference locator of cell number 0..100 ("" for 20, 98, 99, 100 and any other value).
std::string Locator_Prefecture(int numero);
// The same from a decimal text ("01" is 1); "" for a text that is not a number of 0..100.
std::string Locator_Prefecture(const std::string &numero);
// The state's name for its two-letter code (exact, case counts); "" when none.
std::string Nom_Etat_US(const std::string &code);
