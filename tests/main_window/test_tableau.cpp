// The worked board: cells of QSOs, best states, colours, captions, modes, and the QSO list of
// a cell with its return to the log list.
#include "support/test_support.h"

#include "log/globales.h"
#include "log/marques_qsl.h"
#include "log/qso.h"
#include "log/tableau.h"
#include "main_window/affiche_dpt.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QTest>

namespace {

// A list line of QSO n.
std::string Ligne(int n, const std::string &bande, const std::string &departement, const std::string &locator,
                  char etat, const std::string &indicatif = "F6ABC")
{
    // Every line is a QSO dated 12/05/19 at 12:00. The etat argument is the QSL state character
    // that the board reads.
    return Ligne_Liste(n, Record_Test("12/05/19", indicatif, "12:00", bande, departement, locator, etat));
}

// Each test gets reset globals and a new DDFM window. TearDown unloads the cell list window before
// it destroys the board.
class Tableau : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        fenetre = std::make_unique<DDFM>();
    }
    void TearDown() override
    {
        Decharger<Affiche_Dpt>();
        fenetre.reset();
        Test_Tervane::TearDown();
    }
    DDFM &w() { return *fenetre; }
    // Replaces the whole log list through its model, so each test states every QSO the board can
    // see.
    void Journal(std::vector<std::string> lignes) { w().Liste_QSO->modele()->Remplacer(std::move(lignes)); }
    // n indexes Dpt directly, 0 to 99, as Cellule_Departement and Cellule_Carre return them.
    QColor Couleur(int n) { return Fond_De(w().Dpt[static_cast<std::size_t>(n)]); }
    void Choisir_Bande(const char *bande)
    {
        // Picks the band by its index in the list, so the board recolours as it does when a user
        // picks it, as the tests below check.
        w().Bande_DDFM->Selectionner(Index_Bande_De(bande));
    }
    std::unique_ptr<DDFM> fenetre;
};

} // namespace

// "2a" and "2A" give 96, "2b" and "2B" give 97, and two digits give their number. A trailing blank
// still reads ("5 " gives 5). Blanks, letters, a sign or a bad second character give -1.
TEST(Cellules, DepartementsOddTexts)
{
    const struct {
        const char *texte;
        int cellule;
    } cas[] = {{"2a", 96}, {"2A", 96}, {"2b", 97}, {"2B", 97}, {"00", 0},  {"20", 20}, {"98", 98},
               {"99", 99}, {"35", 35}, {"5 ", 5},  {"  ", -1}, {"", -1},   {"CA", -1}, {"-1", -1},
               {"AB", -1}, {"5x", -1}, {"2c", -1}};
    for (const auto &c : cas)
        EXPECT_EQ(Cellule_Departement(c.texte), c.cellule) << '"' << c.texte << '"';
    // Squares take two digits only, so letters or blanks give -1.
    EXPECT_EQ(Cellule_Carre("23"), 23);
    EXPECT_EQ(Cellule_Carre("  "), -1);
    EXPECT_EQ(Cellule_Carre("AB"), -1);
}

// In département mode (true), cells show two digits, cell 20 shows "X", 96 and 97 show "2a" and
// "2b", and 98 and 99 are blank. In square mode every cell shows its number. Keys follow the same
// texts but keep "00" for cell 0.
TEST(Cellules, TextsAndKeys)
{
    EXPECT_EQ(Texte_Cellule(5, true), "05");
    EXPECT_EQ(Texte_Cellule(20, true), "X");
    EXPECT_EQ(Texte_Cellule(96, true), "2a");
    EXPECT_EQ(Texte_Cellule(97, true), "2b");
    EXPECT_EQ(Texte_Cellule(98, true), "");
    EXPECT_EQ(Texte_Cellule(99, true), "");
    EXPECT_EQ(Texte_Cellule(20, false), "20");
    EXPECT_EQ(Texte_Cellule(96, false), "96");
    EXPECT_EQ(Texte_Cellule(99, false), "99");
    EXPECT_EQ(Cle_Cellule(96, true), "2a");
    EXPECT_EQ(Cle_Cellule(96, false), "96");
    EXPECT_EQ(Cle_Cellule(0, true), "00");
}

