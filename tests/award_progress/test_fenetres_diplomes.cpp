/*
 * Tests the four award windows (DDFM and DPF, simple and five-band) and the rules window over a
 * log put straight into the main window's list model. The shared fixture template adds a log
 * loader, list and text helpers and a tab-order helper. On teardown it unloads every award window
 * and the rules window and clears the rules window's page hook, so nothing carries into the next
 * test. Each test fills the log, opens a window with Fenetre<...>(), runs the count through
 * Afficher, then checks the result list, verdict labels, notices, printed lines, saved files or
 * messages.
 */
#include "award_progress/fenetres_diplomes.h"
#include "award_progress/reglement.h"
#include "journal_diplomes.h"
#include "log/impression.h"
#include "main_window/ddfm_log_test.h"
#include "main_window/notices.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

using namespace journal_diplomes;

namespace {

// The award windows over a log, shown by the stand-in main window, or by the real one for the tests
// that open them from its menus or see its loading notice.
template <class Fenetre_Principale> class Diplomes_Log : public Fenetre_Principale
{
protected:
    // Unloading all five windows here lets any test open any mix of them. The page hook is cleared
    // because one test sets it to a lambda that captures a local vector, which would dangle once
    // that test ends.
    void TearDown() override
    {
        Decharger<DDFM_Simple>();
        Decharger<DPF_Simple>();
        Decharger<DDFM_5B>();
        Decharger<DPF_5B>();
        Decharger<Reglement>();
        Reglement::Afficheur_Page() = nullptr;
        Fenetre_Principale::TearDown();
    }
    // Puts these log lines (already numbered) into the main window's list.
    void Log(const Journal &j) { Principal()->Log().Modele().Remplacer(j.lignes); }
    static std::vector<std::string> Lignes(const Liste *l) { return l->modele()->Lignes(); }
    static QString Texte(const std::string &octets) { return Vers_QString(octets); }
    // The next widget that Tab can reach after this one.
    static QWidget *Suivant_Tab(QWidget *w)
    {
        // Walks the focus chain from the widget onward and stops when it comes back round. It
        // returns the first widget whose policy includes tab focus, or null when no other widget
        // has one.
        for (QWidget *n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
            if (n->focusPolicy() & Qt::TabFocus)
                return n;
        return nullptr;
    }
};

// Fixture for tests that drive only the windows themselves.
class Fenetres_Diplomes : public Diplomes_Log<Log_Test>
{
};

// Fixture for tests that reach the main window's menus through w or check the loading notice.
class Fenetres_Diplomes_DDFM : public Diplomes_Log<Fenetre_Log>
{
};

} // namespace

TEST_F(Fenetres_Diplomes_DDFM, DdfmSimpleCountsUnderTheNoticeAndPrintsTheCountShown)
{
    // Of these six QSOs, only the 2a one and the SSB one for 35 come out for 7.0 Mhz SSB. The FM
    // QSO, the 14 Mhz one, the "00" one and the one with state '2' drop out.
    Log(Journal()
            .Ajouter(Qso("35", "7.0 Mhz", '3', "FM", "12/12/19"))
            .Ajouter(Qso("35", "7.0 Mhz", '4', "SSB", "05/01/20"))
            .Ajouter(Qso("2a", "7.0 Mhz"))
            .Ajouter(Qso("00", "7.0 Mhz"))
            .Ajouter(Qso("29", "7.0 Mhz", '2'))
            .Ajouter(Qso("22", "14 Mhz")));
    DDFM_Simple &f = Fenetre<DDFM_Simple>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Diplôme DDFM simple"));
    // The band box has 17 entries with 1.8 Mhz first, and the mode box has two with SSB first.
    // Print stays disabled until a count is shown, and Label1 holds a single blank.
    ASSERT_EQ(f.Bande_E->count(), 17);
    EXPECT_EQ(f.Bande_E->Texte(), QStringLiteral("1.8 Mhz"));
    EXPECT_EQ(f.Mode_E->Texte(), QStringLiteral("SSB"));
    EXPECT_EQ(f.Mode_E->count(), 2);
    EXPECT_FALSE(f.Imprimer->isEnabled());
    EXPECT_EQ(f.Label1->text(), QStringLiteral(" "));
    EXPECT_EQ(f.Label3->text(), Entete_Departements());
    // Tab goes from button to button before it reaches the list.
    EXPECT_EQ(Suivant_Tab(f.Imprimer), f.Enregistrer);
    EXPECT_EQ(Suivant_Tab(f.Enregistrer), f.Liste_Prefixes);

    // Index 2 is 7.0 Mhz. The notice journal is cleared first, so the count's notice is the only
    // entry seen.
    f.Bande_E->Selectionner(2);
    Notice::Journal().clear();
    QTest::mouseClick(f.Afficher, Qt::LeftButton);
    ASSERT_EQ(Notice::Journal().size(), 1u);
    EXPECT_EQ(Notice::Journal()[0], std::make_pair(QStringLiteral("diplôme DDFM simple"), QStringLiteral("de F6ABC")));
    EXPECT_FALSE(Fenetre_Chargee<Chargement>()) << "the notice is closed once the count is done";
    EXPECT_EQ(Lignes(f.Liste_Prefixes), (std::vector<std::string>{" 2a " + Qso("2a", "7.0 Mhz"),
                                                                    " 35 " + Qso("35", "7.0 Mhz", '4', "SSB", "05/01/20")}));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Vous ne pouvez pas encore obtenir le diplôme DDFM simple 7.0 Mhz SSB"));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Il vous manque  94 département(s) confirmé(s)"));
    EXPECT_TRUE(f.Imprimer->isEnabled());

    // The band changed after the count: the printout still names the band counted.
    f.Bande_E->Selectionner(4);
    QTest::mouseClick(f.Imprimer, Qt::LeftButton);
    ASSERT_EQ(imp->documents.size(), 1u);
    // The printout holds a title line with the band and mode of the count and the print date, then
    // the header and each result line cut to 87 characters by Left. The two verdict lines follow,
    // each with one leading blank, and then the footer, with empty lines between the blocks.
    const std::vector<QString> attendu = {
        QStringLiteral("               F6ABC   Liste des départements confirmés du DDFM simple 7.0 Mhz SSB le 09/07/2021"),
        QString(),
        Texte(Entete_Impression_Departements),
        QString(),
        Texte(Left(" 2a " + Qso("2a", "7.0 Mhz"), 87)),
        Texte(Left(" 35 " + Qso("35", "7.0 Mhz", '4', "SSB", "05/01/20"), 87)),
        QString(),
        QStringLiteral(" Vous ne pouvez pas encore obtenir le diplôme DDFM simple 7.0 Mhz SSB"),
        QStringLiteral(" Il vous manque  94 département(s) confirmé(s)"),
        QString(),
        Texte(Ligne_Pied_Page())};
    EXPECT_EQ(imp->documents[0], attendu);
    // The first line call must set the 9-point bold face checked here.
    const auto polices = imp->Appels(Appel_Imprimante::Sorte::Ligne);
    ASSERT_FALSE(polices.empty());
    EXPECT_EQ(polices[0].police, QStringLiteral("Courier New"));
    EXPECT_EQ(polices[0].taille, 9);
    EXPECT_TRUE(polices[0].gras);

    // Cancel in the printer dialog: nothing printed, no message.
    imp->annuler = true;
    QTest::mouseClick(f.Imprimer, Qt::LeftButton);
    // The document count stays at one after the cancel.
    EXPECT_EQ(imp->documents.size(), 1u);
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Fenetres_Diplomes, DdfmSimpleSavesTheCountShownUnderItsBandAndMode)
{
    // Both QSOs are on 7.0 Mhz CW, so they are listed only when band index 2 and mode index 1 are
    // counted.
    Log(Journal().Ajouter(Qso("35", "7.0 Mhz", '3', "CW")).Ajouter(Qso("29", "7.0 Mhz", '3', "CW")));
    DDFM_Simple &f = Fenetre<DDFM_Simple>();
    QTest::mouseClick(f.Enregistrer, Qt::LeftButton);
    // Saving before any count is refused with one message, and no DDFM file appears in the folder.
    EXPECT_EQ(svc->Textes(), (std::vector<QString>{QStringLiteral("Rien a enregistrer : cliquez d'abord sur Afficher")}));
    EXPECT_TRUE(QDir(Dossier()).entryList({QStringLiteral("*_DDFM_*")}).isEmpty());

    f.Bande_E->Selectionner(2);
    f.Mode_E->Selectionner(1);
    f.Afficher_Click();
    f.Bande_E->Selectionner(4);
    f.Mode_E->Selectionner(0);
    // The selectors change between the count and the save. The file is still named after the
    // counted band and mode, and its lines come ordered by key, 29 before 35.
    f.Enregistrer_Click();
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_DDFM_7.0 Mhz_CW.log"))),
              (std::vector<std::string>{" 29 " + Qso("29", "7.0 Mhz", '3', "CW"), " 35 " + Qso("35", "7.0 Mhz", '3', "CW")}));
    // The last byte is a newline, so the final line is terminated.
    EXPECT_EQ(*Lire_Octets(Chemin(QStringLiteral("F6ABC_DDFM_7.0 Mhz_CW.log"))).value().rbegin(), '\n');
    EXPECT_FALSE(Fichier_Existe(Chemin(QStringLiteral("F6ABC_DDFM_14 Mhz_SSB.log"))));
    // The successful save gives exactly one message.
    EXPECT_EQ(svc->messages.size(), 1u);

    // A file that cannot be written is told, never taken for saved.
    ASSERT_TRUE(QDir(Dossier()).mkdir(QStringLiteral("F6ABC_DDFM_14 Mhz_SSB.log")));
    f.Afficher_Click();
    f.Enregistrer_Click();
    EXPECT_EQ(svc->Textes().back(),
              QStringLiteral("Erreur d'ecriture du fichier F6ABC_DDFM_14 Mhz_SSB.log, il n'a pas ete enregistre"));

    // A count with nothing to print says so.
    f.Afficher_Click();
    f.Imprimer_Click();
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Rien a imprimer"));
    EXPECT_TRUE(imp->documents.empty());
}

