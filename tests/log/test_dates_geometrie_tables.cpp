/*
 * Checks the log's date, time and locator helpers against fixed cases. It covers the clock texts
 * built from the service's UTC and local times, and the form checks used by the imports next to
 * the stricter existence checks used at entry. It also covers distance and bearing between
 * locators, including identical and far-apart pairs, and the tables from department numbers to
 * locators and from US state codes to names. Only the clock tests use the fixture; the rest call
 * free functions directly.
 */
#include "support/test_support.h"

#include "log/dates.h"
#include "log/geometrie.h"
#include "log/tables.h"

// The fixture gives access to svc, whose utc and local fields are the times the clock texts are
// built from.
class Dates : public Test_Tervane {};

TEST_F(Dates, ClockTextsInUtcAndLocal)
{
    // The UTC and local times are set to different days so each text can be tied to its source: 1
    // January 2000 gives "01/01/00", two digits each for day, month and year.
    svc->utc = QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
    svc->local = QDateTime(QDate(2021, 7, 9), QTime(7, 5, 9));
    EXPECT_EQ(Date_Jour_UTC(), "01/01/00");
    EXPECT_EQ(Heure_Courante_UTC(), "00:00:00");
    EXPECT_EQ(Date_Jour_Locale(), "09/07/21");
    EXPECT_EQ(Heure_Courante_Locale(), "07:05:09");
    // The last second of the day reads "23:59:59": hours run on a 24-hour clock.
    svc->local = QDateTime(QDate(2021, 7, 9), QTime(23, 59, 59));
    EXPECT_EQ(Heure_Courante_Locale(), "23:59:59");
}

TEST(Controles, DateHourAndLocatorForms)
{
    // Controle_Date checks the form only, 0 meaning accepted: "31/02/19" and "99/99/99" pass, and
    // characters after the eighth are not looked at.
    for (const char *ok : {"31/02/19", "00/00/00", "99/99/99", "12/05/19xyz"})
        EXPECT_EQ(Controle_Date(ok), 0) << ok;
    for (const char *ko : {"1/1/2019", "12-05-19", "12/5/19", "12/05/1", ""})
        EXPECT_EQ(Controle_Date(ko), 1) << ko;
    for (const char *ok : {"99:99", "23:59", "00:00"})
        EXPECT_EQ(Controle_Heure(ok), 0) << ok;
    for (const char *ko : {"9:30", "09.30", "0930", ""})
        EXPECT_EQ(Controle_Heure(ko), 1) << ko;

    // Each case gives the input, the string as the call leaves it, and the flag. A four-character
    // input gains "LL" even when it is refused, as "1234" shows; any other length stays as it is.
    const struct { const char *entree; const char *sortie; int drapeau; } cas[] = {
        {"JN03MN", "JN03MN", 0}, {"AZ09ZA", "AZ09ZA", 0}, {"ZZ99ZZ", "ZZ99ZZ", 0}, {"JN03", "JN03LL", 0},
        {"JN03M", "JN03M", 1},   {"JN3", "JN3", 1},       {"jn03mn", "jn03mn", 1}, {"JN0AMN", "JN0AMN", 1},
        {"J103MN", "J103MN", 1}, {"1234", "1234LL", 1},   {"", "", 1}};
    for (const auto &c : cas) {
        std::string l = c.entree;
        EXPECT_EQ(Controle_Locator(l), c.drapeau) << c.entree;
        EXPECT_EQ(l, c.sortie) << c.entree;
    }
}

// At the entry a value must also exist: a day of the calendar, a time of the day, a locator
// whose letters name a field (A-R) and a sub-square (A-X). The imports keep the form checks.
TEST(Controles, EntryRefusesValuesThatDoNotExist)
{
    // Date_Existe also checks the calendar: "29/02/00" and "29/02/24" exist, "29/02/23" does not,
    // and a malformed text is refused.
    const struct { const char *texte; int drapeau; } dates[] = {
        {"29/02/24", 0}, {"29/02/00", 0}, {"31/12/99", 0}, {"01/01/21", 0}, {"29/02/23", 1},
        {"31/04/21", 1}, {"99/99/99", 1}, {"00/05/21", 1}, {"15/13/21", 1}, {"15/00/21", 1}, {"1/1/2019", 1}};
    for (const auto &c : dates)
        EXPECT_EQ(Date_Existe(c.texte) ? 0 : 1, c.drapeau) << c.texte;
    // Hours run from 00 to 23 and minutes from 00 to 59, in HH:MM form only.
    const struct { const char *texte; int drapeau; } heures[] = {
        {"00:00", 0}, {"23:59", 0}, {"24:00", 1}, {"12:60", 1}, {"99:99", 1}, {"9:30", 1}};
    for (const auto &c : heures)
        EXPECT_EQ(Heure_Existe(c.texte) ? 0 : 1, c.drapeau) << c.texte;
    // Controle_Locator_Saisie returns the same flags as Controle_Locator, but here the field
    // letters stop at R, the sub-square letters stop at X, and lower case is refused.
    const struct { const char *texte; int drapeau; } locators[] = {
        {"AR99XX", 0}, {"JN18DQ", 0}, {"AA00AA", 0}, {"JN18", 0}, {"SA00AA", 1}, {"AS00AA", 1},
        {"JN18AY", 1}, {"JN18YA", 1}, {"ZZ99ZZ", 1}, {"jn18dq", 1}, {"JN1", 1}};
    for (const auto &c : locators) {
        std::string l = c.texte;
        EXPECT_EQ(Controle_Locator_Saisie(l), c.drapeau) << c.texte;
    }
    // Each value refused at entry above still passes the form check of its kind.
    std::string form_only = "ZZ99ZZ";
    EXPECT_EQ(Controle_Locator(form_only), 0) << "the imports' form check is unchanged";
    EXPECT_EQ(Controle_Date("31/04/21"), 0);
    EXPECT_EQ(Controle_Heure("24:00"), 0);
}

