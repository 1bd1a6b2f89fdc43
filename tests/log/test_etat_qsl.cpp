/*
 * Checks the two QSL state lookups over list lines built from test records. Only lines on exactly
 * the band asked are considered. Etat_QSL_Departement matches on the department field and
 * Etat_QSL_Carre on the first four characters of the locator. Each returns the highest state
 * found, as text, or an empty text when nothing matches or the only match has a blank state.
 */
#include "support/test_support.h"

#include "log/etat_qsl.h"
#include "log/qso.h"

namespace {

// Only band, department, locator and state vary; date, call and time are the same on every line.
std::string Ligne(int n, const std::string &departement, const std::string &locator, const std::string &bande,
                  char etat)
{
    return Ligne_Liste(n, Record_Test("01/01/21", "F1ABC", "12:00", bande, departement, locator, etat));
}

} // namespace

TEST(Etat_QSL, DepartementGivesTheBestStateOnTheBand)
{
    const std::vector<std::string> liste = {
        Ligne(1, "35", "IN88AA", "144 Mhz", '1'), Ligne(2, "35", "IN88AA", "144 Mhz", '3'),
        Ligne(3, "35", "IN88AA", "144 Mhz", '2'), Ligne(4, "35", "IN88AA", "432 Mhz", '4'),
        Ligne(5, "2a", "JN41AA", "144 Mhz", '2'), Ligne(6, "2A", "JN41AA", "144 Mhz", '4'),
        Ligne(7, "2b", "JN41AA", "144 Mhz", ' '), Ligne(8, "5", "JN14AA", "144 Mhz", '3'),
        Ligne(9, "2A", "JN41AA", "432 Mhz", '3')};
    // The key is compared with the department field including its padding: "5 " finds the line of
    // department "5", while "5" and "05" do not.
    const struct { const char *cle, *bande, *attendu; } cas[] = {
        {"35", "144 Mhz", "3"},  // 1, 3, 2: the highest; the 4 on 432 Mhz does not count
        {"35", "432 Mhz", "4"},  {"35", "144 MHz", ""}, // bands compare exactly
        {"35", "14 Mhz", ""},    {"96", "144 Mhz", "2"}, // "2a" counts as 96, "2A" does not
        {"2A", "144 Mhz", "4"},  {"2a", "144 Mhz", ""},  {"96", "432 Mhz", ""},
        {"97", "144 Mhz", ""},   // the only match has a blank state
        {"05", "144 Mhz", ""},   {"5", "144 Mhz", ""},   {"5 ", "144 Mhz", "3"},
        {"", "144 Mhz", ""}};
    for (const auto &c : cas)
        EXPECT_EQ(Etat_QSL_Departement(liste, c.cle, c.bande), c.attendu) << c.cle << " / " << c.bande;
    EXPECT_EQ(Etat_QSL_Departement({}, "35", "144 Mhz"), "");
}

TEST(Etat_QSL, CarreComparesTheFirstFourCharactersOfTheLocator)
{
    const std::vector<std::string> liste = {
        Ligne(1, "", "JN23KB", "144 Mhz", '2'), Ligne(2, "", "JN23AA", "144 Mhz", '3'),
        Ligne(3, "", "JN23AA", "432 Mhz", '4'), Ligne(4, "", "jn23aa", "144 Mhz", '4'),
        Ligne(5, "", "JN24AA", "144 Mhz", '4'), Ligne(6, "", "", "144 Mhz", '4'),
        "    7 court"}; // a short line matches nothing and reads nothing past its end
    // The query is cut to four characters and compared case by case: "JN23KB" finds the JN23
    // lines, "jn23kb" finds only the lower-case one, and "JN2" finds nothing.
    const struct { const char *locator, *bande, *attendu; } cas[] = {
        {"JN23", "144 Mhz", "3"}, {"JN23KB", "144 Mhz", "3"}, {"jn23kb", "144 Mhz", "4"},
        {"JN23", "432 Mhz", "4"}, {"JN23", "50 Mhz", ""},     {"JN2", "144 Mhz", ""},
        {"IN88", "144 Mhz", ""}};
    for (const auto &c : cas)
        EXPECT_EQ(Etat_QSL_Carre(liste, c.locator, c.bande), c.attendu) << c.locator << " / " << c.bande;
}