TEST_F(Fenetres_Diplomes_DDFM, DpfSimpleListsProvincesAndPrintsAHeaderThatLinesUp)
{
    // Only the 67 QSO is listed for the default HF PHONIE count. Its key column is the province
    // name padded to a fixed width.
    Log(Journal().Ajouter(Qso("67", "14 Mhz")).Ajouter(Qso("68", "24 Mhz")).Ajouter(Qso("49", "50 Mhz")));
    DPF_Simple &f = Fenetre<DPF_Simple>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Diplôme DPF Simple"));
    EXPECT_EQ(f.Bande_E->Texte(), QStringLiteral("HF"));
    EXPECT_EQ(f.Mode_E->Texte(), QStringLiteral("PHONIE"));
    Notice::Journal().clear();
    f.Afficher_Click();
    EXPECT_EQ(Notice::Journal().at(0).first, QStringLiteral("diplôme DPF simple"));
    EXPECT_EQ(Lignes(f.Liste_Prefixes), (std::vector<std::string>{" Alsace                 " + Qso("67", "14 Mhz")}));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Il vous manque  21 provinces(s) confirmée(s)"));

    f.Imprimer_Click();
    ASSERT_EQ(imp->documents.size(), 1u);
    const auto &d = imp->documents[0];
    EXPECT_EQ(d[0], QStringLiteral("            F6ABC   Liste des provinces confirmés du DPF simple HF PHONIE le 09/07/2021"));
    // Each column name stands over its field.
    const QString entete = d[2], ligne = d[4];
    for (const char *nom : {"Date", "Indicatif", "Debut", "Dpt", "Locator", "Bande", "Mode"}) {
        const int c = entete.indexOf(QLatin1String(nom));
        // The value must be greater than zero: this rejects a name that is missing (-1) and keeps
        // c - 1 a valid index below.
        ASSERT_GT(c, 0) << nom;
        EXPECT_NE(ligne.at(c), QLatin1Char(' ')) << nom;
        EXPECT_EQ(ligne.at(c - 1), QLatin1Char(' ')) << nom;
    }
    EXPECT_EQ(d[4].size(), 87);
}

