/*
 * Tests the award counts and verdicts on logs built with journal_diplomes. They cover the
 * département-to-province table, the mode classes and band groups, the DDFM and DPF simple counts
 * with their thresholds, and the five-band counts with their band rows, separators and limits.
 * Each test builds a Journal, runs a Compter_* function over its list lines, and checks the result
 * lines' keys through Cles. It also checks the captions that the Verdict_* functions derive from
 * the counts. The expected strings, widths and thresholds fix what the counting code must produce.
 */
#include "award_progress/comptage_diplomes.h"
#include "journal_diplomes.h"

#include <gtest/gtest.h>
#include <set>

using namespace journal_diplomes;

namespace {
// The départements (line columns 2-3) of result lines, separators as "".
std::vector<std::string> Cles(const std::vector<std::string> &lignes, int largeur = 2)
{
    std::vector<std::string> c;
    for (const auto &l : lignes)
        c.push_back(Mid(l, 2, largeur));
    return c;
}
} // namespace

TEST(Provinces, EveryDepartementHasExactlyItsProvinceAndNothingElseHasOne)
{
    std::set<std::string> noms;
    for (const std::string &d : Departements()) {
        const std::string_view p = Provinces_DPF(d);
        // Every province name is padded to 20 characters, the width Cles reads in the DPF tests.
        ASSERT_EQ(p.size(), 20u) << d;
        EXPECT_TRUE(Departement_Metropole(d)) << d;
        noms.insert(std::string(p));
        // The letter's case does not matter: "2A" finds the same province as "2a".
        EXPECT_EQ(Provinces_DPF(Majuscules(d)), p);
    }
    // The 96 départements map onto exactly 22 distinct province names.
    EXPECT_EQ(noms.size(), 22u);
    std::set<std::string> debuts;
    for (const auto &n : noms)
        debuts.insert(n.substr(0, 2));
    EXPECT_EQ(debuts.size(), 22u) << "the count tells provinces apart by their first two characters";

    const struct { const char *d, *province; } cas[] = {
        {"2a", "Corse               "}, {"2B", "Corse               "}, {"49", "Pays-de-Loire       "},
        {"79", "Poitou-Charentes    "}, {"13", "Provence-Cote-d'Azur"}, {"30", "Langedoc-Rousillon  "},
        {"90", "Franche-Comte       "}, {"95", "Ile-de-France       "}, {"01", "Rhone-Alpes         "}};
    for (const auto &c : cas)
        EXPECT_EQ(Provinces_DPF(c.d), c.province) << c.d;
    // Every code here fails: "20" (Corsica is "2a"/"2b"), 96 and above, "00", blanks, a single
    // digit, padding on either side, letters other than a/b, and a third character.
    for (const char *d : {"00", "20", "99", "96", "  ", "2C", "1 ", " 1", "1", "AB", "2a "}) {
        EXPECT_TRUE(Provinces_DPF(d).empty()) << d;
        EXPECT_FALSE(Departement_Metropole(d)) << d;
    }
}

TEST(Classes, ModesAndBandGroups)
{
    // DDFM puts FM in the SSB class, and DPF puts it in the PHONIE group. Both return empty text
    // for the other modes listed here and for lowercase "ssb".
    EXPECT_EQ(Classe_Mode_DDFM("FM"), "SSB");
    EXPECT_EQ(Classe_Mode_DDFM("SSB"), "SSB");
    EXPECT_EQ(Classe_Mode_DDFM("CW"), "CW");
    EXPECT_EQ(Groupe_Mode_DPF("FM"), "PHONIE");
    for (const char *m : {"AM", "RTTY", "FT8", "", "ssb"}) {
        EXPECT_EQ(Classe_Mode_DDFM(m), "") << m;
        EXPECT_EQ(Groupe_Mode_DPF(m), "") << m;
    }
    EXPECT_EQ(Groupe_Bande_DPF("24 Mhz"), "HF");
    EXPECT_EQ(Groupe_Bande_DPF("10 Mhz"), "HF");
    EXPECT_EQ(Groupe_Bande_DPF("50 Mhz"), "THF");
    EXPECT_EQ(Groupe_Bande_DPF("1.3 Ghz"), "THF");
}

