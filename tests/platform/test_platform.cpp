#include "support/test_support.h"

#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/registre.h"

#include <QFile>

TEST(Colonnes, MidIsBoundsSafe)
{
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(Mid("ABCDEF", 7, 1), "");
    EXPECT_EQ(Mid("ABCDEF", 0, 2), "");
    EXPECT_EQ(Mid("ABC", 2), "BC");
    EXPECT_EQ(Car("AB", 3), '\0');
}

TEST(Colonnes, ValReadsTheLeadingNumber)
{
    const struct { const char *texte; double valeur; } cas[] = {
        {"10", 10}, {"  42abc", 42}, {"-1", -1}, {"3.5 Mhz", 3.5}, {"abc", 0}, {"", 0}, {"1e2", 100}, {".5", 0.5}};
    for (const auto &c : cas)
        EXPECT_DOUBLE_EQ(Val(c.texte), c.valeur) << c.texte;
    EXPECT_EQ(Val_Entier("99999999999"), INT_MAX);
}

TEST(Colonnes, CadreFillsAndCuts)
{
    EXPECT_EQ(Cadre("AB", 4), "AB  ");
    EXPECT_EQ(Cadre("ABCDEF", 4), "ABCD");
    EXPECT_EQ(Cadre_Droite("7", 5), "    7");
    EXPECT_EQ(Trim("  a b  "), "a b");
}

class Fichiers : public Test_Tervane {};

TEST_F(Fichiers, Windows1252RoundTripAndLineEnds)
{
    const QString texte = QString::fromUtf8("é œ €");
    const std::string octets = Depuis_QString(texte);
    EXPECT_EQ(octets, std::string("\xE9 \x9C \x80"));
    EXPECT_EQ(Vers_QString(octets), texte);
    EXPECT_TRUE(Representable_1252(texte));
    EXPECT_FALSE(Representable_1252(QString::fromUtf8("漢")));

    const QString f = Chemin(QStringLiteral("essai.txt"));
    ASSERT_TRUE(Ecrire_Lignes(f, {octets, "B"}));
    EXPECT_EQ(*Lire_Octets(f), octets + "\r\nB\r\n");
    ASSERT_TRUE(Ecrire_Octets(f, "A\nB\r\nC"));
    EXPECT_EQ(*Lire_Lignes(f), (Lignes{"A", "B", "C"}));
    ASSERT_TRUE(Ajouter_Ligne(f, "D"));
    EXPECT_EQ(*Lire_Octets(f), "A\nB\r\nCD\r\n");
    EXPECT_FALSE(Lire_Lignes(Chemin(QStringLiteral("absent.txt"))).has_value());
}

TEST_F(Fichiers, FailedRewriteLeavesTheOldFile)
{
    const QString dossier = Chemin(QStringLiteral("ro"));
    QDir().mkpath(dossier);
    const QString f = dossier + QStringLiteral("/log.txt");
    ASSERT_TRUE(Ecrire_Lignes(f, {"ancien"}));
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool ecrit = Ecrire_Lignes(f, {"nouveau"});
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (ecrit)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(*Lire_Lignes(f), (Lignes{"ancien"}));
}

class Registre : public Test_Tervane {};

TEST_F(Registre, RoundTripKeepsTrailingBlankOfSection)
{
    using namespace Base_Registre;
    EXPECT_EQ(Lire("Tervane", "Setup", "Indicatif Station", "FXXXX"), "FXXXX");
    Ecrire("Tervane", "Setup ", "Longitude", "2.31E");
    Ecrire("Tervane", "Setup", "Longitude", "autre");
    Ecrire("Tervane", "Setup F_P", "Heure UTC", Vrai);
    EXPECT_EQ(Lire("Tervane", "Setup ", "Longitude", "0.00E"), "2.31E");
    EXPECT_EQ(Lire("Tervane", "Setup", "Longitude", "0.00E"), "autre");
    EXPECT_TRUE(Lire_Booleen("Tervane", "Setup F_P", "Heure UTC", false));
    EXPECT_FALSE(Lire_Booleen("Tervane", "Setup F_P", "Separateur", false));
    Ecrire("Tervane", "Setup F_P", "Separateur", "oui");
    EXPECT_FALSE(Lire_Booleen("Tervane", "Setup F_P", "Separateur", true));
    Ecrire("Tervane", "Setup", "Texte", "a, b");
    EXPECT_EQ(Lire("Tervane", "Setup", "Texte", ""), "a, b");
    EXPECT_EQ(Lire("DDFM", "Setup", "Indicatif Station", "FXXXX"), "FXXXX");
}
