/*
 * Drives the window that picks QSOs for labels. It keeps an offered list and a chosen list, and
 * lines move between them by click, key or Select All. It can sort by call or be filled from a QSL
 * list. The fixture template runs over either main window and unloads both label windows after
 * each test.
 */
#include "main_window/ddfm_log_test.h"

#include "log/marques_qsl.h"
#include "platform/widgets/notice.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// The choice of QSOs for labels over a log, shown by the stand-in main window, or by the real one
// for the test that opens it from the menu behind the main window's loading notice.
template <class Fenetre_Principale> class Choix_QSO_Log : public Fenetre_Principale
{
protected:
    void TearDown() override
    {
        // The label window is unloaded before the selection window, and both before the base
        // fixture tears down the main window.
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Fenetre_Principale::TearDown();
    }
    // The offered lines are whatever the model of Liste_QSO holds.
    static std::vector<std::string> Offertes() { return Fenetre<Select_QSO>().Liste_QSO->modele()->Lignes(); }
    // The chosen lines are whatever the model of Liste_Imprime holds.
    static std::vector<std::string> Choisies() { return Fenetre<Select_QSO>().Liste_Imprime->modele()->Lignes(); }
    // The QSO numbers of lines.
    static std::vector<int> Numeros(const std::vector<std::string> &lignes)
    {
        std::vector<int> n;
        for (const auto &l : lignes)
            n.push_back(Numero_De_Ligne(l));
        return n;
    }
};

class Choix_QSO : public Choix_QSO_Log<Log_Test>
{
};

class Choix_QSO_DDFM : public Choix_QSO_Log<Fenetre_Log>
{
};

} // namespace

TEST_F(Choix_QSO_DDFM, OffersTheQSOsOfTheLogFileNotYetSentBehindTheNotice)
{
    Charger({Record_Test("01/02/21", "F1AAA", "10:00", "144 Mhz", "", "", '1'),
             Record_Test("02/02/21", "F1BBB", "10:00", "144 Mhz", "", "", '2'),
             Record_Test("03/02/21", "F1CCC", "10:00", "144 Mhz", "", "", '3'),
             Record_Test("04/02/21", "F1DDD", "10:00", "144 Mhz", "", "", '4')});
    // The main list is not what is read: a line only there is not offered.
    w->Liste_QSO->modele()->Ajouter(Ligne_Liste(5, Record_Test("05/02/21", "F1EEE")));
    // The journal is emptied so that its first notice is the one from this opening.
    Notice::Journal().clear();
    w->Mnu_Print_QSL->trigger();
    ASSERT_TRUE(Fenetre_Chargee<Select_QSO>());
    Select_QSO &s = Fenetre<Select_QSO>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.isModal());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Selection QSO"));
    EXPECT_EQ(s.Titre->text(), QStringLiteral("Sélection des QSO pour impression étiquettes"));
    ASSERT_FALSE(Notice::Journal().empty());
    EXPECT_EQ(Notice::Journal().front().first, QStringLiteral("Chargement du log"));
    // Only the records marked '1' and '3' are offered.
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Offertes()[1], Ligne_Marques_QSL(Ligne_Liste(3, Record_Test("03/02/21", "F1CCC", "10:00", "144 Mhz", "", "", '3'))));
    EXPECT_EQ(Offertes()[1].size(), 129u);
    Verifier_Entete(s.Label1, s.Liste_QSO, Colonnes_Marques_QSL("QTH ou Référence"));
    Verifier_Entete(s.Label5, s.Liste_Imprime, Colonnes_Marques_QSL("QTH ou Référence"));
    EXPECT_TRUE(Choisies().empty());

    // Opening it again while open reads nothing again.
    s.Liste_QSO->Selectionner(0);
    w->Mnu_Print_QSL->trigger();
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{3}));
    EXPECT_EQ(Numeros(Choisies()), (std::vector<int>{1}));

    // Escape closes it: the next opening reads the log again.
    QTest::keyClick(&s, Qt::Key_Escape);
    // Closing deletes the window later; posting DeferredDelete destroys it now, so Fenetre_Chargee
    // can see that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre_Chargee<Select_QSO>());
    w->Mnu_Print_QSL->trigger();
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{1, 3}));
}

