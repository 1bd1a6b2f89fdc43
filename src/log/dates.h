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

// The two-digit year, month and day of the last date built by the two procedures above.
struct Date_Courante {
    std::string Annee_Courante, Mois_Courant, Jour_Courant;
};
const Date_Courante &Derniere_Date();

// Form checks: 0 when the text has the form, 1 when not.
int Controle_Date(const std::string &texte);   // dd/mm/yy (positions 1-8 only)
int Controle_Heure(const std::string &texte);  // hh:mm (positions 1-5 only)
// Checks a Maidenhead locator (AA99AA, capitals); a 4-character text gets "LL" appended
// whatever the check finds.
int Controle_Locator(std::string &locator);

// The checks of a value typed at the entry: the form above, and a value that exists. A date must
// be a day of the calendar (years 00-99 read as 2000-2099), a time at most 23:59, a locator's
// field letters A-R and its sub-square letters A-X. The imports keep the form checks above.
int Controle_Date_Saisie(const std::string &texte);
int Controle_Heure_Saisie(const std::string &texte);
int Controle_Locator_Saisie(std::string &locator);
