/*
 * Tests the distance and QSO statistics, first through their pure functions on hand-built log
 * records, then through the windows opened from a loaded log. The distance part covers the 100 km
 * classes, per-band totals, maxima, averages and QSOs without a distance, and how the grid buttons
 * select a QSO. The general part covers whole-number QSL percentages, French callsign detection,
 * per-award counts and the formatting of award lines. The last test checks that the notes and
 * callsign search windows open from the main window.
 */
#include "main_window/ddfm_log_test.h"
#include "support/reglages_test.h"

#include "log/reglages.h"

#include <QPlainTextEdit>
#include "tools/notes.h"
#include "tools/recherche_indicatif.h"
#include "tools/statistique_qso.h"
#include "tools/statistiques_distances.h"

namespace {

// Builds one log record with a fixed date, so that only the band, distance, callsign and locator
// vary between cases.
std::string Record_Distance(const char *bande, const char *distance, const char *indicatif = "F6ABC",
                            const char *locator = "")
{
    Champs_QSO c;
    c.date = "01/01/21";
    c.indicatif = indicatif;
    c.locator = locator;
    c.bande = bande;
    c.distance = distance;
    return Construire_Enregistrement(c);
}

TEST(Distances, ClassesOfTheBoundaries)
{
    // The first class runs from 0 to 100 km inclusive. From there a new class starts at each
    // hundred, so 101 and 199 fall in 2 and 200 in 3. Every distance from 1000 up shares class 11,
    // and a negative distance falls in class 1.
    const std::pair<int, int> cas[] = {{0, 1},   {100, 1},  {101, 2},   {199, 2},  {200, 3},
                                       {999, 10}, {1000, 11}, {25000, 11}, {-5, 1}};
    for (auto [km, classe] : cas)
        EXPECT_EQ(Classe_Distance(km), classe) << km;
}

TEST(Distances, CountsMaximaAndAveragesPerBand)
{
    // k: 1 = 144 Mhz, 2 = 432 Mhz, 3 = 1.3 Ghz, 8 = 50 Mhz.
    const std::vector<std::string> r = {
        Record_Distance("144 Mhz", "300"),  Record_Distance("144 Mhz", "?"),
        Record_Distance("432 Mhz", "100"),  Record_Distance("432 Mhz", "100"), Record_Distance("432 Mhz", "101"),
        Record_Distance("1.3 Ghz", "?"),    Record_Distance("1.3 Ghz", ""),    Record_Distance("1.3 Ghz", "0"),
        Record_Distance("50 Mhz", "1234"),  Record_Distance("28 Mhz", "500"),  Record_Distance("144 MHz", "700"),
        Record_Distance("50 Mhz", "abc"),   Left(Record_Distance("144 Mhz", ""), 60),
        Record_Distance("1.3 Ghz", "", "F6ABC", "JN18DU"),
    };
    // In band 1, "300" lands in class 4, while "?" and the record cut to 60 characters count only
    // in the total and in sans_distance. The 144 MHz record, spelt with a capital H, is not
    // counted in band 1. In band 3, "0" and the blank with locator JN18DU make the two class 1
    // QSOs.
    const Statistiques_Distances s = Calculer_Statistiques_Distances(r);
    // A QSO without distance ("?", blank without a locator, or a line that ends before it) counts
    // in its band's total, in no class and not in the average; "0" or a blank with a locator (the
    // station's own square) and a text that is no number count at 0 km.
    EXPECT_EQ(s.nombre[1][1], 0);
    EXPECT_EQ(s.nombre[1][4], 1);
    EXPECT_EQ(s.Total(1), 3);
    EXPECT_EQ(s.sans_distance[1], 2);
    EXPECT_EQ(s.maxi[1], 300);
    EXPECT_EQ(s.Moyenne(1), 300);
    EXPECT_EQ(s.nombre[2][1], 2);
    EXPECT_EQ(s.nombre[2][2], 1);
    EXPECT_EQ(s.Moyenne(2), 100);   // 301 / 3, fraction dropped
    EXPECT_EQ(s.Total(3), 4);
    EXPECT_EQ(s.nombre[3][1], 2);
    EXPECT_EQ(s.sans_distance[3], 2);
    EXPECT_EQ(s.maxi[3], 0);
    EXPECT_EQ(s.Moyenne(3), -1);    // no distance above 0: no average
    EXPECT_EQ(s.Total(8), 2);
    EXPECT_EQ(s.nombre[8][11], 1);
    EXPECT_EQ(s.maxi[8], 1234);
    EXPECT_EQ(s.Moyenne(8), 617);   // "abc" reads 0 but is a distance text
    EXPECT_EQ(s.sans_distance[8], 0);
    // None of the records, not even the 28 Mhz one, adds to bands 4 to 7.
    for (int k : {4, 5, 6, 7})
        EXPECT_EQ(s.Total(k), 0);
    EXPECT_EQ(Texte_Sans_Distance(s),
              QStringLiteral("QSO sans distance (sans locator), hors classes et moyenne : 4 (144 MHz : 2, 1.3 GHz : 2)"));
    EXPECT_EQ(Texte_Sans_Distance(Statistiques_Distances{}),
              QStringLiteral("Tous les QSO de ces bandes ont une distance."));
}

// The statistics windows over a log: shown by the stand-in main window, or by the real one for
// the tests that go through its menus.
template <class Fenetre_Principale> class Statistiques_Log : public Fenetre_Principale
{
protected:
    // The statistics window is unloaded before the main window fixture is torn down.
    void TearDown() override
    {
        Decharger<Statistiques>();
        Fenetre_Principale::TearDown();
    }
};
class Fenetre_Distances : public Statistiques_Log<Log_Test>
{
};
class Fenetre_Distances_DDFM : public Statistiques_Log<Fenetre_Log>
{
};

} // namespace