TEST_F(Fenetres_Diplomes_DDFM, FiveBandWindowsListBandAfterBandAndNeverKeepAStaleVerdict)
{
    // The five-band windows have an editable band box with three groups and no mode box, and their
    // count raises no loading notice.
    Log(Journal().Ajouter(Qso("35", "7.0 Mhz")).Ajouter(Qso("35", "14 Mhz")).Ajouter(Qso("67", "144 Mhz")));
    DDFM_5B &f = Fenetre<DDFM_5B>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("DDFM 5 bandes"));
    EXPECT_TRUE(f.Bande_E->isEditable());
    EXPECT_EQ(f.Bande_E->count(), 3);
    EXPECT_EQ(f.Mode_E, nullptr);
    Notice::Journal().clear();
    f.Afficher_Click();
    EXPECT_TRUE(Notice::Journal().empty());
    // Lines come band after band, each band's lines followed by an empty separator string. The 144
    // Mhz QSO is not in the default group.
    EXPECT_EQ(Lignes(f.Liste_Dpt),
              (std::vector<std::string>{" 35 " + Qso("35", "7.0 Mhz"), "", " 35 " + Qso("35", "14 Mhz"), ""}));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Il vous manque  298 département(s) confirmé(s) et 3 bande(s)"));

    // A typed group without thresholds: its rows are listed, no verdict of another count stays.
    f.Bande_E->Texte(QStringLiteral("hf"));
    f.Afficher_Click();
    EXPECT_EQ(Lignes(f.Liste_Dpt), (std::vector<std::string>{" 67 " + Qso("67", "144 Mhz"), ""}));
    EXPECT_EQ(f.Label1->text(), QStringLiteral(" "));
    EXPECT_EQ(f.Label4->text(), QString());
    EXPECT_TRUE(f.Imprimer->isEnabled());
    f.Imprimer_Click();
    ASSERT_EQ(imp->documents.size(), 1u);
    // The title uses the typed group text exactly as entered.
    EXPECT_EQ(imp->documents[0][0],
              QStringLiteral("             F6ABC   Liste des départements confirmés du DDFM 5 bandes hf le 09/07/2021"));
    EXPECT_EQ(imp->documents[0][5], QString()) << "the separator prints as an empty line";
    // The list scrolls to the end of its lines even when the last one is a separator.
    f.show();
    QTest::qWait(20);
    EXPECT_GT(f.Liste_Dpt->horizontalScrollBar()->maximum(), 0);

    // The DPF five-band window reads the same log, where the key 35 prints as Bretagne, and its
    // verdict counts 2 provinces.
    DPF_5B &p = Fenetre<DPF_5B>();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Diplôme DPF 5 bandes"));
    p.Afficher_Click();
    EXPECT_EQ(Lignes(p.Liste_Dpt), (std::vector<std::string>{" Bretagne              " + Qso("35", "7.0 Mhz"), "",
                                                              " Bretagne              " + Qso("35", "14 Mhz"), ""}));
    EXPECT_EQ(p.Label1->text(), QStringLiteral("Avec  2 provinces confirmées vous ne pouvez pas encore obtenir le "
                                               "diplôme DPF 5 bandes HF"));
}