TEST_F(Choix_QSO, ClicksMoveLinesBothWaysAndSelectAllKeepsTheOrder)
{
    Charger(Records(5));
    // With the flag off, the window that Fenetre opens reads the log's lines. The QSL-list test
    // turns it on and starts from an empty list.
    Liste_QSL_Preremplie() = false;
    Select_QSO &s = Fenetre<Select_QSO>();
    s.Liste_QSO->Selectionner(3);
    s.Liste_QSO->Selectionner(0);
    EXPECT_EQ(Numeros(Choisies()), (std::vector<int>{4, 1}));
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{2, 3, 5}));
    s.Liste_Imprime->Selectionner(0);
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{2, 3, 5, 4})) << "back at the end, not at its place";
    // Select All appends every offered line in its shown order. A second click, with nothing
    // offered, changes nothing.
    s.Select_All->click();
    EXPECT_EQ(Numeros(Choisies()), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_TRUE(Offertes().empty());
    s.Select_All->click();
    EXPECT_EQ(Choisies().size(), 5u);

    // The keyboard: arrows walk the list, Enter moves the highlighted line.
    s.Liste_Imprime->Surligner(0);
    // Down only moves the highlight to QSO 2; Return then moves it back to the offered list.
    QTest::keyClick(s.Liste_Imprime, Qt::Key_Down);
    EXPECT_EQ(Choisies().size(), 5u);
    QTest::keyClick(s.Liste_Imprime, Qt::Key_Return);
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{2}));
    EXPECT_EQ(s.Liste_Imprime->Index(), 1) << "the next line is ready to move";

    // The first line a list shows when it receives the focus is current, not selected: Space
    // moves it all the same.
    s.Liste_QSO->Surligner(-1);
    // Setting the index with NoUpdate makes row 0 current without selecting it, which is why
    // Index() reads -1.
    s.Liste_QSO->selectionModel()->setCurrentIndex(s.Liste_QSO->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(s.Liste_QSO->Index(), -1);
    QTest::keyClick(s.Liste_QSO, Qt::Key_Space);
    EXPECT_TRUE(Offertes().empty());
    EXPECT_EQ(Numeros(Choisies()).back(), 2);
}

TEST_F(Choix_QSO, SortByCallOrdersOneCallsQSOsByStartTime)
{
    // The expected order 4, 3, 5, 2, 1 shows that calls compare without regard to case and then by
    // start time. The two 07:00 QSOs of F1AAA keep 3 before 5.
    Charger({Record_Test("05/02/21", "F1BBB", "09:00"), Record_Test("01/02/21", "f1aaa", "23:00"),
             Record_Test("02/02/21", "F1AAA", "07:00"), Record_Test("03/02/21", "EA1ZZ", "12:00"),
             Record_Test("04/02/21", "F1AAA", "07:00")});
    Liste_QSL_Preremplie() = false;
    Select_QSO &s = Fenetre<Select_QSO>();
    const auto avant = Offertes();
    s.Command1->click();
    EXPECT_EQ(Numeros(Offertes()), (std::vector<int>{4, 3, 5, 2, 1}));
    auto tries = Offertes();
    // Sorting both copies compares them as whole sets of lines, so sorting may reorder the lines
    // but not change them.
    std::sort(tries.begin(), tries.end());
    auto attendues = avant;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(tries, attendues) << "lines restored whole";
}

TEST_F(Choix_QSO, AQSLListFillsItAndClosingTheLabelWindowClosesIt)
{
    Charger(Records(3));
    Liste_QSL_Preremplie() = true;
    const std::vector<std::string> remise = {Ligne_Marques_QSL(principal->log.Ligne(1))};
    Fenetre<Select_QSO>().Ajouter_Lignes(remise);
    EXPECT_EQ(Offertes(), remise) << "no file read";
    // A second batch is appended even when it repeats a line that is already there.
    Fenetre<Select_QSO>().Ajouter_Lignes(remise);
    EXPECT_EQ(Offertes().size(), 2u) << "appended after the lines it holds";

    Fenetre<Select_QSO>().Select_All->click();
    Fenetre<Select_QSO>().Impression->click();
    ASSERT_TRUE(Fenetre_Chargee<Etiquettes>());
    EXPECT_TRUE(Fenetre<Etiquettes>().isVisible());
    EXPECT_EQ(Select_QSO::Lignes_Choisies().size(), 2u);
    // Closing the label window also closes the selection window and empties the static chosen
    // list, once deferred deletes have run.
    Fenetre<Etiquettes>().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre_Chargee<Etiquettes>());
    EXPECT_FALSE(Fenetre_Chargee<Select_QSO>());
    EXPECT_TRUE(Select_QSO::Lignes_Choisies().empty());
}
