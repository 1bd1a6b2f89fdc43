// The map windows over a small log: their loads, colourings, counters, the board they refresh,
// the Europe file and messages, and each window drawn offscreen. The maps that only read the log
// run with the stand-in main window; those that refresh its board or open from its menus, with
// the real one.
#include "main_window/ddfm_log_test.h"
#include "support/reglages_test.h"

#include "log/reglages.h"
#include "maps/carte.h"
#include "maps/carte_europe.h"
#include "maps/carte_locator.h"

#include "platform/dossier.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

namespace {

// A test record with the given band, département, locator, state, award index (four characters
// wide) and callsign.
std::string Rec(const std::string &bande, const std::string &dep, const std::string &locator, char etat,
                const std::string &activite = "0", const std::string &indicatif = "F1AAA")
{
    std::string r = Record_Test("01/02/21", indicatif, "12:00", bande, dep, locator, etat);
    r.replace(Col::Activite.debut - 1, 4, Cadre(activite, 4));
    return r;
}

// The window of locator field i while it is loaded (nullptr once closed and deleted).
Carte_Champ *Champ_Charge(int i)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<Carte_Champ *>(w); c && c->champ == i)
            return c;
    return nullptr;
}

// Shared by both fixtures: it closes the map windows and reads box colours back as states.
template <class Fenetre_Principale> class Cartes_Log : public Fenetre_Principale
{
protected:
    // Every map window is unloaded, and any field window still loaded is deleted (deleting nullptr
    // does nothing), before the main window's own TearDown runs.
    void TearDown() override
    {
        Decharger<Carte>();
        Decharger<Carte_Acti>();
        Decharger<Carte_Europe>();
        for (int i = 0; i < Nombre_Champs; ++i)
            delete Champ_Charge(i);
        Decharger<Select_Locator>();
        Fenetre_Principale::TearDown();
    }
    // QSL colours map to '1' to '4' and the window or white background maps to '.'. Any other
    // colour gives '?', so it fails every compare.
    template <std::size_t N> static std::vector<char> Etats(const std::array<Case_Carte *, N> &cases)
    {
        std::vector<char> e;
        for (Case_Carte *c : cases) {
            const QColor f = Fond_De(c);
            e.push_back(f == Couleurs::QSL_1   ? '1'
                        : f == Couleurs::QSL_2 ? '2'
                        : f == Couleurs::QSL_3 ? '3'
                        : f == Couleurs::QSL_4 ? '4'
                        : f == Couleurs::Fond_Fenetre() || f == QColor(Qt::white) ? '.'
                                                                                   : '?');
        }
        return e;
    }
    template <std::size_t N> static long Nombre(const std::array<Case_Carte *, N> &cases, char etat)
    {
        const auto e = Etats(cases);
        return std::count(e.begin(), e.end(), etat);
    }
};

class Cartes : public Cartes_Log<Log_Test>
{
};

class Cartes_DDFM : public Cartes_Log<Fenetre_Log>
{
};

} // namespace