TEST(Comptage, OnlyConfirmedQsosOfRealDepartementsCountOnceEach)
{
    Journal j;
    // States '1' and '2' are unconfirmed, and '3' (Qso's default) and '4' are confirmed. The log
    // also holds invalid départements, two Corsica-south lines in different case, FM, AM, CW,
    // another band, a line that is not a record and an empty line.
    j.Ajouter(Qso("75", "14 Mhz", '1'))
        .Ajouter(Qso("76", "14 Mhz", '2'))
        .Ajouter(Qso("77", "14 Mhz", '3'))
        .Ajouter(Qso("78", "14 Mhz", '4'))
        .Ajouter(Qso("00", "14 Mhz"))
        .Ajouter(Qso("20", "14 Mhz"))
        .Ajouter(Qso("99", "14 Mhz"))
        .Ajouter(Qso("", "14 Mhz"))
        .Ajouter(Qso("2a", "14 Mhz", '3', "SSB", "12/12/19"))
        .Ajouter(Qso("2A", "14 Mhz", '3', "SSB", "05/01/20"))
        .Ajouter(Qso("2b", "14 Mhz", '3', "FM"))
        .Ajouter(Qso("67", "14 Mhz", '3', "AM"))
        .Ajouter(Qso("68", "14 Mhz", '3', "CW"))
        .Ajouter(Qso("69", "7.0 Mhz"))
        .Ajouter("    9 garbage")
        .Ajouter("");
    const Resultat_Simple r = Compter_DDFM_Simple(j.lignes, "14 Mhz", "SSB");
    // Four départements remain, in text order: 2A stands for both Corsica-south lines, 2b's FM
    // counts as SSB, and 77 and 78 are confirmed.
    EXPECT_EQ(Cles(r.lignes), (std::vector<std::string>{"2A", "2b", "77", "78"}));
    EXPECT_EQ(r.nombre, 4);
    // The line shown for a département is the one whose date text sorts first, and the
    // département stands as stored.
    EXPECT_EQ(r.lignes[0], " 2A " + Qso("2A", "14 Mhz", '3', "SSB", "05/01/20"));
    // A DDFM result line is the département between two blanks, then the record: 4 + 199 = 203
    // characters.
    EXPECT_EQ(r.lignes[0].size(), 203u);

    // The band argument is trimmed before it is compared, so " 14 Mhz " matches.
    EXPECT_EQ(Cles(Compter_DDFM_Simple(j.lignes, " 14 Mhz ", "CW").lignes), (std::vector<std::string>{"68"}));
    EXPECT_TRUE(Compter_DDFM_Simple(j.lignes, "14 Mhz", "").lignes.empty()) << "AM is in no mode class";
    // An empty log gives no lines.
    EXPECT_TRUE(Compter_DDFM_Simple({}, "14 Mhz", "SSB").lignes.empty());
}

TEST(Comptage, DdfmSimpleVerdictAtTheThreshold)
{
    // 96 is the DDFM simple threshold. 95 confirmed gives the "1 missing" caption, while 96 gives
    // the congratulation and an empty label4.
    for (int n : {95, 96}) {
        const Resultat_Simple r = Compter_DDFM_Simple(Journal().Bande("7.0 Mhz", n).lignes, "7.0 Mhz", "SSB");
        EXPECT_EQ(r.nombre, n);
        const Verdict v = Verdict_DDFM_Simple(r.nombre, QStringLiteral("7.0 Mhz"), QStringLiteral("SSB"));
        EXPECT_EQ(v.obtenu, n == 96);
        if (n == 95) {
            EXPECT_EQ(v.label1, QStringLiteral("Vous ne pouvez pas encore obtenir le diplôme DDFM simple 7.0 Mhz SSB"));
            EXPECT_EQ(v.label4, QStringLiteral("Il vous manque  1 département(s) confirmé(s)"));
        } else {
            EXPECT_EQ(v.label1, QStringLiteral("Bravo vous pouvez obtenir le diplôme DDFM 7.0 Mhz SSB"));
            EXPECT_EQ(v.label4, QString());
        }
    }
    // Départements outside metropolitan France and Corsica in both cases never reach 96.
    Journal j = Journal().Bande("7.0 Mhz", 94);
    for (const char *d : {"2a", "2A", "00", "20", "99", "2C"})
        j.Ajouter(Qso(d, "7.0 Mhz"));
    // 94 + 1 for Corsica-south ("2a" and "2A" are the same département) = 95, since 00, 20, 99 and
    // 2C count for nothing.
    EXPECT_EQ(Compter_DDFM_Simple(j.lignes, "7.0 Mhz", "SSB").nombre, 95);
    EXPECT_EQ(Verdict_DDFM_Simple(0, QStringLiteral("1.8 Mhz"), QStringLiteral("CW")).label4,
              QStringLiteral("Il vous manque  96 département(s) confirmé(s)"));
}

