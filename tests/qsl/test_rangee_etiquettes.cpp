/*
 * Checks the text of QSL labels, one character at a time. Centrage_Etiquette spreads the free room
 * of a cell around two texts. Texte_Remerciement picks the closing words from the QSL mark, the
 * language and the plain flag. Planche_Etiquettes gives each sheet's widths and spacing.
 * Rangee_Etiquettes uses all three to build the seven printer lines for a left and a right label.
 */
#include "log/marques_qsl.h"
#include "log/qso.h"
#include "qsl/rangee_etiquettes.h"

#include <gtest/gtest.h>

namespace {

std::string B(int n)
{
    // A run of n blanks, used to spell out the padding that the expected lines hold.
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A chosen line: number, record, QSL marks from the state.
std::string Ligne(int numero, const std::string &date, const std::string &appel, const std::string &heure,
                  const std::string &bande, const std::string &mode, const std::string &rst_recu, char etat,
                  const std::string &qth = "")
{
    // Start and end both get the same time and the sent report is always "59", so only the
    // arguments vary between the lines the tests compare.
    Champs_QSO c;
    c.date = date;
    c.indicatif = appel;
    c.debut = heure;
    c.fin = heure;
    c.bande = bande;
    c.mode = mode;
    c.rst_envoye = "59";
    c.rst_recu = rst_recu;
    c.qth = qth;
    c.etat_qsl = std::string(1, etat);
    return Ligne_Marques_QSL(Ligne_Liste(numero, Construire_Enregistrement(c)));
}

Options_Etiquettes Opts(int planche, bool francais, bool simple)
{
    // Only the sheet, language and plain flag vary; the transceiver, antenna and own call are
    // fixed so the expected texts can be written out whole.
    Options_Etiquettes o;
    o.planche = planche;
    o.francais = francais;
    o.simple = simple;
    o.transceiver = "FT847";
    o.antenne = "Dipole";
    o.indicatif = "F6ABC";
    return o;
}

} // namespace

// n is the width less both text lengths. An odd n puts one blank between the texts and (n-1)/2 on
// each side. An even n puts two blanks between and (n-2)/2 on each side. For example, 8 + 10
// characters in 31 give n = 13, so 6 + 8 + 1 + 10 + 6 = 31. At n = 0 or below, the texts are
// joined by one blank and cut to the width.
TEST(Centrage_Etiquette, OddAndEvenRoomAndNoNegativePadding)
{
    const struct {
        std::string a, b;
        int w;
        std::string attendu;
    } cas[] = {
        // n = 13: one blank between, six side blanks; n = 14: two blanks, six side blanks.
        {"De F6ABC", "pour F1AAA", 31, B(6) + "De F6ABC pour F1AAA" + B(6)},
        {"De F6ABC", "pour F1AA", 31, B(6) + "De F6ABC  pour F1AA" + B(6)},
        {"Bande 7.0 Mhz RST 59", "Mode SSB", 42, B(6) + "Bande 7.0 Mhz RST 59  Mode SSB" + B(6)},
        {"Band 7.0 Mhz RST 59", "Mode SSB", 42, B(7) + "Band 7.0 Mhz RST 59 Mode SSB" + B(7)},
        {"TX ", "Ant ", 42, B(17) + "TX  Ant " + B(17)}, // empty transceiver and antenna: n = 35
        {"TX ", "Ant ", 40, B(16) + "TX  Ant " + B(16)},
        {"abc", "de", 6, "abc de"},        // n = 1
        {"abc", "d", 6, "abc  d"},         // n = 2
        {"abcd", "ef", 6, "abcd e"},       // n = 0: joined and cut, never a negative run
        {"abcdefgh", "ijkl", 6, "abcdef"}, // n < 0
    };
    for (const auto &c : cas) {
        const std::string t = Centrage_Etiquette(c.a, c.b, c.w);
        EXPECT_EQ(t, c.attendu) << c.a << "|" << c.b;
        // Whatever n is, the result is exactly the cell width.
        EXPECT_EQ(static_cast<int>(t.size()), c.w);
    }
}

// Mark '2' on a right label with plain French text is the one case that moves the double blank
// from after "QSO" to after "Merci". Marks '3' and '4' thank for the QSL instead of asking for it.
// Texts that are not plain quote the QTH field, and an empty QTH leaves two blanks in its place.
TEST(Texte_Remerciement, EveryTypeLanguageFlagAndTheRightLabelException)
{
    const std::string non_recue = Ligne(1, "01/02/21", "F1AAA", "10:00", "7.0 Mhz", "SSB", "59", '1', "DFCF 34005");
    const std::string envoyee = Ligne(1, "01/02/21", "F1AAA", "10:00", "7.0 Mhz", "SSB", "59", '2', "DFCF 34005");
    const std::string recue = Ligne(1, "01/02/21", "F1AAA", "10:00", "7.0 Mhz", "SSB", "59", '3', "DFCF 34005");
    const std::string les_deux = Ligne(1, "01/02/21", "F1AAA", "10:00", "7.0 Mhz", "SSB", "59", '4', "DFCF 34005");
    const std::string sans_ref = Ligne(1, "01/02/21", "F1AAA", "10:00", "7.0 Mhz", "SSB", "59", '1');
    const struct {
        const std::string &ligne;
        bool droite, francais, simple;
        std::string attendu;
    } cas[] = {
        {non_recue, false, true, true, "Merci pour le QSO  Pse QSL"},
        {non_recue, true, true, true, "Merci pour le QSO  Pse QSL"},
        {envoyee, false, true, true, "Merci pour le QSO  Pse QSL"},
        {envoyee, true, true, true, "Merci  pour le QSO Pse QSL"}, // right label, sent, not received
        {envoyee, true, false, true, "Tnx for the QSO  Pse QSL"},
        {recue, true, true, true, "Merci pour le QSO et pour la QSL"},
        {les_deux, true, true, true, "Merci pour le QSO et pour la QSL"},
        {les_deux, false, false, true, "Tnx for the QSO and for your QSL"},
        {non_recue, false, true, false, "Pour le DFCF 34005 Pse QSL"},
        {envoyee, true, false, false, "for the DFCF 34005 Pse QSL"},
        {recue, false, true, false, "pour le DFCF 34005 et la QSL"},
        {les_deux, true, false, false, "for the DFCF 34005 and your QSL"},
        {sans_ref, false, true, false, "Pour le  Pse QSL"},
        {sans_ref, false, false, false, "for the  Pse QSL"},
    };
    for (const auto &c : cas) {
        Options_Etiquettes o = Opts(1, c.francais, c.simple);
        EXPECT_EQ(Texte_Remerciement(c.ligne, c.droite, o), c.attendu) << c.attendu;
        // In the 42-character cell, an even length leaves equal side blanks: 26 characters leave 8
        // on each side.
        if (c.simple)
            EXPECT_EQ(c.attendu.size() % 2, 0u) << "plain thank-you texts centre exactly";
    }
}

// The table lists, for each sheet, the call cell width, the width of the other cells, the date
// count, the top margins, the two empty-line values and the interval. Sheet 3 has no top margins
// at all.
TEST(Planche_Etiquettes, TheFourSheets)
{
    EXPECT_EQ(std::string(Planche_Etiquettes(1).legende), "AVERY L7162" + B(16) + "99.1 x 33.9" + B(5) + "16 Etiquettes");
    EXPECT_EQ(std::string(Planche_Etiquettes(2).legende), "DECADRY OLW 4732" + B(7) + "99.1 x 34" + B(5) + "16 Etiquettes");
    EXPECT_EQ(std::string(Planche_Etiquettes(3).legende), "AVERY DP 167" + B(18) + "105 x 37" + B(6) + "16 Etiquettes");
    EXPECT_EQ(std::string(Planche_Etiquettes(4).legende), "DECADRY DLW 1799" + B(8) + "105 x 35" + B(6) + "16 Etiquettes");
    const struct {
        int p, appel, autres, date;
        std::vector<double> marge;
        double v1, v2, gap;
    } cas[] = {{1, 31, 42, 6, {10, 10, 8}, 9, 10, 10},
               {2, 31, 42, 6, {10, 10, 8}, 9, 10, 10},
               {3, 31, 42, 6, {}, 5, 5, 27},
               {4, 29, 40, 5, {10, 10}, 9, 10, 13}};
    for (const auto &c : cas) {
        const Planche &p = Planche_Etiquettes(c.p);
        EXPECT_EQ(p.largeur_appel, c.appel);
        EXPECT_EQ(p.largeur_autres, c.autres);
        EXPECT_EQ(p.blancs_date, c.date);
        EXPECT_EQ(p.marge_haut, c.marge);
        EXPECT_EQ(p.vide_1, c.v1);
        EXPECT_EQ(p.vide_2, c.v2);
        EXPECT_EQ(p.intervalle, c.gap);
    }
    // Sheet 0 returns the very object of sheet 1, not just an equal copy.
    EXPECT_EQ(&Planche_Etiquettes(0), &Planche_Etiquettes(1));
}

// The call line joins a 31-wide left cell straight to the right cell. The other text lines join
// two 42-wide cells with one blank. Right cells lose their trailing blanks. The two empty lines
// carry sheet 1's vide_1 (9) and vide_2 (10), and only the first and last lines have the flag set.
TEST(Rangee_Etiquettes, ARowOfSheetOneExactToTheCharacter)
{
    const std::string g = Ligne(1, "12/03/21", "F1AAA", "08:35", "7.0 Mhz", "SSB", "57", '1');
    const std::string d = Ligne(2, "13/03/21", "F1AA", "09:00", "144 Mhz", "CW", "599", '3');
    const auto r = Rangee_Etiquettes(g, d, Opts(1, true, true));
    const std::array<Ligne_Imprimante, 7> attendu = {{
        {B(6) + "De F6ABC pour F1AAA" + B(6) + B(6) + "De F6ABC  pour F1AA", 15, true},
        {"", 9, false},
        {B(6) + "Date 12/03/21   Time 08:35 UTC" + B(6) + " " + B(6) + "Date 13/03/21   Time 09:00 UTC", 11, false},
        {B(6) + "Bande 7.0 Mhz RST 57  Mode SSB" + B(6) + " " + B(6) + "Bande 144 Mhz RST 599  Mode CW", 11, false},
        {"", 10, false},
        {B(11) + "TX FT847  Ant Dipole" + B(11) + " " + B(11) + "TX FT847  Ant Dipole", 11, false},
        {B(8) + "Merci pour le QSO  Pse QSL" + B(8) + " " + B(5) + "Merci pour le QSO et pour la QSL", 11, true},
    }};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(r[i], attendu[i]) << i << ": [" << r[i].texte << "]";
}

// On sheet 4, every left cell is pushed two blanks to the right; the right cell is not.
TEST(Rangee_Etiquettes, SheetFourShiftsTheLeftLabelAndSheetThreeUsesItsOwnEmptyLines)
{
    const std::string g = Ligne(1, "12/03/21", "F1AAA", "08:35", "7.0 Mhz", "SSB", "57", '1', "DFCF 34005");
    const std::string d = Ligne(2, "13/03/21", "F1AAA", "09:00", "7.0 Mhz", "SSB", "57", '1', "DFCF 34005");
    const auto r4 = Rangee_Etiquettes(g, d, Opts(4, false, false));
    // Call line: "From F6ABC" (10) + "to F1AAA" (8) in 29: n = 11, one blank, five side blanks.
    EXPECT_EQ(r4[0].texte, B(5) + "  From F6ABC to F1AAA" + B(5) + " " + B(5) + "From F6ABC to F1AAA");
    EXPECT_EQ(r4[2].texte, B(5) + "  Date 12/03/21   Time 08:35 UTC" + B(5) + " " + B(5) + "Date 13/03/21   Time 09:00 UTC");
    // The left side is 2 + 5 + 30 + 5 = 42 plus the separator, which makes 43. The right side is 5
    // + 30 = 35, with no trailing blanks.
    EXPECT_EQ(r4[2].texte.size(), 43u + 35u);
    // "Band 7.0 Mhz RST 57" (19) + "Mode SSB" (8) in 40: n = 13.
    EXPECT_EQ(r4[3].texte, B(6) + "  Band 7.0 Mhz RST 57 Mode SSB" + B(6) + " " + B(6) + "Band 7.0 Mhz RST 57 Mode SSB");
    // "Tnx" + "for the DFCF 34005 Pse QSL" (26) in 40: n = 11.
    EXPECT_EQ(r4[6].texte, B(5) + "  Tnx for the DFCF 34005 Pse QSL" + B(5) + " " + B(5) + "Tnx for the DFCF 34005 Pse QSL");

    const auto r3 = Rangee_Etiquettes(g, d, Opts(3, true, false));
    EXPECT_EQ(r3[1], (Ligne_Imprimante{"", 5, false}));
    EXPECT_EQ(r3[4], (Ligne_Imprimante{"", 5, false}));
    // "Merci" + "Pour le DFCF 34005 Pse QSL" (26) in 42: n = 11.
    EXPECT_EQ(r3[6].texte, B(5) + "Merci Pour le DFCF 34005 Pse QSL" + B(5) + " " + B(5) + "Merci Pour le DFCF 34005 Pse QSL");
    // Sheet 3 also puts the right call cell straight after the 31-wide left one.
    EXPECT_EQ(r3[0].texte.substr(0, 31), B(6) + "De F6ABC pour F1AAA" + B(6)) << "no blank after the call cell";
}

// With no right line, the call line stops at the left cell. Every other line keeps the separator
// blank.
TEST(Rangee_Etiquettes, OddCountLeavesTheRightLabelBlankAndLongCallsFit)
{
    const std::string g = Ligne(17, "12/03/21", "F1AAA", "08:35", "7.0 Mhz", "SSB", "57", '1');
    const auto r = Rangee_Etiquettes(g, "", Opts(1, true, true));
    EXPECT_EQ(r[0].texte, B(6) + "De F6ABC pour F1AAA" + B(6));
    EXPECT_EQ(r[6].texte, B(8) + "Merci pour le QSO  Pse QSL" + B(8) + " ");
    for (const auto &l : r)
        EXPECT_EQ(l.texte.find("De ", 10), std::string::npos) << "no phantom right label";

    // 12 + 12 characters of call signs leave no room for "De " and "pour ": the calls alone.
    const std::string long_appel = Ligne(1, "12/03/21", "DL1ABCDEF/MM", "08:35", "7.0 Mhz", "SSB", "57", '1');
    Options_Etiquettes o = Opts(1, true, true);
    o.indicatif = "TM2024ABCDEF";
    const auto rl = Rangee_Etiquettes(long_appel, long_appel, o);
    // "De TM2024ABCDEF" (15) plus "pour DL1ABCDEF/MM" (17) make 32, which is more than 31. The
    // calls alone are 24, so n = 7: one blank between and 3 on each side.
    EXPECT_EQ(rl[0].texte, B(3) + "TM2024ABCDEF DL1ABCDEF/MM" + B(3) + B(3) + "TM2024ABCDEF DL1ABCDEF/MM");
    o.planche = 4;
    // In sheet 4's 29 wide, n = 5: one blank between and 2 on each side, after the two-blank
    // shift.
    EXPECT_EQ(Rangee_Etiquettes(long_appel, "", o)[0].texte, B(2) + "  TM2024ABCDEF DL1ABCDEF/MM" + B(2) + " ");
}