// On 7.0 Mhz, 2A gives 96 state 1 and 2b gives 97 state 2. 35 has states 2 and 3, so it shows 3,
// and 98 has state 4. The blank département has no box. That gives four cells, one in each state,
// hence "1111" and 96 white boxes, and box 98 is coloured while hidden.
TEST_F(Cartes_DDFM, DepartementMapColoursTheChosenBandAndRefreshesTheBoard)
{
    Charger({Rec("7.0 Mhz", "2A", "", '1'), Rec("7.0 Mhz", "2b", "", '2'), Rec("7.0 Mhz", "35", "", '2'),
             Rec("7.0 Mhz", "35", "", '3'), Rec("7.0 Mhz", "98", "", '4'), Rec("7.0 Mhz", "  ", "", '4'),
             Rec("144 Mhz", "00", "", '4'), Rec("144 MHz", "01", "", '4'), Rec("144 Mhz", "75", "", '1')});
    // The board shows another band than the entry band.
    w->Bande_A->Texte(QStringLiteral("144 Mhz"));
    // The board is recounted on 432 Mhz before the map opens, so the entry band, the board band
    // and the map's band all differ.
    w->Recompter_Tableau("432 Mhz", QStringLiteral(" Départements sur "));

    Carte &c = Fenetre<Carte>();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Départements contactés"));
    EXPECT_EQ(c.Bande_S->count(), 17);
    EXPECT_EQ(c.Bande_S->Texte(), QStringLiteral("7.0 Mhz"));
    EXPECT_EQ(c.Bande_Carte->text(), QStringLiteral("7.0 Mhz"));
    EXPECT_EQ(c.Nb_Carte->text(), QStringLiteral(" 4 Départements sur "));
    auto e = Etats(c.Dep);
    EXPECT_EQ(e[96], '1');
    EXPECT_EQ(e[97], '2');
    EXPECT_EQ(e[35], '3');
    EXPECT_EQ(e[98], '4');
    EXPECT_FALSE(c.Dep[98]->isVisible() || c.Dep[98]->isVisibleTo(c.Picture1));
    EXPECT_EQ(Nombre(c.Dep, '.'), 96);
    EXPECT_EQ(c.SQ->text() + c.QE->text() + c.QR->text() + c.DC->text(), QStringLiteral("1111"));
    // The board band read back follows the map's band. The board itself is redrawn on the entry
    // band: 00 and 75 on 144 Mhz count 2, while "144 MHz" is left out.
    EXPECT_EQ(Principal()->Bande_Tableau(), "7.0 Mhz");
    // The board shows the entry band, its caption and band list naming it.
    EXPECT_EQ(Principal()->Nombre_Contactes(), 2);
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 2 Départements sur 144 Mhz"));
    EXPECT_EQ(w->Bande_DDFM->Texte(), QStringLiteral("144 Mhz"));

    // Item 10 is the 144 Mhz entry. Only 00 (state 4) and 75 (state 1) are coloured, so the count
    // is 2, with one cell at state 4.
    c.Bande_S->Selectionner(10);
    e = Etats(c.Dep);
    EXPECT_EQ(e[0], '4');
    EXPECT_EQ(e[1], '.') << "144 MHz is not 144 Mhz";
    EXPECT_EQ(e[35], '.') << "nothing of the earlier band remains";
    EXPECT_EQ(c.DC->text(), QStringLiteral("1"));
    EXPECT_EQ(c.Nb_Carte->text(), QStringLiteral(" 2 Départements sur "));

    // Item 0 matches no QSO, so every box is white and the four counters read 0.
    c.Bande_S->Selectionner(0);
    EXPECT_EQ(Nombre(c.Dep, '.'), 100);
    EXPECT_EQ(c.SQ->text() + c.QE->text() + c.QR->text() + c.DC->text(), QStringLiteral("0000"));
}

// The board is in square mode on 432 Mhz, field JN. Opening the département map switches it back
// to départements on 432 Mhz, where 35 and 22 give 2.
TEST_F(Cartes_DDFM, DepartementMapSwitchesALocatorBoardBackToDepartements)
{
    Charger({Rec("144 Mhz", "35", "JN18EU", '1'), Rec("432 Mhz", "35", "JN18EU", '1'),
             Rec("432 Mhz", "22", "IN88AA", '1')});
    w->Bande_A->Texte(QStringLiteral("144 Mhz"));
    w->Bande_DDFM->Texte(QStringLiteral("432 Mhz"));
    w->Carre_DDFM->Texte(QStringLiteral("JN"));
    w->Option1_2->Selectionner();
    ASSERT_TRUE(w->Option1_2->isChecked());

    Fenetre<Carte>();
    EXPECT_TRUE(w->Option1_1->isChecked());
    EXPECT_EQ(Principal()->Bande_Tableau(), "432 Mhz") << "the board's own switch set its band";
    EXPECT_EQ(Principal()->Nombre_Contactes(), 2);
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 2 Départements sur 432 Mhz"));
}

