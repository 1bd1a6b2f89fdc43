// A log or prefix file whose last append was cut short by a stop of the machine.
#include "main_window/support_demarrage.h"

#include "log/fin_coupee.h"
#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"

namespace {
std::string Fichier(const std::vector<std::string> &lignes, std::string_view fin = {})
{
    std::string s;
    for (const auto &l : lignes)
        s += l + "\r\n";
    s += fin;
    return s;
}
} // namespace

class Fin_Coupee : public Test_Fenetre_Principale {};

TEST_F(Fin_Coupee, RecordCoupeRetireDuLogGardeACoteEtSignaleUneFois)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", records);
    const std::string coupe = Record_Test("03/02/21", "F3CCC").substr(0, 110);
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier(records, coupe)));
    {
        DDFM w;
        w.Form_Load();
        ASSERT_EQ(w.Liste_QSO->Nombre(), 2);
        EXPECT_EQ(Nombre_QSO(), 2);
        EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 3"));
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Fichier(records));
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")), coupe + "\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le dernier QSO saisi avant l'interruption")));
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("F4ABC.log.partiel")));

    // The next start finds a sound log and says nothing; a later cut is added to the side file.
    svc->messages.clear();
    {
        DDFM w;
        w.Form_Load();
        EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
    }
    EXPECT_TRUE(svc->messages.empty());
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier(records, "03/02/21  F5")));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")), coupe + "\r\n03/02/21  F5\r\n");
}

TEST_F(Fin_Coupee, RecordEntierSansFinDeLigneGardeEtComplete)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", {records[0]});
    for (const std::string fin : {records[1], records[1] + "\r"}) {
        ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier({records[0]}, fin)));
        DDFM w;
        w.Form_Load();
        ASSERT_EQ(w.Liste_QSO->Nombre(), 2);
        EXPECT_EQ(w.Liste_QSO->Ligne(1), Ligne_Liste(2, records[1]));
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Fichier(records));
    }
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_FALSE(Fichier_Existe(Chemin("F4ABC.log.partiel")));
}

TEST_F(Fin_Coupee, LignePrefixeCoupeeRetireeLigneEntiereCompletee)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA")});
    const std::string prefixe = Chemin("F4ABC_Prefixe.txt").toStdString();
    const std::string avant = *Lire_Octets(Chemin("F4ABC_Prefixe.txt"));
    ASSERT_TRUE(avant.ends_with("\r\n"));
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC_Prefixe.txt"), avant + "ZZ9    000000000"));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt")), avant);
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt.partiel")), std::string("ZZ9    000000000\r\n"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le dernier préfixe ajouté")));

    svc->messages.clear();
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC_Prefixe.txt"), avant + "ZZ9    00000000000000000  Zedland"));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt")), avant + "ZZ9    00000000000000000  Zedland\r\n");
    EXPECT_TRUE(svc->messages.empty());
}

TEST(Lignes_Entieres, RecordsEtPrefixes)
{
    const std::string r = Record_Test("01/02/21", "F1AAA");
    EXPECT_TRUE(Record_Entier(r));
    EXPECT_FALSE(Record_Entier(r.substr(0, 198)));
    EXPECT_FALSE(Record_Entier(r.substr(0, 198) + " "));
    EXPECT_FALSE(Record_Entier(""));
    EXPECT_TRUE(Ligne_Prefixe_Entiere("F      00000000000000000  France"));
    EXPECT_TRUE(Ligne_Prefixe_Entiere("TK5    01000000000000000  Corse"));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      00000000000000000  "));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      0000000000000"));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      0000000000000000x  France"));
}
