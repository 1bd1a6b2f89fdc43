#include "main_window/ddfm_log_test.h"

#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "main_window/ajout_prefixe.h"
#include "main_window/progression.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <QTest>

namespace {

// The station F6ABC with its prefix file, the window unloaded after each test.
class Ajout_Prefixes : public Log_Station
{
protected:
    void TearDown() override
    {
        Decharger<Ajout_Prefixe>();
        Log_Station::TearDown();
    }
};

std::string Octets(const QString &chemin)
{
    return Lire_Octets(chemin).value_or("<absent>");
}

} // namespace

TEST_F(Ajout_Prefixes, AddWindowRefusesThenAppendsTheExactLine)
{
    const std::string avant = "F      00000000000000000  France"; // last line without its end
    ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), avant));
    Ajout_Prefixe &w = Fenetre<Ajout_Prefixe>();
    w.show();
    const struct { const char *prefixe, *pays, *message; } refus[] = {
        {"", "Pays", "Entrez un prefixe"},
        {"ABCDEFG", "Pays", "6 caracteres maximum pour le prefixe"},
        {"ZZ9PQR", "", "Entrez un Pays"}};
    for (const auto &r : refus) {
        w.N_Prefixe->setText(QString::fromUtf8(r.prefixe));
        w.N_Pays->setText(QString::fromUtf8(r.pays));
        svc->messages.clear();
        QTest::mouseClick(w.Ajouter, Qt::LeftButton);
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QString::fromUtf8(r.message)}) << r.prefixe;
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant);

    svc->messages.clear();
    w.N_Prefixe->clear();
    w.N_Pays->clear();
    QTest::keyClicks(w.N_Prefixe, QStringLiteral("ZZ9PQR"));
    QTest::keyClicks(w.N_Pays, QStringLiteral("Île  test "));
    QTest::mouseClick(w.Ajouter, Qt::LeftButton);
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(Fenetre_Chargee<Ajout_Prefixe>());
    EXPECT_EQ(w.N_Prefixe->text(), QStringLiteral("ZZ9PQR"));
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant + "\r\nZZ9PQR 00000000000000000  \xCEle  test \r\n");
    EXPECT_EQ(Ligne_Du_Prefixe(*Lire_Lignes(Chemin_Fichier_Prefixe()), "ZZ9PQA"), 1);

    // While the prefix file is rebuilt, whose end rewrites the whole file, nothing is appended.
    G().MAJ_Prefixe_En_Cours = true;
    svc->messages.clear();
    const auto pendant = Octets(Chemin_Fichier_Prefixe());
    w.show();
    QTest::mouseClick(w.Ajouter, Qt::LeftButton);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral(" Mise a jour du fichier Prefixe en cours ")});
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), pendant);
    G().MAJ_Prefixe_En_Cours = false;

    // Typed in lower case, kept so: it matches no call sign.
    w.N_Prefixe->clear();
    QTest::keyClicks(w.N_Prefixe, QStringLiteral("qq"));
    QTest::mouseClick(w.Ajouter, Qt::LeftButton);
    const auto lignes = *Lire_Lignes(Chemin_Fichier_Prefixe());
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[2], "qq     00000000000000000  \xCEle  test ");
    EXPECT_EQ(Ligne_Du_Prefixe(lignes, "QQ1AA"), -1);
}

// A prefix line cut short by a full disk, its beginning not taken back: the operator is told what
// becomes of it, as the file's rule (the start's own test) reads it. A beginning that looks like a
// whole line (cut inside its country's name) is one: the next add ends it and goes after it. Any
// other is never ended: the next add, the disk freed, is refused with what the start will do, and
// the start does it.
TEST_F(Fenetre_Log, APrefixLineCutShortSaysWhatBecomesOfItAndNoWriteEndsABeginning)
{
    const std::string avant = "F      00000000000000000  France\r\n";
    const std::string ligne = "ZZ9PQR 00000000000000000  Zedland";
    const std::string autre = "ZZ8    00000000000000000  Autre";
    const struct {
        const char *quoi;
        std::size_t garde;
        const char *dit;
        bool ligne_entiere;
    } cas[] = {
        {"cut inside the flags", 12, "le demarrage retirera ce debut de ligne", false},
        {"cut inside the country's name", 29, "elle est gardee comme une ligne entiere", true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        Charger({});
        QFile::remove(Chemin_Fichier_Prefixe() + ".partiel");
        ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), avant));
        Ajout_Prefixe &a = Fenetre<Ajout_Prefixe>();
        a.show();
        a.N_Prefixe->setText(QStringLiteral("ZZ9PQR"));
        a.N_Pays->setText(QStringLiteral("Zedland"));
        const std::string coupe = ligne.substr(0, c.garde);
        const std::string laisse = avant + coupe;
        svc->messages.clear();
        {
            Limite_Taille_Fichier limite(laisse.size());
            Pannes_Ecriture::Echouer_Reprise_A(1);
            QTest::mouseClick(a.Ajouter, Qt::LeftButton);
            Pannes_Ecriture::Installer_Reprises(nullptr);
        }
        EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), laisse);
        std::vector<QString> textes = svc->Textes();
        ASSERT_EQ(textes.size(), 1u) << testing::PrintToString(textes);
        EXPECT_TRUE(textes[0].contains(QString::fromUtf8(c.dit))) << textes[0].toStdString();
        EXPECT_TRUE(textes[0].contains(QString::fromStdString(coupe)));

        // Another prefix, the disk freed.
        svc->messages.clear();
        a.N_Prefixe->setText(QStringLiteral("ZZ8"));
        a.N_Pays->setText(QStringLiteral("Autre"));
        QTest::mouseClick(a.Ajouter, Qt::LeftButton);
        textes = svc->Textes();
        if (c.ligne_entiere) {
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), laisse + "\r\n" + autre + "\r\n");
        } else {
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), laisse) << "a beginning is never ended";
            ASSERT_EQ(textes.size(), 1u) << testing::PrintToString(textes);
            EXPECT_TRUE(textes[0].contains(QString::fromStdString(coupe))) << textes[0].toStdString();
            EXPECT_TRUE(textes[0].contains(QStringLiteral("F6ABC_Prefixe.txt.partiel"))) << textes[0].toStdString();
        }
        Decharger<Ajout_Prefixe>();
        ASSERT_TRUE(Chargement_Log(QStringLiteral("F6ABC")));
        if (c.ligne_entiere) {
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), laisse + "\r\n" + autre + "\r\n");
        } else {
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant);
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe() + ".partiel"), coupe + "\r\n");
        }
    }
}

// The rebuild from the menu shows its notice until it ends, brought back to the front before QSOs
// 100 and 200.
TEST_F(Fenetre_Log, PrefixRebuildShowsProgressionUntilItEnds)
{
    Charger(std::vector<std::string>(250, Record_Test("01/01/21", "F6AAA")));
    w->Mnu_MAJ_Prefixe->trigger();
    ASSERT_EQ(Notice::Journal().size(), 3u);
    for (const auto &n : Notice::Journal())
        EXPECT_EQ(n.first, QStringLiteral("   Mise a jour des préfixes  en cours      d'actualisation"));
    EXPECT_FALSE(Fenetre_Chargee<Progression>());
}