// Three awards are stored, but the list offers two, starting at DFCF, so award 0 is left out while
// the stored count is still 3.
TEST_F(Cartes, AwardMapListsTheAwardsAndColoursTheMatchingQsos)
{
    using namespace Reglages;
    Ecrire_Reglage_Station(Cle::NB_Activite, QStringLiteral("3"));
    Ecrire_Reglage_Station(Cle::Activite_N(0), QStringLiteral("QSO"));
    Ecrire_Reglage_Station(Cle::Activite_N(1), QStringLiteral("DFCF"));
    Ecrire_Reglage_Station(Cle::Activite_N(2), QStringLiteral("DMF"));
    Charger({Rec("144 Mhz", "2a", "", '3', "1"), Rec("432 Mhz", "2a", "", '2', "1"), Rec("7.0 Mhz", "13", "", '4', "1"),
             Rec("144 Mhz", "  ", "", '1', "1"), Rec("144 Mhz", "14", "", '5', "1"), Rec("144 Mhz", "15", "", '4', "10"),
             Rec("144 Mhz", "16", "", '4', "2"), Rec("144 Mhz", "17", "", '4', "0")});

    Carte_Acti &c = Fenetre<Carte_Acti>();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Carte_Activations"));
    ASSERT_EQ(c.Activite_A->count(), 2);
    EXPECT_EQ(c.Activite_A->Texte(), QStringLiteral("DFCF"));
    EXPECT_EQ(c.Bande_A->count(), 18);
    EXPECT_EQ(c.Bande_A->Texte(), QStringLiteral("Toutes QRG"));
    EXPECT_EQ(c.Bande_Carte->text(), QStringLiteral("1.8 Mhz"));
    EXPECT_EQ(Nb_Activite(), 3);
    auto e = Etats(c.Dep);
    EXPECT_EQ(Nombre(c.Dep, '.'), 100) << "white until the first display";

    // For award 1 on every band, 2a's best is 3 (states 3 and 2), 13 has 4, and the blank and the
    // state 5 QSO are counted but colour nothing. That gives 5 QSOs and 2 cells, one at state 3
    // and one at state 4.
    c.Aff_Carte->click();
    e = Etats(c.Dep);
    EXPECT_EQ(e[96], '3');
    EXPECT_EQ(e[13], '4');
    EXPECT_EQ(e[14], '.');
    EXPECT_EQ(e[15], '.') << "award 10 is not award 1";
    EXPECT_EQ(c.NB_Activ->text(), QStringLiteral("5"));
    EXPECT_EQ(c.TotDep->text(), QStringLiteral("2"));
    EXPECT_EQ(c.Label15->text() + c.Label14->text() + c.Label13->text() + c.Label12->text(), QStringLiteral("0011"));
    EXPECT_EQ(c.Label6->text(), QStringLiteral("DFCF"));
    EXPECT_EQ(Principal()->Bande_Tableau(), "Toutes QRG");
    EXPECT_EQ(Principal()->Nombre_Contactes(), 5);

    // Position 1 is DMF, award 2, and item 11 is 144 Mhz, so only 16 matches.
    c.Activite_A->Selectionner(1);
    c.Bande_A->Selectionner(11);
    c.Aff_Carte->click();
    EXPECT_EQ(c.NB_Activ->text(), QStringLiteral("1"));
    EXPECT_EQ(Etats(c.Dep)[16], '4');
    EXPECT_EQ(c.Bande_Carte->text(), QStringLiteral("144 Mhz"));

    // An award typed by hand uses award 1 and shows the typed text.
    c.Activite_A->Texte(QStringLiteral("AUTRE"));
    // 3 is the number of award 1 QSOs on 144 Mhz: 2a, the blank one and 14.
    c.Aff_Carte->click();
    EXPECT_EQ(c.NB_Activ->text(), QStringLiteral("3"));
    EXPECT_EQ(c.Label6->text(), QStringLiteral("AUTRE"));
    EXPECT_TRUE(svc->messages.empty());

    c.Bande_A->Texte(QString());
    c.Activite_A->Texte(QString());
    // A blank band is refused before the award is looked at, and the earlier count stays.
    c.Aff_Carte->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Selectionnez une bande")});
    EXPECT_EQ(c.NB_Activ->text(), QStringLiteral("3"));
    c.Bande_A->Texte(QStringLiteral("Toutes QRG"));
    c.Aff_Carte->click();
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Selectionnez une Activité"));

    // A log file that cannot be read is told, and the map stays as it was.
    QFile::remove(Fichier_Log());
    c.Activite_A->Selectionner(0);
    c.Aff_Carte->click();
    // The message names the log file F6ABC.log, and no count changes.
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Fichier F6ABC.log absent"));
    EXPECT_EQ(c.NB_Activ->text(), QStringLiteral("3"));
}

