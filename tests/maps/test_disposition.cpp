// The maps' tables and scans without their windows: box places, the award scan of the log file,
// the numbering and places of the Europe labels and the Europe drawing's two scans.
#include "support/test_support.h"

#include "log/qso.h"
#include "maps/champs_locator.h"
#include "maps/departements.h"
#include "maps/europe.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <map>
#include <set>

namespace {

// Writes the award index, fitted to four characters by Cadre, over the activity column.
// Col::Activite.debut counts from 1, hence the - 1.
std::string Avec_Activite(std::string record, const std::string &index)
{
    record.replace(Col::Activite.debut - 1, 4, Cadre(index, 4));
    return record;
}

// A test record with no locator, whose département, state, award and band can be set. It defaults
// to award "1" on 144 Mhz.
std::string Record(const std::string &dep, char etat, const std::string &activite = "1",
                   const std::string &bande = "144 Mhz")
{
    return Avec_Activite(Record_Test("01/02/21", "F1AAA", "12:00", bande, dep, "", etat), activite);
}

} // namespace

// Place_Departement gives a box's top-left corner. With true it gives the award map's place, which
// among these cases differs only for 55 (y 1560 against 1680). Numbers outside 0 to 99 give a null
// QPoint.
TEST(Departements, BoxesStandWhereTheTableSaysWithTheAwardMapsOneException)
{
    const struct { int n; QPoint place; } cas[] = {
        {0, {6120, 240}}, {1, {5280, 3960}}, {29, {360, 2160}}, {55, {5160, 1560}}, {75, {360, 480}},
        {92, {0, 600}},   {95, {3720, 1800}}, {96, {6240, 7080}}, {97, {6720, 6720}}, {99, {360, 6120}}};
    for (const auto &c : cas)
        EXPECT_EQ(Place_Departement(c.n), c.place) << c.n;
    EXPECT_EQ(Place_Departement(55, true), QPoint(5160, 1680));
    EXPECT_EQ(Place_Departement(75, true), QPoint(360, 480));
    EXPECT_EQ(Place_Departement(100), QPoint());
    EXPECT_EQ(Place_Departement(-1), QPoint());

    EXPECT_EQ(Texte_Departement(0), "00");
    EXPECT_EQ(Texte_Departement(5), "05");
    EXPECT_EQ(Texte_Departement(96), "2a");
    EXPECT_EQ(Texte_Departement(97), "2b");
    // Cells 20, 98 and 99 are hidden and show "X", unlike cell 2.
    for (int n : {20, 98, 99}) {
        EXPECT_TRUE(Departement_Cache(n));
        EXPECT_EQ(Texte_Departement(n), "X");
    }
    EXPECT_FALSE(Departement_Cache(2));
}

TEST(Departements, AwardScanReadsEachDepartementValueAndKeepsTheBestState)
{
    // Département value -> box (-1: none); every line matches the award, so each is counted.
    const struct { const char *dep; int box; } cas[] = {
        {"2a", 96}, {"2A", 96}, {"2b", 97}, {"2B", 97}, {"00", 0}, {"20", 20}, {"98", 98},
        {"99", 99}, {"  ", -1}, {"CA", -1}, {"-1", -1}, {"5x", -1}};
    // A single record is always counted, even when its value has no box. Only its box's slot holds
    // '3', and every other slot stays '\0'.
    for (const auto &c : cas) {
        const Activations a = Etats_Activations({Record(c.dep, '3')}, "144 Mhz", "1");
        EXPECT_EQ(a.nombre, 1) << c.dep;
        for (int n = 0; n < Nombre_Cellules; ++n)
            EXPECT_EQ(a.etats[static_cast<std::size_t>(n)], n == c.box ? '3' : '\0') << c.dep << " box " << n;
    }

    // The best state wins whatever the order; a state outside 1..4 is counted but colours nothing.
    const struct { std::vector<char> etats; char meilleur; } ordres[] = {
        {{'3', '2'}, '3'}, {{'2', '3'}, '3'}, {{'1', '4'}, '4'}, {{'4', '1'}, '4'}, {{'1'}, '1'}, {{'5'}, '\0'}};
    for (const auto &o : ordres) {
        std::vector<std::string> r;
        for (char e : o.etats)
            r.push_back(Record("13", e));
        // nombre counts every matching record, so {'5'} counts 1 while slot 13 stays '\0'.
        const Activations a = Etats_Activations(r, "144 Mhz", "1");
        EXPECT_EQ(a.etats[13], o.meilleur);
        EXPECT_EQ(a.nombre, static_cast<int>(o.etats.size()));
    }
}

