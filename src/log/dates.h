// Current date and time in the forms stored in QSOs, and the form checks of typed dates,
// hours and locators.
#pragma once

#include <string>

// dd/mm/yy of the clock in UTC / local time.
std::string Date_Jour_UTC();
std::string Date_Jour_Locale();
// hh:mm:ss of the clock in UTC / local time (24-hour clock).
std::string Heure_Courante_UTC();
std::string Heure_Courante_Locale();

// Form checks: 0 when the text has the form, 1 when not.
int Controle_Date(const std::string &texte);   // dd/mm/yy (positions 1-8 only)
int Controle_Heure(const std::string &texte);  // hh:mm (positions 1-5 only)
// Checks a Maidenhead locator (AA99AA, capitals); a 4-character text gets "LL" appended
// whatever the check finds.
int Controle_Locator(std::string &locator);

// True for a date dd/mm/yy of the calendar (the year 50-99 in the 1900s, 00-49 in the 2000s,
// for 29 February) and for a time hh:mm of the day (00:00 to 23:59).
bool Date_Existe(const std::string &texte);
bool Heure_Existe(const std::string &texte);

// The check of a locator typed at the entry: the form above, and letters that name a field
// (A-R) and a sub-square (A-X). The imports keep the form check above.
int Controle_Locator_Saisie(std::string &locator);