// Both list entries read alike, so the award must come from the position. Position 0 gives award
// 1, one QSO with 13 at state 4. Position 1 gives award 2, two QSOs with 13 white.
TEST_F(Cartes, AwardMapTellsApartAwardsWhoseMissingNamesReadAlike)
{
    // Awards 1 and 2 have no name stored: both read "err3", each standing for its own index.
    using namespace Reglages;
    Ecrire_Reglage_Station(Cle::NB_Activite, QStringLiteral("3"));
    Charger({Rec("144 Mhz", "13", "", '4', "1"), Rec("144 Mhz", "14", "", '2', "2"), Rec("144 Mhz", "15", "", '1', "2")});
    Carte_Acti &c = Fenetre<Carte_Acti>();
    ASSERT_EQ(c.Activite_A->count(), 2);
    for (int position : {1, 0}) {
        c.Activite_A->Selectionner(position);
        c.Aff_Carte->click();
        EXPECT_EQ(c.NB_Activ->text(), QString::number(position == 0 ? 1 : 2)) << position;
        EXPECT_EQ(Etats(c.Dep)[13], position == 0 ? '4' : '.') << position;
    }
}

TEST_F(Cartes, AwardMapCopesWithAnEmptyOrWrongAwardCount)
{
    using namespace Reglages;
    // Each count is stored before a fresh window opens and is displayed once. Exactly two of the
    // four end with the award selection message.
    for (const char *nombre : {"1", "0", "abc", "999999999"}) {
        Ecrire_Reglage_Station(Cle::NB_Activite, QString::fromLatin1(nombre));
        Carte_Acti &c = Fenetre<Carte_Acti>();
        c.Aff_Carte->click();
        Decharger<Carte_Acti>();
    }
    EXPECT_EQ(svc->Textes(), (std::vector<QString>{QStringLiteral("Selectionnez une Activité"),
                                                   QStringLiteral("Selectionnez une Activité")}))
        << "a wrong count reads as 2 (one award, err3)";
}