// With the band matched exactly on 144 Mhz and award "1", only 01 and the blank département match,
// which counts 2 but gives one cell. "144 MHz", "2 m" and 432 Mhz are other bands.
TEST(Departements, AwardKeyIsTextAndTheBandFilterExact)
{
    const std::vector<std::string> r = {
        Record("01", '1', "1"),      Record("02", '2', "10"),           Record("03", '3', "0"),
        Record("04", '4', "-1"),     Record("05", '1', "1", "432 Mhz"), Record("06", '1', "1", "144 MHz"),
        Record("07", '2', "1", "2 m"), Record("  ", '1', "1")};
    const Activations a = Etats_Activations(r, "144 Mhz", "1");
    EXPECT_EQ(a.nombre, 2);
    EXPECT_EQ(a.etats[1], '1');
    EXPECT_EQ(Cellules_Contactees(a.etats), 1) << "10, 0 and -1 are other awards";

    // Award "10" matches only record 02, so the key is compared as text, not as a prefix of "1".
    const Activations dix = Etats_Activations(r, "144 Mhz", "10");
    EXPECT_EQ(dix.nombre, 1);
    EXPECT_EQ(dix.etats[2], '2');

    // "Toutes QRG" drops the band test, so the five award 1 records match. Cells 1, 5 and 6 have
    // state 1 and cell 7 has state 2, which gives {3, 1, 0, 0}, and the blank one has no cell.
    const Activations toutes = Etats_Activations(r, "Toutes QRG", "1");
    EXPECT_EQ(toutes.nombre, 5) << "every band text, odd ones included";
    EXPECT_EQ(Compter_Couleurs(toutes.etats), (Comptes_Couleurs{3, 1, 0, 0}));
    EXPECT_EQ(Etats_Activations({}, "Toutes QRG", "1").nombre, 0);
}

TEST(Champs_Locator, SquareBoxesRunWestToEastAndSouthToNorthWithThreeExceptions)
{
    // Field names must match exactly in upper case. JN is index 4, while "jn" and the unknown "JP"
    // give -1.
    const int jn = Index_Champ(QStringLiteral("JN"));
    ASSERT_EQ(jn, 4);
    EXPECT_EQ(Index_Champ(QStringLiteral("jn")), -1);
    EXPECT_EQ(Index_Champ(QStringLiteral("JP")), -1);
    // The tens digit of square n is its column, west to east. The units digit is its row, south to
    // north, counted down from the top. In JN, x = 720 + column × 960 and y = 480 + (9 − row) ×
    // 480. For example, 27 gives (2640, 1440), and every box is 375 by 300.
    EXPECT_EQ(Place_Carre(jn, 27), QRect(720 + 2 * 960, 480 + 2 * 480, 375, 300)) << "third column, third row";
    EXPECT_EQ(Place_Carre(jn, 5), QRect(720, 2400, 375, 300)) << "leftmost column, fifth row from the top";
    EXPECT_EQ(Place_Carre(jn, 90), QRect(9360, 4800, 375, 300)) << "rightmost column, bottom row";
    EXPECT_EQ(Place_Carre(jn, 9), QRect(720, 480, 375, 300));
    EXPECT_EQ(Place_Carre(jn, 19).height(), 285);

    const int jm = Index_Champ(QStringLiteral("JM")), kn = Index_Champ(QStringLiteral("KN"));
    // JM's columns do not follow JN's step, so each is checked by place. Square 19's height
    // differs between JN (285) and KN (300).
    EXPECT_EQ(Place_Carre(jm, 15).left(), 1560);
    EXPECT_EQ(Place_Carre(jm, 39).left(), 3480);
    EXPECT_EQ(Place_Carre(jm, 99).left(), 9240);
    EXPECT_EQ(Place_Carre(jm, 45).left(), 4560);
    EXPECT_EQ(Place_Carre(kn, 52).left(), 5640);
    EXPECT_EQ(Place_Carre(kn, 19).height(), 300);
    // The boxes fall inside the picture of their field.
    for (int i = 0; i < Nombre_Champs; ++i) {
        const Champ_Carte &c = Champs_Carte()[static_cast<std::size_t>(i)];
        for (int n = 0; n < 100; ++n)
            EXPECT_TRUE(QRect(0, 0, c.pixels_largeur * 15, c.pixels_hauteur * 15).contains(Place_Carre(i, n)))
                << c.nom << n;
    }
}