// Each state is written at index 140 of the line. The mark line keeps the first 116 characters and
// adds 13 more, which gives 129. '2' or '4' marks sent at index 119, and '3' or '4' marks received
// at index 127. For example, state '4' gives "   X       X ".
TEST(Marques_QSL, ExactLines)
{
    const std::string ligne = Ligne(27, "144 Mhz", "35", "IN98FC", '1');
    for (char etat : {'1', '2', '3', '4', ' '}) {
        std::string l = ligne;
        l[140] = etat;
        const std::string m = Ligne_Marques_QSL(l);
        ASSERT_EQ(m.size(), 129u);
        EXPECT_EQ(m.substr(0, 116), ligne.substr(0, 116));
        const char *envoyee = (etat == '2' || etat == '4') ? " X " : " . ";
        const char *recue = (etat == '3' || etat == '4') ? " X " : " . ";
        EXPECT_EQ(m.substr(116), std::string("  ") + envoyee + "     " + recue) << etat;
        EXPECT_EQ(m[119], envoyee[1]);
        EXPECT_EQ(m[127], recue[1]);
    }
    // A short line is filled with blanks, never read past its end.
    EXPECT_EQ(Ligne_Marques_QSL("    1 12/05/19"), Cadre("    1 12/05/19", 116) + "   .       . ");
}

// On 144 Mhz, 35 has states 1 and 4, so the best is 4, and 22 has state 3, which counts 2. On 432
// Mhz only 35 with state 2 remains, which counts 1.
TEST_F(Tableau, ThirtyFiveOnTwoBands)
{
    Journal({Ligne(1, "144 Mhz", "35", "", '1'), Ligne(2, "144 Mhz", "35", "", '4'),
             Ligne(3, "432 Mhz", "35", "", '2'), Ligne(4, "144 Mhz", "22", "", '3')});
    Choisir_Bande("144 Mhz");
    EXPECT_EQ(Couleur(35), Couleurs::QSL_4);
    EXPECT_EQ(Couleur(22), Couleurs::QSL_3);
    EXPECT_EQ(Couleur(36), Couleurs::Fond_Fenetre());
    EXPECT_EQ(w().Etat.Nombre_Contactes, 2);
    EXPECT_EQ(w().Etat.Bande_Tableau, "144 Mhz");
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 2 Départements sur 144 Mhz"));

    Choisir_Bande("432 Mhz");
    EXPECT_EQ(Couleur(35), Couleurs::QSL_2);
    EXPECT_EQ(Couleur(22), Couleurs::Fond_Fenetre());
    EXPECT_EQ(w().Etat.Nombre_Contactes, 1);
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 1 Départements sur 432 Mhz"));
    // No QSO is on 14 Mhz, so the colouring returns a count of 0.
    EXPECT_EQ(w().Coloriage_Dpt_DDFM("14 Mhz"), 0);
}

// 2a (state 1) and 2A (state 2) share cell 96, which takes the best, 2. The blank, "CA" and "-1"
// lines colour nothing. State '7' and the short line are skipped.
TEST_F(Tableau, OddDepartementsColourOnlyTheirCells)
{
    Journal({Ligne(1, "144 Mhz", "2a", "", '1'), Ligne(2, "144 Mhz", "2A", "", '2'),
             Ligne(3, "144 Mhz", "2b", "", '1'), Ligne(4, "144 Mhz", "00", "", '3'),
             Ligne(5, "144 Mhz", "98", "", '1'), Ligne(6, "144 Mhz", "99", "", '1'),
             Ligne(7, "144 Mhz", "20", "", '1'), Ligne(8, "144 Mhz", "", "", '4'),
             Ligne(9, "144 Mhz", "CA", "", '4'), Ligne(10, "144 Mhz", "-1", "", '4'),
             Ligne(11, "144 Mhz", "5", "", '1'), Ligne(12, "144 Mhz", "35", "", '7'),
             "short line"});
    // The returned count is the number of cells coloured: 96, 97, 0, 98, 99, 20 and 5, which is 7.
    const int n = w().Coloriage_Dpt_DDFM("144 Mhz");
    EXPECT_EQ(Couleur(96), Couleurs::QSL_2);
    EXPECT_EQ(Couleur(97), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(0), Couleurs::QSL_3); // "00" only: "CA" and "-1" stay off the board
    EXPECT_EQ(Couleur(98), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(99), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(20), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(5), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(35), Couleurs::Fond_Fenetre()); // a state outside 1-4 colours nothing
    EXPECT_EQ(n, 7);

    // The cell lists compare the stored text with the key: "2a" only, and "5 " is not "05".
    QTest::mouseDClick(w().Dpt[96], Qt::LeftButton);
    // Cell 96 is coloured by both QSO 1 and QSO 2, yet its list holds QSO 1 alone.
    auto &f = Fenetre<Affiche_Dpt>();
    ASSERT_EQ(f.QSO_DU_Dep->Nombre(), 1);
    EXPECT_EQ(Trim(Left(f.QSO_DU_Dep->Ligne(0), 5)), "1");
    EXPECT_EQ(f.Label2->text(), QStringLiteral(" 1  QSO's effectués avec le département 2a"));
    QTest::mouseDClick(w().Dpt[5], Qt::LeftButton);
    EXPECT_EQ(Fenetre<Affiche_Dpt>().QSO_DU_Dep->Nombre(), 0);
    EXPECT_EQ(Fenetre<Affiche_Dpt>().Label2->text(), QStringLiteral(" 0  QSO's effectués avec le département  5"));
}