// In JN on 144 Mhz, 27 has states 2, 4 and 1, so it shows 4, and 38 shows 1. Lower case, blanks,
// "144 MHz", other bands, non-digit squares and JP are left out, which leaves 98 white and a board
// count of 2.
TEST_F(Cartes_DDFM, LocatorChooserColoursTheFieldWindowAndTheBoardFollows)
{
    Charger({Rec("144 Mhz", "35", "JN27AA", '2'), Rec("144 Mhz", "35", "JN27BB", '4'), Rec("144 Mhz", "35", "JN27CC", '1'),
             Rec("144 Mhz", "35", "JN38AA", '1'), Rec("432 Mhz", "35", "JN38AA", '3'), Rec("144 Mhz", "35", "jn11aa", '1'),
             Rec("144 Mhz", "35", "JN    ", '1'), Rec("144 MHz", "35", "JN12AA", '1'), Rec("7.0 Mhz", "35", "JN55AA", '3'),
             Rec("144 Mhz", "35", "JN5XAA", '4'), Rec("144 Mhz", "35", "JN-1AA", '4'), Rec("7.0 Mhz", "35", "JP20AA", '2'),
             Rec("144 Mhz", "35", "JP31AA", '4')});
    Select_Locator &s = Fenetre<Select_Locator>();
    EXPECT_EQ(s.Liste_Locator->Texte(), QStringLiteral("JN"));
    EXPECT_EQ(s.Bande_T->Texte(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(s.Liste_Locator->count(), 9);
    EXPECT_EQ(s.Bande_T->count(), 8);
    // Showing the chooser again, also through Fenetre, must not fill its field list twice.
    s.Montrer();
    Fenetre<Select_Locator>().Montrer();
    EXPECT_EQ(s.Liste_Locator->count(), 9) << "bringing it forward adds nothing";

    s.Command1->click();
    const int jn = Index_Champ(QStringLiteral("JN"));
    ASSERT_TRUE(Champ_Charge(jn));
    Carte_Champ &c = Fenetre_Champ(jn);
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Carré JN"));
    EXPECT_EQ(c.Bande_Carre->text(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(c.Dep[27]->text(), QStringLiteral("27"));
    auto e = Etats(c.Dep);
    EXPECT_EQ(e[27], '4');
    EXPECT_EQ(e[38], '1');
    EXPECT_EQ(Nombre(c.Dep, '.'), 98);
    EXPECT_EQ(Principal()->Nombre_Contactes(), 2);
    EXPECT_EQ(w->Carre_DDFM->Texte(), QStringLiteral("JN"));

    // The same field on another band: only that band's squares, and its label.
    s.Bande_T->Selectionner(2);
    s.Command1->click();
    e = Etats(c.Dep);
    EXPECT_EQ(e[38], '3');
    EXPECT_EQ(e[27], '.');
    EXPECT_EQ(c.Bande_Carre->text(), QStringLiteral("432 Mhz"));

    // A typed band below 50 Mhz works; a typed field outside the nine opens nothing, but is
    // counted, shown by the board's field box and coloured by the board's next locator colouring.
    s.Bande_T->Texte(QStringLiteral("7.0 Mhz"));
    s.Command1->click();
    EXPECT_EQ(Etats(c.Dep)[55], '3');
    EXPECT_EQ(c.Bande_Carre->text(), QStringLiteral("7.0 Mhz"));
    s.Liste_Locator->Texte(QStringLiteral("JP"));
    s.Command1->click();
    // JP on 7.0 Mhz has only JP20, which counts 1. No field window opens and no message is posted.
    EXPECT_EQ(Principal()->Nombre_Contactes(), 1);
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(w->Carre_DDFM->Texte(), QStringLiteral("JP"));
    EXPECT_EQ(Etats(c.Dep)[55], '3') << "the JN window keeps its colours";
    // Back on 144 Mhz in square mode, the board colours JP31's state 4 in cell 31.
    w->Bande_DDFM->Texte(QStringLiteral("144 Mhz"));
    w->Option1_2->Selectionner();
    EXPECT_EQ(Fond_De(w->Dpt[31]), Couleurs::QSL_4);
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 1 moyens carrés dans le carré JP"));

    // A window closed and displayed again starts white and takes the chooser's band on load.
    c.close();
    // Closing deletes the window once the deferred deletes run. The new one starts white on 7.0
    // Mhz, the chooser's last band.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Champ_Charge(jn));
    Carte_Champ &neuve = Fenetre_Champ(jn);
    EXPECT_EQ(Nombre(neuve.Dep, '.'), 100);
    EXPECT_EQ(neuve.Bande_Carre->text(), QStringLiteral("7.0 Mhz"));
}

TEST_F(Cartes, EuropeMapMarksSquaresAndWritesTheUnplacedOnes)
{
    // The Europe map opens on "Toutes" with 18 bands, no count and no file written.
    Carte_Europe &c = Fenetre<Carte_Europe>();
    EXPECT_EQ(c.Bande_T->Texte(), QStringLiteral("Toutes"));
    EXPECT_EQ(c.Bande_T->count(), 18);
    EXPECT_TRUE(c.NbGc->text().isEmpty());
    EXPECT_FALSE(QFile::exists(Fichier_Non_References()));

    // Even an empty log writes the file, empty, and posts no message.
    c.Command1->click();
    EXPECT_EQ(c.NbGc->text(), QStringLiteral("0"));
    EXPECT_EQ(c.Bande->text(), QStringLiteral("Toutes"));
    EXPECT_TRUE(QFile::exists(Fichier_Non_References()));
    EXPECT_TRUE(Lire_Fichier_Test(Fichier_Non_References()).empty());
    EXPECT_TRUE(svc->messages.empty());

    // IO89 owns label 1, shown as "89" in bold red. IO00 and KM34 have no label, and KM34 is
    // written last. One message names the folder.
    Charger({Rec("144 Mhz", "", "KM34AA", '1', "0", "F1KM"), Rec("144 Mhz", "", "IO89AA", '1'),
             Rec("432 Mhz", "", "IO00AA", '1', "0", "F1IO")});
    c.Command1->click();
    EXPECT_EQ(c.NbGc->text(), QStringLiteral("1"));
    EXPECT_TRUE(c.Marque(1));
    EXPECT_EQ(c.cel[1]->text(), QStringLiteral("89"));
    EXPECT_TRUE(c.cel[1]->font().bold());
    EXPECT_EQ(c.cel[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(c.cel[2]->font().bold());
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Non_References()),
              (std::vector<std::string>{"QSO du 01/02/21 station F1IO carr\xE9 locator IO00",
                                        "QSO du 01/02/21 station F1KM carr\xE9 locator KM34"}));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(svc->messages[0].texte, QStringLiteral("Le fichier 'Carres non references.txt' a été crée dans le répértoire ") +
                                          QDir::toNativeSeparators(Dossier()));

    // Another band leaves only its squares marked.
    c.Bande_T->Selectionner(12);
    c.Command1->click();
    EXPECT_FALSE(c.Marque(1));
    EXPECT_FALSE(c.cel[1]->font().bold());
    EXPECT_EQ(c.NbGc->text(), QStringLiteral("0"));
    EXPECT_EQ(c.Bande->text(), QStringLiteral("432 Mhz"));
    EXPECT_EQ(svc->messages.size(), 2u);
}

TEST_F(Cartes, EuropeMapTellsAFailedWriteAndKeepsTheFormerFile)
{
    Charger({Rec("144 Mhz", "", "IO00AA", '1')});
    Ecrire_Fichier_Test(Fichier_Non_References(), {"ancienne ligne"});
    {
        // While this object lives, file writes are limited to 4, so the map's write fails. The
        // message must say so, and the earlier file must be kept.
        Limite_Taille_Fichier limite(4);
        Fenetre<Carte_Europe>().Command1->click();
    }
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("n'a pas pu être écrit"))) << svc->messages[0].texte.toStdString();
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Non_References()), std::vector<std::string>{"ancienne ligne"});
}