// Printed on A4 at their size, the four award printouts keep every word inside the page's
// printable width; the footer stands whole on one line after its blanks.
TEST_F(Fenetres_Diplomes, PrintoutsStayInsideThePrintableWidth)
{
    Log(Journal().Ajouter(Qso("35", "7.0 Mhz")).Ajouter(Qso("67", "14 Mhz")));
    // Only the DDFM simple window needs its band set; the others count their default selection.
    Fenetre<DDFM_Simple>().Bande_E->Selectionner(2); // 7.0 Mhz
    const std::pair<const char *, Fenetre_Diplome *> cas[] = {{"DDFM simple", &Fenetre<DDFM_Simple>()},
                                                              {"DPF simple", &Fenetre<DPF_Simple>()},
                                                              {"DDFM 5 bandes", &Fenetre<DDFM_5B>()},
                                                              {"DPF 5 bandes", &Fenetre<DPF_5B>()}};
    // The footer is split on blanks with empty parts dropped, so it compares word for word with
    // the words read back from the PDF.
    const QStringList pied = Texte(Ligne_Pied_Page()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A4 is 210 mm wide, and the printable width lies between the two page margins.
    constexpr double gauche = Imprimante::Marge_Page_mm, droite = 210 - Imprimante::Marge_Page_mm;
    // A fixed-pitch face advances 0.6 em. At 9 points that gives 0.6 × 9 × 25.4 / 72 = 1.905 mm
    // per character.
    constexpr double caractere = 0.6 * 9 * 25.4 / 72; // Courier New at 9 points, in millimetres
    // Tolerance in millimetres allowed on each word's coordinates.
    constexpr double jeu = 0.2;
    // Each print goes to this path and is read back as positioned words by Mots_Pdf.
    imp->pdf = Chemin(QStringLiteral("diplome.pdf"));
    for (const auto &[nom, f] : cas) {
        SCOPED_TRACE(nom);
        // click() runs the count through the button's signal rather than calling the slot
        // directly.
        f->Afficher->click();
        f->Imprimer_Click();
        const std::vector<Mot_Pdf> mots = Mots_Pdf(imp->pdf);
        // There must be more words than the footer, so the footer slice taken below starts inside
        // the list.
        ASSERT_GT(mots.size(), pied.size());
        for (const Mot_Pdf &m : mots) {
            EXPECT_GE(m.x0, gauche - jeu) << m.texte.toStdString();
            EXPECT_LE(m.x1, droite + jeu) << m.texte.toStdString();
        }
        // The footer's words are the last ones printed, all of them, in order.
        QStringList fin;
        for (auto m = mots.end() - pied.size(); m != mots.end(); ++m)
            fin << m->texte;
        EXPECT_EQ(fin, pied);
        // The footer's first word starts 37 characters past the left margin, about 37 × 1.905 ≈
        // 70.5 mm. Its first and last words share one baseline within the tolerance.
        EXPECT_NEAR((mots.end() - pied.size())->x0, gauche + 37 * caractere, jeu);
        EXPECT_NEAR((mots.end() - pied.size())->y0, (mots.end() - 1)->y0, jeu) << "one line";
    }
}

// Return on the focused "Afficher" counts, as a click does: the keyboard alone shows the count.
TEST_F(Fenetres_Diplomes, ReturnOnTheFocusedAfficherCounts)
{
    Log(Journal().Ajouter(Qso("35", "7.0 Mhz")));
    // Each window is shown and made active so the key event reaches the focused button. Print is
    // disabled before the key, so its enabling proves the count ran.
    for (Fenetre_Diplome *f : std::initializer_list<Fenetre_Diplome *>{&Fenetre<DDFM_Simple>(), &Fenetre<DPF_Simple>(),
                                                                       &Fenetre<DDFM_5B>(), &Fenetre<DPF_5B>()}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        f->show();
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->Afficher->setFocus();
        ASSERT_FALSE(f->Imprimer->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(f->Imprimer->isEnabled()) << "the count was shown";
        f->hide();
    }
}

// Each award window's heading stands over the columns of its result lines: the key (département
// or province), then the record's fields from the line column that holds the record's first one.
TEST_F(Fenetres_Diplomes, HeadingsStandOverTheColumnsOfTheResultLines)
{
    // Builds the expected heading words at their line columns. For the DDFM windows the key "Dpt"
    // is at 2 and the record starts at 5, putting Indicatif at 15 and Mode at 64. The DPF windows'
    // record starts at 25 for the simple one and 24 for the five-band one. Prénom, at r + 110,
    // exists only in the DDFM windows.
    const auto colonnes = [](Mot_Entete cle, int r, bool prenom) {
        std::vector<Mot_Entete> m = {cle,
                                     {"Date", r},
                                     {"Indicatif", r + 10},
                                     {"Debut", r + 22},
                                     {"Fin", r + 29},
                                     {"Dpt", r + 36},
                                     {"Locator", r + 41},
                                     {"Bande", r + 49},
                                     {"Mode", r + 59},
                                     {"RstE", r + 68},
                                     {"RstR", r + 78},
                                     {"QTH ou N° activation", r + 88}};
        if (prenom)
            m.push_back({"Prénom", r + 110});
        return m;
    };
    Verifier_Entete(Fenetre<DDFM_Simple>().Label3, Fenetre<DDFM_Simple>().Liste_Prefixes,
                    colonnes({"Dpt", 2, true}, 5, true));
    Verifier_Entete(Fenetre<DDFM_5B>().Label3, Fenetre<DDFM_5B>().Liste_Dpt, colonnes({"Dpt", 2, true}, 5, true));
    Verifier_Entete(Fenetre<DPF_Simple>().Label3, Fenetre<DPF_Simple>().Liste_Prefixes,
                    colonnes({"Provinces", 2}, 25, false));
    Verifier_Entete(Fenetre<DPF_5B>().Label3, Fenetre<DPF_5B>().Liste_Dpt, colonnes({"Provinces", 2}, 24, false));
}

// The band box of every award window is drawn in the face of the five-band windows' one.
TEST_F(Fenetres_Diplomes, BandBoxesShareOneFace)
{
    // QFontInfo gives the face actually resolved, not only the one requested, so the check fails
    // if the face falls back.
    const QString face = QFontInfo(Fenetre<DDFM_5B>().Bande_E->font()).family();
    EXPECT_EQ(face, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(Fenetre<DPF_5B>().Bande_E->font()).family(), face);
    for (Fenetre_Diplome *f : std::initializer_list<Fenetre_Diplome *>{&Fenetre<DDFM_Simple>(), &Fenetre<DPF_Simple>()}) {
        EXPECT_EQ(QFontInfo(f->Bande_E->font()).family(), face) << f->windowTitle().toStdString();
        EXPECT_EQ(QFontInfo(f->Mode_E->font()).family(), face) << f->windowTitle().toStdString();
    }
}

TEST_F(Fenetres_Diplomes_DDFM, MenusOpenTheWindowsAndTheRulesWindowTakesTheOtherPage)
{
    std::vector<std::pair<QString, QUrl>> pages;
    // The hook records each window title and address in place of opening a page.
    Reglement::Afficheur_Page() = [&](Reglement &r, const QUrl &u) { pages.emplace_back(r.windowTitle(), u); };

    w->Mnu_DDFM->trigger();
    w->Mnu_DDFM_5B->trigger();
    w->Mnu_DPF_Simple->trigger();
    w->Mnu_DPF_5B->trigger();
    EXPECT_TRUE(Fenetre<DDFM_Simple>().isVisible());
    EXPECT_TRUE(Fenetre<DDFM_5B>().isVisible());
    EXPECT_TRUE(Fenetre<DPF_Simple>().isVisible());
    EXPECT_TRUE(Fenetre<DPF_5B>().isVisible());

    w->Mnu_Reglement_DDFM->trigger();
    // The DDFM rules menu loads one rules window and sets the global web address.
    Reglement *r = &Fenetre<Reglement>();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Reglement du Diplôme des Départements Français de Métropole"));
    EXPECT_EQ(G().Adresse_Web, QStringLiteral("https://www.r-e-f.org/index.php?Itemid=294"));
    w->Mnu_Reglement_DPF->trigger();
    // The DPF menu reuses the same window and changes its title and page.
    EXPECT_EQ(&Fenetre<Reglement>(), r) << "one window";
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Reglement du Diplôme des Provinces Françaises"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].second, QUrl(QStringLiteral("https://www.r-e-f.org/index.php?Itemid=294")));
    EXPECT_EQ(pages[1].second, QUrl(QStringLiteral("https://ddfm.r-e-f.org/dpf/dpf.html")));
    EXPECT_TRUE(r->isVisible());

    r->close();
    // Processing pending deferred deletions lets a deletion posted by the close take effect before
    // the loaded check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre_Chargee<Reglement>());
    w->Mnu_Reglement_DDFM->trigger();
    ASSERT_EQ(pages.size(), 3u);
    // Only the scheme and path of the reopened page are compared.
    EXPECT_EQ(pages[2].second.path(), QStringLiteral("/index.php"));
    EXPECT_EQ(pages[2].second.scheme(), QStringLiteral("https"));
}