TEST(Geometrie, DistancesAndBearingsOfKnownPairs)
{
    // Swapping the two ends keeps the distance but not the bearing: 288 degrees one way, 104 the
    // other. A lower-case second locator gives the upper-case result.
    const struct { const char *a, *b; long km; int deg; } cas[] = {
        {"JN24NO", "JN34NO", 159, 89},  {"JN24NO", "JN14NO", 159, 271}, {"JN24NO", "JN24NP", 5, 0},
        {"JN24NO", "JN24NN", 5, 180},   {"JN24NO", "JN23NO", 111, 180}, {"JN24NO", "IN95OS", 482, 288},
        {"IN95OS", "JN24NO", 482, 104}, {"JN24NO", "jn34no", 159, 89}};
    for (const auto &c : cas) {
        EXPECT_EQ(Distance_Km(c.a, c.b), c.km) << c.a << " " << c.b;
        EXPECT_EQ(Azimut_Degres(c.a, c.b), c.deg) << c.a << " " << c.b;
    }
    // The coordinates come back in radians and are those of the sub-square's centre: for JN24NO
    // the longitude is 0 + 2×2 + 13×5/60 + 2.5/60 = 5.125 degrees.
    EXPECT_NEAR(Longitude_Locator("JN24NO") * 180 / Geodesie::Pi, 5.125, 1e-9);
    EXPECT_NEAR(Latitude_Locator("JN24NO") * 180 / Geodesie::Pi, 44 + 29.0 / 48, 1e-9);
}

TEST(Geometrie, DegenerateCasesGiveFiniteAnswers)
{
    // A locator paired with itself, in either case, is at distance 0 and still gets a bearing
    // between 0 and 360.
    for (const char *b : {"JN24NO", "jn24no"}) {
        EXPECT_EQ(Distance_Km("JN24NO", b), 0) << b;
        const int az = Azimut_Degres("JN24NO", b);
        EXPECT_GE(az, 0);
        EXPECT_LE(az, 360);
    }
    // Antipodes (to within the grid): about half the circumference, a finite bearing.
    const long d = Distance_Km("AA00AA", "RR99XX");
    EXPECT_GT(d, 19000);
    EXPECT_LE(d, 20039);
    const int az = Azimut_Degres("JN00AA", "AA00AA");
    EXPECT_GE(az, 0);
    EXPECT_LE(az, 360);
    // Arguments just outside -1..1 give a fixed finite value: above 1 gives -Pi_Sur_2, below -1
    // gives Pi_Sur_2.
    EXPECT_EQ(Arc_Cosinus_Partiel(1.0000001), -Geodesie::Pi_Sur_2);
    EXPECT_EQ(Arc_Cosinus_Partiel(-1.0000001), Geodesie::Pi_Sur_2);
}

TEST(Geometrie, ShortLocatorKeepsPreviousResults)
{
    // The caller's values, replaced only by a result.
    std::string distance = "5";
    int azimut = 7;
    // Both calls return an optional, and value_or keeps the caller's previous value whenever no
    // result comes back.
    const auto calculer = [&](std::string &b) {
        distance = Calcul_Distance("JN24NO", b).value_or(distance);
        azimut = Calcul_Azimut("JN24NO", b).value_or(azimut);
    };
    // The blanks around the locator are trimmed in place before it is used.
    std::string b = "  JN34NO  ";
    calculer(b);
    EXPECT_EQ(b, "JN34NO");
    EXPECT_EQ(distance, "159");
    EXPECT_EQ(azimut, 89);
    // A four-character locator gives no result: distance and bearing stay those of JN34NO, and the
    // text is left as typed.
    b = "JN24";
    calculer(b);
    EXPECT_EQ(b, "JN24");
    EXPECT_EQ(distance, "159");
    EXPECT_EQ(azimut, 89);
    b.clear();
    distance = Calcul_Distance("JN24NO", b).value_or(distance);
    EXPECT_EQ(distance, "159");
}

TEST(Tables, ReferenceLocatorsAndStates)
{
    // Numbers 0, 1, 75, 96 and 97 have a locator; 20, 98 to 101 and -1 give an empty text. The
    // text overload reads "01" as 1 and gives nothing for "2a" or an empty text.
    const struct { int n; const char *loc; } loc[] = {
        {1, "JN26QC"}, {96, "JN41MW"}, {97, "JN42NJ"}, {0, "JN07MN"}, {75, "JN18EU"},
        {20, ""}, {98, ""}, {99, ""}, {100, ""}, {-1, ""}, {101, ""}};
    for (const auto &c : loc)
        EXPECT_EQ(Locator_Prefecture(c.n), c.loc) << c.n;
    EXPECT_EQ(Locator_Prefecture(std::string("01")), "JN26QC");
    EXPECT_EQ(Locator_Prefecture(std::string("2a")), "");
    EXPECT_EQ(Locator_Prefecture(std::string("")), "");
    // State names come back as the table holds them, some with a trailing blank. A lower-case
    // code, AK and HI all give an empty name.
    const struct { const char *code, *nom; } etats[] = {
        {"ME", "Maine "}, {"DC", "District of Columbia"}, {"SD", "South Dakota "}, {"CT", "Connecticut"},
        {"me", ""}, {"AK", ""}, {"HI", ""}, {"", ""}};
    for (const auto &c : etats)
        EXPECT_EQ(Nom_Etat_US(c.code), c.nom) << c.code;
}