TEST_F(Cartes_DDFM, MenusOpenTheMapsAndEachMapDrawsOffscreen)
{
    // Each menu must be enabled and open its window visible and not modal, and grab must draw it
    // at its own size.
    const struct { QAction *menu; std::function<QWidget *()> fenetre; } menus[] = {
        {w->Mnu_Carte_Dpt, [] { return static_cast<QWidget *>(&Fenetre<Carte>()); }},
        {w->Mnu_Carte_Activation, [] { return static_cast<QWidget *>(&Fenetre<Carte_Acti>()); }},
        {w->Mnu_Carte_Loc, [] { return static_cast<QWidget *>(&Fenetre<Select_Locator>()); }},
        {w->Mnu_carte_Europe, [] { return static_cast<QWidget *>(&Fenetre<Carte_Europe>()); }}};
    for (const auto &m : menus) {
        ASSERT_TRUE(m.menu->isEnabled());
        m.menu->trigger();
        QWidget *f = m.fenetre();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isModal());
        const QImage image = f->grab().toImage();
        EXPECT_EQ(image.size(), f->size());
    }
    // Every field window must also draw, and its picture must be found among the program's
    // resources, as must the France and Europe pictures.
    for (int i = 0; i < Nombre_Champs; ++i) {
        Carte_Champ &c = Fenetre_Champ(i);
        const QImage image = c.grab().toImage();
        EXPECT_FALSE(image.isNull()) << Champs_Carte()[static_cast<std::size_t>(i)].nom;
        // The field's picture is shipped with the program.
        EXPECT_TRUE(QFile::exists(Chemin_Ressource(QStringLiteral("cartes/carre_") + c.windowTitle().right(2) +
                                                   QStringLiteral(".png"))));
    }
    for (const char *image : {"france.png", "europe.png"})
        EXPECT_TRUE(QFile::exists(Chemin_Ressource(QStringLiteral("cartes/") + QString::fromLatin1(image)))) << image;
}
