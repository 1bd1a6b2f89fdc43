/*
 * Gives the clock's date and time in the text forms stored in QSOs, read from services() in UTC or
 * local time. It also checks typed dates, hours and locators. The Controle_ checks return 0 for a
 * good form and 1 for a bad one. Date_Existe and Heure_Existe add calendar and clock limits on top
 * of the form checks, and Controle_Locator_Saisie adds the letter ranges of a locator.
 */
#include "log/dates.h"

#include "platform/services.h"

#include <QDate>
#include <cstdio>

namespace {

std::string Deux(int v)
{
    char b[8];
    // % 100 keeps two digits, so a year of 2024 prints as "24".
    std::snprintf(b, sizeof b, "%02d", v % 100);
    return b;
}

std::string Date_De(const QDateTime &t)
{
    const QDate d = t.date();
    return Deux(d.day()) + "/" + Deux(d.month()) + "/" + Deux(d.year() % 100);
}

std::string Heure_De(const QDateTime &t)
{
    const QTime h = t.time();
    return Deux(h.hour()) + ":" + Deux(h.minute()) + ":" + Deux(h.second());
}

// The bounds test makes a text that is too short fail the check instead of being read past its
// end.
bool Chiffre(const std::string &t, std::size_t i)
{
    return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

bool Lettre(const std::string &t, std::size_t i)
{
    return i < t.size() && t[i] >= 'A' && t[i] <= 'Z';
}

bool Est(const std::string &t, std::size_t i, char c)
{
    return i < t.size() && t[i] == c;
}

} // namespace

std::string Date_Jour_UTC() { return Date_De(services().Maintenant_UTC()); }
std::string Date_Jour_Locale() { return Date_De(services().Maintenant_Local()); }
std::string Heure_Courante_UTC() { return Heure_De(services().Maintenant_UTC()); }
std::string Heure_Courante_Locale() { return Heure_De(services().Maintenant_Local()); }

int Controle_Date(const std::string &t)
{
    const bool ok = Chiffre(t, 0) && Chiffre(t, 1) && Est(t, 2, '/') && Chiffre(t, 3) && Chiffre(t, 4) &&
                    Est(t, 5, '/') && Chiffre(t, 6) && Chiffre(t, 7);
    return ok ? 0 : 1;
}

int Controle_Heure(const std::string &t)
{
    const bool ok = Chiffre(t, 0) && Chiffre(t, 1) && Est(t, 2, ':') && Chiffre(t, 3) && Chiffre(t, 4);
    return ok ? 0 : 1;
}

bool Date_Existe(const std::string &t)
{
    if (t.size() != 8 || Controle_Date(t) != 0)
        return false;
    auto nombre = [&t](std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
    const int jour = nombre(0), mois = nombre(3), aa = nombre(6);
    // "29/02/00" is read as 2000, a leap year, so it is valid; "29/02/99" is 1999 and is refused.
    const int annee = aa >= 50 ? 1900 + aa : 2000 + aa;
    return QDate::isValid(annee, mois, jour);
}

bool Heure_Existe(const std::string &t)
{
    if (t.size() != 5 || Controle_Heure(t) != 0)
        return false;
    // Hours below 24 and a tens-of-minutes digit below 6: "23:59" passes, "24:00" and "12:60"
    // fail.
    return (t[0] - '0') * 10 + (t[1] - '0') < 24 && t[3] < '6';
}

int Controle_Locator(std::string &l)
{
    bool ok = Lettre(l, 0) && Lettre(l, 1) && Chiffre(l, 2) && Chiffre(l, 3);
    // "JN18" becomes "JN18LL" even when its first four characters fail. A 5-character text is not
    // padded and fails at its fifth position.
    if (l.size() == 4)
        l += "LL";
    ok = ok && Lettre(l, 4) && Lettre(l, 5);
    return ok ? 0 : 1;
}

namespace {
bool Entre(const std::string &t, std::size_t i, char premier, char dernier)
{
    return i < t.size() && t[i] >= premier && t[i] <= dernier;
}
} // namespace

int Controle_Locator_Saisie(std::string &l)
{
    if (Controle_Locator(l) != 0)
        return 1;
    // "ZZ99AA" has the form but fails here, because Z lies past R.
    return Entre(l, 0, 'A', 'R') && Entre(l, 1, 'A', 'R') && Entre(l, 4, 'A', 'X') && Entre(l, 5, 'A', 'X') ? 0 : 1;
}