// In field JN on 144 Mhz, JN23 has state 1 and JN32 has state 3, which counts 2. IN23 belongs to
// another field, JN33 is on 432 Mhz, and "JNAB" and "JN" give no square.
TEST_F(Tableau, LocatorSquaresOfTheField)
{
    Journal({Ligne(1, "144 Mhz", "", "JN23KB", '1'), Ligne(2, "144 Mhz", "", "JN32AA", '3'),
             Ligne(3, "144 Mhz", "", "IN23KB", '4'), Ligne(4, "432 Mhz", "", "JN33AA", '4'),
             Ligne(5, "144 Mhz", "", "JNAB", '4'), Ligne(6, "144 Mhz", "", "JN", '4')});
    Choisir_Bande("144 Mhz");
    // The square mode colours the field chosen in Carre_DDFM, JN here. Cells 96 and 20 then show
    // their own numbers.
    QTest::mouseClick(w().Option1_2, Qt::LeftButton);
    EXPECT_EQ(Couleur(23), Couleurs::QSL_1);
    EXPECT_EQ(Couleur(32), Couleurs::QSL_3);
    EXPECT_EQ(Couleur(33), Couleurs::Fond_Fenetre());
    EXPECT_EQ(w().Etat.Nombre_Contactes, 2);
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 2 moyens carrés dans le carré JN"));
    EXPECT_EQ(w().Dpt[96]->text(), QStringLiteral("96"));
    EXPECT_EQ(w().Dpt[20]->text(), QStringLiteral("20"));
    EXPECT_TRUE(w().Carre_DDFM->isEnabled());
    EXPECT_EQ(w().Label27->text(), QStringLiteral("   Carré Contacté"));
    // The captions of the legend stay within their place, short of the next colour square.
    for (QLabel *l : {w().Label27, w().Label26, w().Label30, w().Label1}) {
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        EXPECT_LE(l->geometry().right(), w().Frame3->width());
    }
    EXPECT_LT(w().Label27->geometry().right(), Twips(1440));
    // The window keeps its designed size.
    EXPECT_EQ(w().layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(w().centralWidget()->minimumSize(), w().centralWidget()->maximumSize());

    // Choosing IN recolours at once: IN23 with state 4 lands in cell 23, and JN's squares clear.
    w().Carre_DDFM->Selectionner(w().Carre_DDFM->findText(QStringLiteral("IN")));
    EXPECT_EQ(Couleur(23), Couleurs::QSL_4);
    EXPECT_EQ(Couleur(32), Couleurs::Fond_Fenetre());
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 1 moyens carrés dans le carré IN"));

    // An HF band in locator mode: the message, the squares stay, and the band list names their
    // band again.
    Choisir_Bande("14 Mhz");
    // svc->Textes gathers every message so far, so exactly one was posted.
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Pas de gestion des carrés locator pour les bandes HF")});
    EXPECT_EQ(Couleur(23), Couleurs::QSL_4);
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 1 moyens carrés dans le carré IN"));
    EXPECT_EQ(w().Bande_DDFM->Texte(), QStringLiteral("144 Mhz"));

    // Back to départements.
    w().Option1_1->Selectionner();
    // The département texts come back, the field box is disabled, and the count is 0 because every
    // line has a blank département.
    EXPECT_EQ(w().Dpt[96]->text(), QStringLiteral("2a"));
    EXPECT_EQ(w().Dpt[98]->text(), QString());
    EXPECT_EQ(w().Dpt[20]->text(), QStringLiteral("X"));
    EXPECT_FALSE(w().Carre_DDFM->isEnabled());
    EXPECT_EQ(w().Etat.Bande_Tableau, "144 Mhz");
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 0 Départements sur 144 Mhz"));
    EXPECT_EQ(w().Label1->text(), QStringLiteral("    Dpt Confirmé"));
    EXPECT_EQ(w().Label42->text(), QStringLiteral("Double click sur un département pour afficher les QSO"));
}

// The switch is refused on HF. The départements option stays checked, and 35 keeps its state 2
// colour, while square 23 stays empty.
TEST_F(Tableau, LocatorModeRefusedOnHf)
{
    Journal({Ligne(1, "14 Mhz", "35", "JN23KB", '2')});
    Choisir_Bande("14 Mhz");
    QTest::mouseClick(w().Option1_2, Qt::LeftButton);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Pas de gestion des carrés locator pour les bandes HF")});
    EXPECT_TRUE(w().Option1_1->isChecked());
    EXPECT_FALSE(w().Option1_2->isChecked());
    EXPECT_EQ(Couleur(35), Couleurs::QSL_2);
    EXPECT_EQ(Couleur(23), Couleurs::Fond_Fenetre());
    EXPECT_EQ(w().Dpt[96]->text(), QStringLiteral("2a"));
}

// In the 30 QSOs, odd n is on 144 Mhz and even n on 14 Mhz. Multiples of 3 have "35", which makes
// ten of them (3, 6 … 30), and the rest have "22". The state is '1' + n % 4, so QSO 27 has '4'.
// Each callsign differs, so each line is unique.
TEST_F(Tableau, CellListAndReturnToTheLog)
{
    std::vector<std::string> lignes;
    for (int n = 1; n <= 30; ++n)
        lignes.push_back(Ligne(n, n % 2 ? "144 Mhz" : "14 Mhz", n % 3 ? "22" : "35", "JN23KB",
                               static_cast<char>('1' + n % 4), "F" + std::to_string(n) + "XYZ"));
    Journal(lignes);
    // The cell list ignores the band, so both bands' "35" QSOs are listed.
    QTest::mouseDClick(w().Dpt[35], Qt::LeftButton);
    auto &f = Fenetre<Affiche_Dpt>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("QSO's effectués par département "));
    EXPECT_EQ(f.Label2->text(), QStringLiteral(" 10  QSO's effectués avec le département  35"));
    Verifier_Entete(f.Label1, f.QSO_DU_Dep, Colonnes_Marques_QSL("QTH ou Activation"));
    ASSERT_EQ(f.QSO_DU_Dep->Nombre(), 10); // every band
    // List line i holds QSO 3(i + 1). For example, i = 8 holds QSO 27, which is lignes[26].
    for (int i = 0; i < 10; ++i) {
        const int n = 3 * (i + 1);
        EXPECT_EQ(f.QSO_DU_Dep->Ligne(i), Ligne_Marques_QSL(lignes[static_cast<std::size_t>(n - 1)]));
    }
    EXPECT_EQ(f.QSO_DU_Dep->Ligne(8), Cadre(lignes[26], 116) + "   X       X "); // QSO 27, state 4

    // Double-click on the line of QSO 27: line 27 of the log list, and the window closes.
    f.QSO_DU_Dep->Surligner(8);
    f.QSO_DU_Dep->scrollTo(f.QSO_DU_Dep->modele()->index(8));
    QCoreApplication::processEvents();
    const QRect r = f.QSO_DU_Dep->visualRect(f.QSO_DU_Dep->modele()->index(8));
    QTest::mouseDClick(f.QSO_DU_Dep->viewport(), Qt::LeftButton, {}, r.center());
    // The log list index starts at 0, so QSO 27 is index 26.
    EXPECT_EQ(w().Liste_QSO->Index(), 26);
    EXPECT_FALSE(f.isVisible());
    // Running the deferred deletes shows that the closed window was deleted as well as hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre_Chargee<Affiche_Dpt>());

    // Locator mode: square 23 of JN, every band.
    w().Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
    w().Option1_2->Selectionner();
    // All 30 QSOs carry JN23KB, so square 23 lists every one whatever its band, and the caption
    // names the field JN.
    QTest::mouseDClick(w().Dpt[23], Qt::LeftButton);
    auto &g = Fenetre<Affiche_Dpt>();
    EXPECT_EQ(g.QSO_DU_Dep->Nombre(), 30);
    EXPECT_EQ(g.Label2->text(), QStringLiteral(" 30  QSO's effectués avec le carré locator  JN"));
    EXPECT_EQ(g.windowTitle(), QStringLiteral("QSO's effectués par carré locator "));
    // Quitter hides the window.
    QTest::mouseClick(g.Quitter, Qt::LeftButton);
    EXPECT_FALSE(g.isVisible());
}