TEST_F(Fenetre_Distances, ShowsTheGridAndVoirSelectsTheLastQsoOfTheLargestDistance)
{
    Charger({Record_Distance("144 Mhz", "300", "F1AAA"), Record_Distance("144 Mhz", "?", "F1BBB"),
             Record_Distance("144 Mhz", "300", "F1CCC"), Record_Distance("10 Ghz", "", "F1DDD")});
    Statistiques &s = Fenetre<Statistiques>();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistiques distances"));
    EXPECT_EQ(s.Text11[1]->text(), QString()) << "the QSO without distance is not at 0 km";
    // Text11 is indexed (band - 1) * 11 + class. Here 144 Mhz is band 1 and 300 km is class 4,
    // giving 4. An empty count cell shows no text, while Tot shows "0".
    EXPECT_EQ(s.Text11[4]->text(), QStringLiteral("2"));
    EXPECT_EQ(s.Text11[2]->text(), QString());
    EXPECT_EQ(s.Tot[1]->text(), QStringLiteral("3")) << "every QSO of the band, the one without distance too";
    EXPECT_EQ(s.Voir[1]->text(), QStringLiteral("300"));
    EXPECT_EQ(s.Moy[1]->text(), QStringLiteral("300")) << "the average of the QSOs that have a distance";
    EXPECT_EQ(s.Label_Sans_Distance->text(),
              QStringLiteral("QSO sans distance (sans locator), hors classes et moyenne : 2 (144 MHz : 1, 10 GHz : 1)"));
    EXPECT_EQ(s.Tot[2]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.Tot[6]->text(), QStringLiteral("1")) << "a band whose only QSO has no distance";
    EXPECT_EQ(s.Moy[6]->text(), QString());
    EXPECT_EQ(s.Voir[2]->text(), QString());
    EXPECT_EQ(s.Moy[2]->text(), QString());

    s.Voir[1]->click();
    // F1CCC, at log position 2 and shown as number 3, is chosen over F1AAA because it comes later.
    // A match also hides the window.
    EXPECT_EQ(principal->log.Index(), 2) << "the later of the two QSOs at 300 km";
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 3);
    EXPECT_FALSE(s.isVisible());

    // A button without caption finds the last QSO of its band with a blank distance.
    s.Montrer();
    // Band 6 is 10 Ghz, whose only QSO has a blank distance.
    s.Voir[6]->click();
    EXPECT_EQ(principal->log.Index(), 3);
    s.Montrer();
    s.Voir[3]->click();
    EXPECT_EQ(principal->log.Index(), 3) << "nothing matches: nothing moves";
    EXPECT_TRUE(s.isVisible());
}