// Labels run 1 to Nombre_Cel field by field, IO89 first and KM90 at 623. Ten squares from other
// fields, IN89 to IN79, follow as 624 to 633.
TEST(Europe, LabelsAreNumberedFieldByFieldWithTenLeftToTheEnd)
{
    const struct { const char *carre; int k; } cas[] = {
        {"IO89", 1}, {"IO68", 2}, {"KM90", 623}, {"IN89", 624}, {"JN10", 625}, {"KM24", 632}, {"IN79", 633}};
    for (const auto &c : cas) {
        EXPECT_EQ(Cel_De_Carre(c.carre), c.k) << c.carre;
        EXPECT_EQ(Carre_Cel(c.k), c.carre);
    }
    // Only exact upper-case four-character squares that own a label give a number, and any other
    // text gives 0.
    for (const char *sans : {"IO00", "JM39", "KN54", "KM34", "io89", "IO8", "IO89 ", "JP00", "HM50", "IL99"})
        EXPECT_EQ(Cel_De_Carre(sans), 0) << sans;
    EXPECT_EQ(Carre_Cel(0), "");
    EXPECT_EQ(Carre_Cel(634), "");

    std::map<std::string, int> par_champ;
    std::set<std::pair<int, int>> places;
    // Every label gets its own place, right of x = 0, and a 375 by 255 label must fit inside the
    // Europe picture.
    for (int k = 1; k <= Nombre_Cel; ++k) {
        ++par_champ[Carre_Cel(k).substr(0, 2)];
        const QPoint p = Place_Cel(k);
        EXPECT_TRUE(places.insert({p.x(), p.y()}).second) << "two labels at " << Carre_Cel(k);
        EXPECT_GT(p.x(), 0);
        EXPECT_LE(p.x() + 375, Largeur_Image_Europe * 15);
        EXPECT_LE(p.y() + 255, Hauteur_Image_Europe * 15);
    }
    // The per-field counts add up to 633, which is the whole numbering.
    EXPECT_EQ(par_champ, (std::map<std::string, int>{{"IO", 43}, {"IN", 33}, {"IM", 50}, {"JO", 76}, {"JN", 93},
                                                     {"JM", 73}, {"KO", 99}, {"KN", 89}, {"KM", 77}}));

    const struct { const char *carre; QPoint place; } lieux[] = {
        {"IO89", {3960, 240}}, {"IN79", {3600, 2640}}, {"IM12", {840, 6720}}, {"KM90", {13800, 7200}},
        {"JM33", {6360, 6480}}, {"JM43", {6840, 6480}}, {"IM73", {3600, 6480}}};
    for (const auto &l : lieux)
        EXPECT_EQ(Place_Cel(Cel_De_Carre(l.carre)), l.place) << l.carre;
}

TEST(Europe, DrawingMarksSquaresAndListsUnplacedOnesWithKmLast)
{
    auto ligne = [](int n, const char *date, const char *indicatif, const char *bande, const char *locator) {
        return Ligne_Liste(n, Record_Test(date, indicatif, "12:00", bande, "", locator));
    };
    const std::vector<std::string> lignes = {
        ligne(1, "01/01/21", "F1KM", "144 Mhz", "KM34AB"),   // KM without a label: listed last
        ligne(2, "02/01/21", "F1IO", "144 Mhz", "IO00XX"),   // IO without a label
        ligne(3, "03/01/21", "F1JN", "144 Mhz", "JN18EU"),
        ligne(4, "04/01/21", "F2JN", "432 Mhz", "JN18AA"),   // same square, another band
        ligne(5, "05/01/21", "F1KM2", "144 Mhz", "KM90AA"),
        ligne(6, "06/01/21", "F1LC", "144 Mhz", "jn18eu"),   // lower case: nothing
        ligne(7, "07/01/21", "F1JP", "144 Mhz", "JP50AA"),   // outside the nine fields: nothing
        ligne(8, "08/01/21", "F1BL", "144 Mhz", ""),         // no locator: nothing
        ligne(9, "09/01/21", "F1NB", "", "IO91AA"),          // blank band
        ligne(10, "10/01/21", "F3IO", "144 Mhz", "IO00XX")}; // a second QSO of the same square

    // On 144 Mhz, JN18 and KM90 (label 623) are marked, which counts 2. IO00 is listed twice in
    // log order, and KM34 comes last although it is QSO 1. The lower-case, JP and blank locators
    // give nothing.
    const Trace_Europe t = Tracer_Europe(lignes, "144 Mhz");
    EXPECT_EQ(t.Nombre(), 2);
    EXPECT_TRUE(t.marques[static_cast<std::size_t>(Cel_De_Carre("JN18"))]);
    EXPECT_TRUE(t.marques[623]);
    EXPECT_EQ(t.non_references,
              (std::vector<std::string>{"QSO du 02/01/21 station F1IO carr\xE9 locator IO00",
                                        "QSO du 10/01/21 station F3IO carr\xE9 locator IO00",
                                        "QSO du 01/01/21 station F1KM carr\xE9 locator KM34"}));

    // "Toutes" adds the blank-band IO91, which makes 3. The blank band text matches only that QSO.
    // "144 MHZ" matches nothing because the band is compared as exact text.
    const Trace_Europe toutes = Tracer_Europe(lignes, "Toutes");
    EXPECT_EQ(toutes.Nombre(), 3) << "the blank band counts for Toutes";
    const Trace_Europe vide = Tracer_Europe(lignes, "");
    EXPECT_EQ(vide.Nombre(), 1);
    EXPECT_TRUE(vide.marques[static_cast<std::size_t>(Cel_De_Carre("IO91"))]);
    EXPECT_EQ(Tracer_Europe(lignes, "144 MHZ").Nombre(), 0);
    EXPECT_EQ(Tracer_Europe({}, "Toutes").Nombre(), 0);
}
