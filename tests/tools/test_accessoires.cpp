#include "support/test_support.h"

#include "platform/hotes_web.h"
#include "platform/widgets/environnement.h"
#include "tools/accessoires.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cstdlib>
#include <unistd.h>

namespace {

class Accessoires : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Ligne_Cluster_Selection().clear();
        Fenetre_Web::Afficheur_Page() = [this](Fenetre_Web &, const QUrl &u) { pages.push_back(u); };
    }
    void TearDown() override
    {
        Decharger<Memoire_CL>();
        Decharger<Fiche_Web_Indicatif>();
        Decharger<Mise_a_Jour>();
        Fenetre_Web::Afficheur_Page() = nullptr;
        Ligne_Cluster_Selection().clear();
        Test_Tervane::TearDown();
    }
    std::vector<QUrl> pages;
};

} // namespace

TEST(Adresses_Web, CallSignPageIsBuiltFromTheLineAndEncoded)
{
    // The call sign stands in characters 16 to 27.
    const struct {
        std::string ligne;
        const char *chemin;
    } cas[] = {
        {"", "/db/"},
        {"DX de F6XYZ:   F6ABC        144", "/db/f6abc"},
        {"DX de F6XYZ:      f6abc     144", "/db/f6abc"},
        {"DX de F6XYZ:   F6ABC/P      144", "/db/f6abc"},
        {"DX de F6XYZ:   /P           144", "/db/"},
        {"DX de F6XYZ:   A?B#C D%E    144", "/db/a%3Fb%23c%20d%25e"},
        {"DX de F6XYZ:   F6ABC", "/db/f6abc"},
    };
    for (const auto &c : cas) {
        const QUrl u = Adresse_Fiche_Indicatif(c.ligne);
        EXPECT_EQ(u.scheme(), QStringLiteral("https"));
        EXPECT_EQ(u.host(), Hote_Base_Indicatifs);
        EXPECT_EQ(u.path(QUrl::FullyEncoded), QString::fromLatin1(c.chemin)) << c.ligne;
        EXPECT_FALSE(u.hasQuery() || u.hasFragment()) << c.ligne;
    }
    EXPECT_EQ(Adresse_Mise_A_Jour().toString(),
              QStringLiteral("https://") + Hote_Produit + QStringLiteral("/Orbel_Tervane/Orbel_Tervane.htm"));
}

TEST_F(Accessoires, MemoryPicksDeletesAndHides)
{
    Memoire_CL &m = Fenetre<Memoire_CL>();
    m.Montrer();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Memoire Cluster"));
    m.Efface_CL->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Selectionnez une ligne a effacer")});

    m.Mem_Cluster->modele()->Remplacer({"DX de F6XYZ:   F6ABC/P      144300.0", "DX de F6XYZ:   DL1ABC       50100.0"});
    m.Mem_Cluster->Selectionner(0);
    EXPECT_EQ(Ligne_Cluster_Selection(), "DX de F6XYZ:   F6ABC/P      144300.0");
    m.Efface_CL->click();
    EXPECT_EQ(m.Mem_Cluster->Nombre(), 1);
    EXPECT_EQ(Ligne_Cluster_Selection(), "DX de F6XYZ:   F6ABC/P      144300.0") << "deleting keeps the pick";
    // Nothing is selected after a deletion: a second "Effacer" asks, the line that slid up stays.
    EXPECT_EQ(m.Mem_Cluster->Index(), -1);
    svc->messages.clear();
    m.Efface_CL->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Selectionnez une ligne a effacer")});
    EXPECT_EQ(m.Mem_Cluster->Nombre(), 1);

    m.Retour_CL->click();
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(Fenetre_Chargee<Memoire_CL>());

    // The look-up opens the page of the line picked last, even deleted since.
    Fiche_Web_Indicatif &f = Fenetre<Fiche_Web_Indicatif>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].path(), QStringLiteral("/db/f6abc"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Site ( https://") + Hote_Base_Indicatifs + QStringLiteral(" )"));

    Fenetre<Mise_a_Jour>();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1], Adresse_Mise_A_Jour());
}

namespace {

// In a process of its own: the web views' sandbox switched as the program switches it when it
// starts, the switch that every test sets taken away first; then a real web view shows a page.
// Ends with status 0 once the page is shown; Chromium ends the process first where its sandbox
// cannot run.
[[noreturn]] void Montrer_Une_Page_Web()
{
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    Preparer_Bac_A_Sable_Web();
    QWebEngineView vue;
    bool montree = false;
    QEventLoop boucle;
    QObject::connect(&vue, &QWebEngineView::loadFinished, [&](bool ok) {
        montree = ok;
        boucle.quit();
    });
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    vue.setHtml(QStringLiteral("<title>Tervane</title>"));
    vue.show();
    boucle.exec();
    std::_Exit(montree && vue.title() == QStringLiteral("Tervane") ? 0 : 2);
}

} // namespace

// The program's own switch of the web views' sandbox, which cannot run for root: run by root (as
// the tests are here), a web view shows its page instead of ending the program; run by another
// user, the switch leaves the sandbox on.
TEST(Bac_A_Sable_Web, TheProgramsOwnSwitchLetsTheWebViewsRunForRootOnly)
{
    if (::geteuid() != 0) {
        const QByteArray avant = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        Preparer_Bac_A_Sable_Web();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", avant);
        return;
    }
    // The page is shown in a fresh process, where the web engine has not started yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Montrer_Une_Page_Web(), testing::ExitedWithCode(0), "");
}