TEST_F(Fenetre_Distances_DDFM, TheMenuComputesAfreshAtEachOpening)
{
    Charger({Record_Distance("432 Mhz", "150")});
    w->Mnu_Stat_Dist->trigger();
    ASSERT_TRUE(Fenetre_Chargee<Statistiques>());
    EXPECT_EQ(Fenetre<Statistiques>().Tot[2]->text(), QStringLiteral("1"));
    Charger({Record_Distance("432 Mhz", "150"), Record_Distance("432 Mhz", "1500")});
    w->Mnu_Stat_Dist->trigger();
    EXPECT_EQ(Fenetre<Statistiques>().Tot[2]->text(), QStringLiteral("2"));
    // 1500 km is class 11 of band 2, which is index (2 - 1) * 11 + 11 = 22. That cell is filled
    // only because the second trigger recomputed from the new log.
    EXPECT_EQ(Fenetre<Statistiques>().Text11[22]->text(), QStringLiteral("1"));
}

TEST(Statistiques_Generales, PercentagesAreWholeSharesOfTheAwardsOwnQsos)
{
    const struct {
        int partie, total;
        const char *attendu;
    } cas[] = {{0, 0, " 0"}, {1, 2, "50"}, {29, 50, "58"}, {3, 3, "100"}, {1, 3, "33"}, {1, 20, " 5"}, {0, 7, " 0"}};
    for (const auto &c : cas)
        EXPECT_EQ(Pourcentage_QSL(c.partie, c.total), c.attendu) << c.partie << "/" << c.total;
}

TEST(Statistiques_Generales, FrenchPrefixes)
{
    for (const char *i : {"F6ABC", "TM2A", "HW8X", "TK5EP", "FG5AB", "HY1A"})
        EXPECT_TRUE(Indicatif_Francais(i)) << i;
    // The check is case-sensitive: "f6abc" is rejected even though F6ABC is accepted.
    for (const char *i : {"TF3AB", "HB9AA", "ON4XX", "f6abc", "", "T", "DL1ABC"})
        EXPECT_FALSE(Indicatif_Francais(i)) << i;
}

TEST(Statistiques_Generales, CountsPerAwardAndBoundsTheIndex)
{
    auto record = [](const char *indicatif, char etat, const char *activite) {
        Champs_QSO c;
        c.date = "01/01/21";
        c.indicatif = indicatif;
        c.etat_qsl = std::string(1, etat);
        c.activite = activite;
        return Construire_Enregistrement(c);
    };
    // The award index comes from the activity field. "-1", "x" and "5" (past the 3 awards asked
    // for) count in no award, but still count in the total of 9 along with the "short" line. The
    // sent and received counts come from the QSL state character.
    const std::vector<std::string> r = {record("F6ABC", '1', "0"),  record("TM5X", '2', "0"),
                                        record("DL1AB", '4', "1"),  record("ON4AA", '3', "1"),
                                        record("G4ABC", '2', "-1"), record("EA1AA", '4', "5"),
                                        record("HB9AA", '4', "45"), record("F5AAA", '4', "x"),
                                        "short"};
    const Statistiques_QSO s = Calculer_Statistiques_QSO(r, 3);
    EXPECT_EQ(s.total, 9);
    EXPECT_EQ(s.francais, 3);
    ASSERT_EQ(s.activites.size(), 3u);
    EXPECT_EQ(s.activites[0].qso, 2);
    EXPECT_EQ(s.activites[0].envoyees, 1);
    EXPECT_EQ(s.activites[0].recues, 0);
    EXPECT_EQ(s.activites[1].qso, 2);
    EXPECT_EQ(s.activites[1].envoyees, 1);
    EXPECT_EQ(s.activites[1].recues, 2);
    EXPECT_EQ(s.activites[2].qso, 0);

    // More awards than the old tables held: every index of the list is counted.
    const Statistiques_QSO grand = Calculer_Statistiques_QSO(r, 50);
    // With 50 awards asked for, index 45 exists and HB9AA is counted there.
    EXPECT_EQ(grand.activites[45].qso, 1);
    EXPECT_EQ(Calculer_Statistiques_QSO(r, 0).activites.size(), 0u);

    EXPECT_EQ(Ligne_Activite("QSO", s.activites[0]), "    QSO             2         1 (50%)         0 ( 0%)");
    EXPECT_EQ(Ligne_Activite("DFCF", s.activites[1]), "    DFCF            2         1 (50%)         2 (100%)");
    EXPECT_EQ(Ligne_Activite("CHATEAUX", {}), "    CHATEAUX         0         0 ( 0%)         0 ( 0%)");
    // 100000 / 123456 truncates to 81%, and 7 / 123456 to 0%. The wider numbers push the columns
    // to the right.
    EXPECT_EQ(Ligne_Activite("QSO", {123456, 100000, 7}), "    QSO         123456     100000 (81%)         7 ( 0%)");
}

