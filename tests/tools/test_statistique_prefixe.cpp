/*
 * Tests the window that lists the prefixes the station has worked on the band chosen in its combo.
 * Each test starts from a prefix file written in SetUp. Each line of that file holds a prefix
 * framed to 7 columns, 17 band flag characters and a country. The tests check the sort order, the
 * cut to five characters, the skipping of bad lines, and the messages shown when a rebuild is
 * running or the file is missing.
 */
#include "support/test_support.h"

#include "log/globales.h"
#include "log/prefixe.h"
#include "platform/colonnes.h"
#include "tools/statistique_prefixe.h"

#include <QTest>

namespace {

class Statistiques_Prefixes : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4ABC");
        // Flag column n belongs to combo entry n. So "00100000000000000" marks TK as worked only
        // on entry 2, the 7.0 Mhz band selected when the window opens.
        auto ligne = [](const char *p, const char *drapeaux, const char *pays) {
            return Cadre(p, 7) + drapeaux + "  " + pays;
        };
        //                                        1.8 ...7.0 ... 144 ... 24G
        Ecrire_Fichier_Test(Chemin_Fichier_Prefixe(),
                            {ligne("TK", "00100000000000000", " Corse "),
                             ligne("F", "00200000003000000", "France"),
                             ligne("ZZ9PQR", "00400000001000001", "Six"),
                             ligne("EA8", "00000000004000000", "Canaries"),
                             "FG     0030",                                  // short
                             ligne("FH", "00X00000000000000", "Garbage"),
                             ligne("VK9X", "10000000000000000", "Christmas")});
    }
    void TearDown() override
    {
        Decharger<Statistique_Prefixe>();
        Test_Tervane::TearDown();
    }
    static std::vector<std::string> Lignes(const Statistique_Prefixe &w)
    {
        return w.Liste_Prefixes->modele()->Lignes();
    }
};

} // namespace

TEST_F(Statistiques_Prefixes, ListsTheWorkedPrefixesOfTheChosenBandSorted)
{
    Statistique_Prefixe &w = Fenetre<Statistique_Prefixe>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Statistiques Préfixes"));
    ASSERT_EQ(w.Bande_E->count(), 17);
    EXPECT_EQ(w.Bande_E->Texte(), QStringLiteral("7.0 Mhz"));
    // ZZ9PQR is shown as ZZ9PQ and " Corse " loses its spaces. FH, whose flag on this band is X,
    // and the short FG line give no row.
    EXPECT_EQ(Lignes(w), (std::vector<std::string>{"  F     France", "  TK    Corse", "  ZZ9PQ Six"}));
    EXPECT_TRUE(svc->messages.empty());

    const struct { int bande; std::vector<std::string> lignes; } cas[] = {
        {10, {"  EA8   Canaries", "  F     France", "  ZZ9PQ Six"}},
        {0, {"  VK9X  Christmas"}},
        {16, {"  ZZ9PQ Six"}},
        {5, {}}};
    for (const auto &c : cas) {
        w.Bande_E->Selectionner(c.bande);
        EXPECT_EQ(Lignes(w), c.lignes) << c.bande;
    }
}

TEST_F(Statistiques_Prefixes, WarnsWhenARebuildRunsAndCopesWithoutFile)
{
    G().MAJ_Prefixe_En_Cours = true;
    Statistique_Prefixe &w = Fenetre<Statistique_Prefixe>();
    EXPECT_EQ(Lignes(w).size(), 3u) << "the list first, then the message";
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral(" Mise a jour du fichier Prefixe en cours ")});
    w.Bande_E->Selectionner(10);
    // Changing the band rebuilds the list but does not repeat the rebuild-in-progress message.
    EXPECT_EQ(svc->messages.size(), 1u);

    QFile::remove(Chemin_Fichier_Prefixe());
    w.Bande_E->Selectionner(2);
    EXPECT_TRUE(Lignes(w).empty());
    // The message names the file from the station's callsign set in SetUp.
    EXPECT_EQ(svc->messages.back().texte, QStringLiteral("Fichier F4ABC_Prefixe.txt absent"));
}