TEST(Comptage, DpfSimpleGroupsAndVerdicts)
{
    Journal j;
    j.Ajouter(Qso("67", "14 Mhz"))
        .Ajouter(Qso("68", "24 Mhz"))
        .Ajouter(Qso("2a", "28 Mhz", '3', "FM"))
        .Ajouter(Qso("49", "50 Mhz"))
        .Ajouter(Qso("79", "144 Mhz", '4'))
        .Ajouter(Qso("20", "144 Mhz"))
        .Ajouter(Qso("00", "144 Mhz"))
        .Ajouter(Qso("75", "144 Mhz", '2'))
        .Ajouter(Qso("13", "144 Mhz", '3', "RTTY"));
    // 67 and 68 fall in the same province and count once, and the line shown is the 67 record. 2a
    // in FM on 28 MHz adds Corse.
    const Resultat_Simple hf = Compter_DPF_Simple(j.lignes, "HF", "PHONIE");
    EXPECT_EQ(Cles(hf.lignes, 20), (std::vector<std::string>{"Alsace              ", "Corse               "}));
    // A DPF result line is a blank, the 20-character province, three blanks, then the record: 24 +
    // 199 = 223 characters.
    EXPECT_EQ(hf.lignes[0], " Alsace                 " + Qso("67", "14 Mhz"));
    EXPECT_EQ(hf.lignes[0].size(), 223u);
    // THF keeps 49 on 50 MHz and 79 on 144 MHz. 20 and 00 are not départements, 75 is only sent
    // ('2'), and 13 is in RTTY, which is in no group.
    const Resultat_Simple thf = Compter_DPF_Simple(j.lignes, "THF", "PHONIE");
    EXPECT_EQ(Cles(thf.lignes, 20), (std::vector<std::string>{"Pays-de-Loire       ", "Poitou-Charentes    "}));
    EXPECT_TRUE(Compter_DPF_Simple(j.lignes, "THF", "CW").lignes.empty());

    // DPF simple needs 22 provinces in HF and 16 in THF, whatever the mode. 16 in HF CW still
    // misses 6, while 16 in THF CW wins.
    EXPECT_EQ(Verdict_DPF_Simple(0, QStringLiteral("HF"), QStringLiteral("PHONIE")).label4,
              QStringLiteral("Il vous manque  22 provinces(s) confirmée(s)"));
    EXPECT_EQ(Verdict_DPF_Simple(0, QStringLiteral("THF"), QStringLiteral("CW")).label4,
              QStringLiteral("Il vous manque  16 provinces(s) confirmée(s)"));
    EXPECT_EQ(Verdict_DPF_Simple(16, QStringLiteral("HF"), QStringLiteral("CW")).label4,
              QStringLiteral("Il vous manque  6 provinces(s) confirmée(s)"));
    const Verdict v = Verdict_DPF_Simple(16, QStringLiteral("THF"), QStringLiteral("CW"));
    EXPECT_TRUE(v.obtenu);
    EXPECT_EQ(v.label1, QStringLiteral("Avec 16 Provinces confirmées vous pouvez obtenir le diplôme DPF simple THF CW"));
    // One département in each of the 22 provinces reaches the full HF count.
    EXPECT_EQ(Compter_DPF_Simple(Journal().Provinces("3.5 Mhz", 22).lignes, "HF", "PHONIE").nombre, 22);
}