TEST_F(Fenetre_Distances_DDFM, GeneralStatisticsReadTheLogAndTheAwardList)
{
    using namespace Reglages;
    // Three awards are declared but only two names are set. The third line is shown as Err4.
    Ecrire_Station_Entier(Cle::NB_Activite, 3);
    Ecrire_Reglage_Station(Cle::Activite_N(0), QStringLiteral("QSO"));
    Ecrire_Reglage_Station(Cle::Activite_N(1), QStringLiteral("DFCF"));
    // Only F6AAA counts as French, which gives the 1 / 1 split below. Both records use the default
    // activity, so both count under the first award.
    Charger({Record_Test("01/01/21", "F6AAA"), Record_Test("01/01/21", "DL1AA")});
    w->Mnu_Stat_QSO->trigger();
    ASSERT_TRUE(Fenetre_Chargee<Statistique_QSO>());
    Statistique_QSO &s = Fenetre<Statistique_QSO>();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistiques des QSO's"));
    EXPECT_EQ(s.NbQSO->text(), QStringLiteral(" 2"));
    EXPECT_EQ(s.NbFR->text(), QStringLiteral(" 1"));
    EXPECT_EQ(s.NbET->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Nb_Activite(), 3);
    EXPECT_EQ(s.StatActivite->modele()->Lignes(),
              (std::vector<std::string>{"    QSO             2         0 ( 0%)         0 ( 0%)",
                                        "    DFCF            0         0 ( 0%)         0 ( 0%)",
                                        "    Err4            0         0 ( 0%)         0 ( 0%)"}));
    EXPECT_EQ(s.Label19->text().size(), 61);
    Decharger<Statistique_QSO>();
}

TEST_F(Fenetre_Distances_DDFM, TheNotesMenuAndTheSearchButtonOpenTheirWindows)
{
    w->Mnu_Notes->trigger();
    ASSERT_TRUE(Fenetre_Chargee<Notes>());
    Fenetre<Notes>().Text1->setPlainText(QStringLiteral("QRV 10 GHz"));
    // A second trigger on an open notes window keeps its text and leaves it visible instead of
    // making a fresh one.
    w->Mnu_Notes->trigger();
    EXPECT_EQ(Fenetre<Notes>().Text1->toPlainText(), QStringLiteral("QRV 10 GHz")) << "an open pad comes forward as it is";
    EXPECT_TRUE(Fenetre<Notes>().isVisible());
    Decharger<Notes>();

    ASSERT_FALSE(Fenetre_Chargee<Recherche_Indicatif>());
    // The search window is loaded only when the button is clicked.
    w->Recherche->click();
    ASSERT_TRUE(Fenetre_Chargee<Recherche_Indicatif>());
    EXPECT_TRUE(Fenetre<Recherche_Indicatif>().isVisible());
    Decharger<Recherche_Indicatif>();
}