TEST(Comptage, DdfmFiveBandsRowsSeparatorsAndGroups)
{
    Journal j;
    j.Ajouter(Qso("35", "7.0 Mhz"))
        .Ajouter(Qso("35", "14 Mhz"))
        .Ajouter(Qso("29", "14 Mhz"))
        .Ajouter(Qso("35", "24 Mhz"))
        .Ajouter(Qso("56", "50 Mhz"))
        .Ajouter(Qso("22", "1.3 Ghz"))
        .Ajouter(Qso("44", "24 Ghz"));
    const Resultat_5B hf = Compter_DDFM_5B(j.lignes, QStringLiteral("HF"));
    // Each band's rows come in band order, followed by an empty line: 35 on 7.0 MHz, a separator,
    // then 29 and 35 on 14 MHz. The 24 Mhz QSO appears in no HF row. total counts lines (3), and
    // bandes counts bands with at least one line (2).
    EXPECT_EQ(Cles(hf.lignes), (std::vector<std::string>{"35", "", "29", "35", ""}));
    EXPECT_EQ(hf.lignes[1], "");
    EXPECT_EQ(hf.total, 3);
    EXPECT_EQ(hf.bandes, 2);
    EXPECT_EQ(hf.par_bande[4], 2);
    // VHF starts at 50 MHz, while THF leaves 50 MHz out.
    EXPECT_EQ(Cles(Compter_DDFM_5B(j.lignes, QStringLiteral("VHF")).lignes),
              (std::vector<std::string>{"56", "", "22", "", "44"}))
        << "no separator after the 24 GHz row";
    EXPECT_EQ(Cles(Compter_DDFM_5B(j.lignes, QStringLiteral("THF")).lignes), (std::vector<std::string>{"22", "", "44"}));
    // Lowercase "hf" gives the THF rows, and Verdict_DDFM_5B returns no verdict for it.
    EXPECT_EQ(Cles(Compter_DDFM_5B(j.lignes, QStringLiteral("hf")).lignes), (std::vector<std::string>{"22", "", "44"}));
    EXPECT_FALSE(Verdict_DDFM_5B(Compter_DDFM_5B(j.lignes, QStringLiteral("hf")), QStringLiteral("hf")));
    // An empty log still gets an HF verdict: 300 départements and 5 bands missing.
    const Resultat_5B vide = Compter_DDFM_5B({}, QStringLiteral("HF"));
    EXPECT_TRUE(vide.lignes.empty());
    const auto v = Verdict_DDFM_5B(vide, QStringLiteral("HF"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->label1, QStringLiteral("Avec  0 départements confirmés vous ne pouvez pas encore obtenir le diplôme "
                                        "DDFM 5 bandes HF"));
    EXPECT_EQ(v->label4, QStringLiteral("Il vous manque  300 département(s) confirmé(s) et 5 bande(s)"));
}

TEST(Comptage, DdfmFiveBandsThresholds)
{
    const char *hf[] = {"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz", "21 Mhz", "28 Mhz"};
    // 7 bands of 38 and the last of 34 or 33: 300 or 299 lines.
    for (int dernier : {34, 33}) {
        Journal j;
        for (int i = 0; i < 7; ++i)
            j.Bande(hf[i], 38);
        j.Bande(hf[7], dernier);
        const Resultat_5B r = Compter_DDFM_5B(j.lignes, QStringLiteral("HF"));
        EXPECT_EQ(r.total, 266 + dernier);
        const auto v = Verdict_DDFM_5B(r, QStringLiteral("HF"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->obtenu, dernier == 34);
        if (dernier == 34)
            EXPECT_EQ(v->label1, QStringLiteral("Bravo vous pouvez obtenir le diplôme DDFM 5 bandes HF"));
        else
            EXPECT_EQ(v->label4, QStringLiteral("Il vous manque  1 département(s) confirmé(s) et 0 bande(s)"));
    }
    // 320 lines but only 3 on 21 MHz: missed, the missing number negative.
    Journal j;
    for (int i = 0; i < 8; ++i)
        j.Bande(hf[i], i == 6 ? 3 : i == 0 ? 47 : 45);
    EXPECT_EQ(Verdict_DDFM_5B(Compter_DDFM_5B(j.lignes, QStringLiteral("HF")), QStringLiteral("HF"))->label4,
              QStringLiteral("Il vous manque -20 département(s) confirmé(s) et 0 bande(s)"));

    // VHF asks 5 on each of its eight bands, 50 MHz included; THF never counts 50 MHz.
    const char *vhf[] = {"50 Mhz", "144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz"};
    // VHF has 7 bands at 41 and the 24 GHz row at 5 or 4, and only 5 wins. THF over the same log
    // counts 7 bands, none of them 50 MHz, and also fails at 4 with no band reported missing.
    for (int court : {5, 4}) {
        Journal v;
        for (int i = 0; i < 8; ++i)
            v.Bande(vhf[i], i == 7 ? court : 41);
        EXPECT_EQ(Verdict_DDFM_5B(Compter_DDFM_5B(v.lignes, QStringLiteral("VHF")), QStringLiteral("VHF"))->obtenu,
                  court == 5);
        const Resultat_5B t = Compter_DDFM_5B(v.lignes, QStringLiteral("THF"));
        EXPECT_EQ(t.bandes, 7);
        EXPECT_EQ(t.par_bande[8], 0);
        const auto vt = Verdict_DDFM_5B(t, QStringLiteral("THF"));
        EXPECT_EQ(vt->obtenu, court == 5);
        if (court == 4)
            EXPECT_TRUE(vt->label4.endsWith(QStringLiteral(" et 0 bande(s)"))) << vt->label4.toStdString();
    }
}

TEST(Comptage, DpfFiveBandsThresholds)
{
    const char *hf[] = {"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz", "21 Mhz", "28 Mhz"};
    // 110 provinces on 8 bands with one row at 9: missed, nothing missing in number.
    Journal j;
    for (int i = 0; i < 8; ++i)
        j.Provinces(hf[i], i == 2 ? 9 : (i == 0 ? 16 : i == 1 ? 15 : 14));
    Resultat_5B r = Compter_DPF_5B(j.lignes, QStringLiteral("HF"));
    ASSERT_EQ(r.total, 110);
    auto v = Verdict_DPF_5B(r, QStringLiteral("HF"));
    EXPECT_FALSE(v->obtenu);
    EXPECT_EQ(v->label1, QStringLiteral("Avec  110 provinces confirmées vous ne pouvez pas encore obtenir le diplôme "
                                        "DPF 5 bandes HF"));
    EXPECT_EQ(v->label4, QStringLiteral("Il vous manque  0 provinces(s) confirmée(s) et 0 bande(s)"));
    // Three 50 MHz lines raise HF's total to 113, and the missing number becomes -3.
    j.Provinces("50 Mhz", 3);
    r = Compter_DPF_5B(j.lignes, QStringLiteral("HF"));
    EXPECT_EQ(r.total, 113) << "50 MHz counts in HF too";
    EXPECT_EQ(Verdict_DPF_5B(r, QStringLiteral("HF"))->label4,
              QStringLiteral("Il vous manque -3 provinces(s) confirmée(s) et 0 bande(s)"));
    // The second 1.8 MHz result line is département 24's province.
    EXPECT_EQ(Compter_DPF_5B(j.lignes, QStringLiteral("HF")).lignes[1], " Aquitaine             " + Qso("24", "1.8 Mhz"));

    // THF: 5 on each of rows 10-16 and 80 in all; row 16 at 4 misses.
    const char *thf[] = {"144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz"};
    for (int dernier : {5, 4}) {
        Journal t;
        // 22 + 22 + 21 on 50, 144 and 432 MHz, plus 5 on each of four more bands, is 85. The 50
        // MHz lines count in THF's total here.
        t.Provinces("50 Mhz", 22).Provinces("144 Mhz", 22).Provinces("432 Mhz", 21);
        for (int i = 2; i < 7; ++i)
            t.Provinces(thf[i], i == 6 ? dernier : 5);
        const Resultat_5B rt = Compter_DPF_5B(t.lignes, QStringLiteral("THF"));
        EXPECT_EQ(rt.total, 85 + dernier);
        EXPECT_EQ(Verdict_DPF_5B(rt, QStringLiteral("THF"))->obtenu, dernier == 5);
        EXPECT_TRUE(rt.lignes.back() != "") << "no separator after the 24 GHz row";
    }
    // Provinces on 50 MHz alone: one band in HF as in THF.
    const Resultat_5B six = Compter_DPF_5B(Journal().Provinces("50 Mhz", 2).lignes, QStringLiteral("HF"));
    EXPECT_EQ(six.bandes, 1);
    EXPECT_TRUE(Verdict_DPF_5B(six, QStringLiteral("HF"))->label4.endsWith(QStringLiteral(" et 4 bande(s)")));
    EXPECT_EQ(Verdict_DPF_5B(Compter_DPF_5B({}, QStringLiteral("THF")), QStringLiteral("THF"))->label4,
              QStringLiteral("Il vous manque  80 provinces(s) confirmée(s) et 5 bande(s)"));
    EXPECT_FALSE(Verdict_DPF_5B(six, QStringLiteral("VHF")));
    // Lines on 24 MHz fall in no DPF five-band HF row, so the total stays 0.
    EXPECT_EQ(Compter_DPF_5B(Journal().Provinces("24 Mhz", 5).lignes, QStringLiteral("HF")).total, 0);
}

TEST(Comptage, NumbersOfTheCaptions)
{
    // Nombre_Legende puts one blank before a number of 0 or more and none before a negative one.
    // This gives the double blank after "manque" in the captions.
    EXPECT_EQ(Nombre_Legende(0), QStringLiteral(" 0"));
    EXPECT_EQ(Nombre_Legende(96), QStringLiteral(" 96"));
    EXPECT_EQ(Nombre_Legende(-3), QStringLiteral("-3"));
}
