// The award list windows, the QSOs of one award, and the one-QSO export window.
#include "awards/activites.h"
#include "awards/ajout_activite.h"
#include "awards/exporter_qso.h"
#include "awards/statistique_dfcf.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "support/log_test.h"
#include "support/reglages_test.h"

#include <QDir>
#include <QTest>

using namespace Reglages;

namespace {

// Every test starts from reset globals and a station section created for the station callsign. The
// award store then holds its default list: QSO, DFCF, DMF, DIFI, DIFM.
class Activites : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4ABC");
        Creer_Section_Station(QStringLiteral("F4ABC"), QStringLiteral("JN18EU"));
    }
    // Reads the whole stored award list; QSO is its first entry in every test here.
    QStringList Store() const { return Lire_Activites(-1, QStringLiteral("?")); }
    // Returns the combo's item texts in order.
    static QStringList Entrees(const Combo *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
};

// Builds one log record from the given fields, with the QSL state as a one-character string and
// fixed remarks "Nom".
std::string Record(const std::string &qth, const std::string &bande, const std::string &activite, char etat = '1',
                   const std::string &date = "09/07/21", const std::string &indicatif = "F5XYZ")
{
    Champs_QSO c;
    c.date = date;
    c.indicatif = indicatif;
    c.bande = bande;
    c.qth = qth;
    c.activite = activite;
    c.etat_qsl = std::string(1, etat);
    c.remarques = "Nom";
    return Construire_Enregistrement(c);
}

} // namespace

TEST_F(Activites, AddingAnAwardStoresItInCapitalsAndRewritesTheFile)
{
    Principal_Test w;
    Ecrire_Reglage_Station(Cle::Activite, QStringLiteral("2"));
    auto &f = Fenetre<Ajout_Activite>();
    f.Montrer();
    // The list of existing awards shown to the operator leaves out QSO.
    EXPECT_EQ(f.Activ_Exist->modele()->Lignes(), (std::vector<std::string>{"DFCF", "DMF", "DIFI", "DIFM"}));
    // Typed lowercase letters appear in capitals in the field, and Return adds the name.
    QTest::keyClicks(f.Nom_Activ, QStringLiteral("wlota"));
    EXPECT_EQ(f.Nom_Activ->text(), "WLOTA");
    QTest::keyClick(f.Nom_Activ, Qt::Key_Return);

    EXPECT_FALSE(Fenetre_Chargee<Ajout_Activite>() && Fenetre<Ajout_Activite>().isVisible());
    // The new name goes last in the store. The main window's combo is refilled from the store and
    // keeps index 2, the value written to the station setting. The station's award file is
    // rewritten with every name.
    EXPECT_EQ(Store(), (QStringList{"QSO", "DFCF", "DMF", "DIFI", "DIFM", "WLOTA"}));
    EXPECT_EQ(Entrees(w.Activ_A), Store());
    EXPECT_EQ(w.Activ_A->currentIndex(), 2);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Activite.txt")),
              (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM", "WLOTA"}));
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Activites, RefusedNamesAndClosingWithoutAdding)
{
    // The refused names are empty, all blanks, an existing name in either case, and names holding
    // '/', ':' or '\'. Each gives one message and leaves the store at five names. The window is
    // unloaded each round, so every name meets a fresh window.
    for (const char *nom : {"", "   ", "DMF", "dmf", "A/B", "C:D", "E\\F"}) {
        SCOPED_TRACE(nom);
        svc->messages.clear();
        auto &f = Fenetre<Ajout_Activite>();
        f.Montrer();
        f.Nom_Activ->setText(QString::fromLatin1(nom));
        f.Command1_Click();
        EXPECT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(f.isVisible()) << "the operator may correct the name";
        EXPECT_EQ(Store().size(), 5);
        Decharger<Ajout_Activite>();
    }
    // Closing without adding writes the file from the store as it is.
    auto &f = Fenetre<Ajout_Activite>();
    f.Montrer();
    // Escape closes the window without adding, and closing still rewrites the award file from the
    // store.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Activite.txt")),
              (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));
}

TEST_F(Activites, RestoringTheSavedList)
{
    // The saved list is looked for at the save prefix followed by "_Activite.bak".
    const QString prefixe = temp->path() + QStringLiteral("/sauve/F4ABC");
    QDir().mkpath(temp->path() + QStringLiteral("/sauve"));
    Ecrire_Reglage_Station(Cle::Chemin_Sauvegarde, prefixe);

    // No saved list: told, the window does not stay, the program goes on.
    Montrer_Restoration_Activite();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("F4ABC_Activite.bak"));
    EXPECT_FALSE(Fenetre_Chargee<Restoration_Activite>());
    EXPECT_EQ(svc->sorties, 0);

    // Blanks in front of a name are dropped; a comma or quotes inside it stay.
    Ecrire_Fichier_Test(prefixe + QStringLiteral("_Activite.bak"), {"QSO", "  DFCF", " IOTA, Iles ", "\"SOTA\""});
    // Cancel keeps the default list. OK replaces it with the saved one, leading blanks dropped and
    // the trailing blank of "IOTA, Iles " kept.
    const struct {
        Reponse reponse;
        QStringList attendu;
    } cas[] = {{Reponse::Annuler, {"QSO", "DFCF", "DMF", "DIFI", "DIFM"}},
               {Reponse::OK, {"QSO", "DFCF", "IOTA, Iles ", "\"SOTA\""}}};
    for (const auto &c : cas) {
        svc->messages.clear();
        svc->reponses = {c.reponse};
        Montrer_Restoration_Activite();
        ASSERT_TRUE(Fenetre_Chargee<Restoration_Activite>());
        auto &f = Fenetre<Restoration_Activite>();
        EXPECT_EQ(f.Liste_Fichiers->Nombre(), 4);
        f.Ecriture_BDR_Click();
        ASSERT_EQ(svc->messages.size(), 1u);
        // The confirmation offers OK and Cancel with a critical icon, has refusal as its default,
        // and ends with the question.
        EXPECT_EQ(svc->messages[0].boutons, Boutons::OK_Annuler);
        EXPECT_EQ(svc->messages[0].icone, Icone::Critique);
        EXPECT_TRUE(svc->messages[0].refus_par_defaut) << "Annuler is the default button";
        EXPECT_TRUE(svc->messages[0].texte.endsWith("Continuez ?"));
        EXPECT_EQ(Store(), c.attendu);
        EXPECT_FALSE(Fenetre_Chargee<Restoration_Activite>() && Fenetre<Restoration_Activite>().isVisible());
        Decharger<Restoration_Activite>();
    }
    // A later addition goes after the four restored names.
    QString refus;
    // After the four restored names, the next award is stored under index 4.
    EXPECT_TRUE(Ajouter_Activite(QStringLiteral("WLOTA"), refus));
    EXPECT_EQ(Base_Registre::Lire(Application, Section_Station(), QStringLiteral("Activite4"), QString()), "WLOTA");

    // With the program folder as prefix, the station's own award file is the saved list.
    Ecrire_Reglage_Station(Cle::Chemin_Sauvegarde, Dossier());
    EXPECT_EQ(QDir::cleanPath(Fichier_Sauvegarde_Activite()), QDir::cleanPath(Chemin("F4ABC_Activite.txt")));
}

// A store that cannot be written (here a disk that fills during the write): adding an award and
// restoring the list are told, the store keeps its old list whole, and the award file the closing
// window writes is that old list.
TEST_F(Activites, AwardListWriteThatFailsKeepsTheOldListWhole)
{
    Principal_Test w;
    w.Activ_A->addItems(Store());
    const QString store = Base_Registre::Fichier(Application);
    const QStringList ancienne = Store();

    // The save prefix is written into the store before its bytes are captured, so avec_prefixe is
    // the store as it stands when the writes fail.
    const QString prefixe = temp->path() + QStringLiteral("/F4ABC");
    Ecrire_Reglage_Station(Cle::Chemin_Sauvegarde, prefixe);
    const auto avec_prefixe = Lire_Octets(store);
    std::vector<std::string> sauvegarde;
    // A 45-name saved list makes the rewritten store larger than its current size.
    for (int i = 0; i < 45; ++i)
        sauvegarde.push_back(i == 0 ? "QSO" : "DIPLOME " + std::to_string(i));
    Ecrire_Fichier_Test(prefixe + QStringLiteral("_Activite.bak"), sauvegarde);
    Montrer_Restoration_Activite();
    ASSERT_TRUE(Fenetre_Chargee<Restoration_Activite>());
    {
        // The file size limit is set to the store's current size, so the larger rewrite fails
        // partway. The limit lasts only for this braced block.
        Limite_Taille_Fichier disque_plein(static_cast<rlim_t>(avec_prefixe->size()));
        Fenetre<Restoration_Activite>().Ecriture_BDR_Click();
    }
    ASSERT_EQ(svc->messages.size(), 2u) << "the question, then the failure";
    EXPECT_TRUE(svc->messages[1].texte.contains(QDir::toNativeSeparators(store)));
    EXPECT_TRUE(svc->messages[1].texte.contains("l'ancienne liste"));
    // The store is byte for byte what it was before the failed restoration.
    EXPECT_EQ(Lire_Octets(store), avec_prefixe);
    EXPECT_EQ(Store(), ancienne);

    svc->messages.clear();
    auto &f = Fenetre<Ajout_Activite>();
    f.Montrer();
    f.Nom_Activ->setText(QStringLiteral("WLOTA"));
    {
        Limite_Taille_Fichier disque_plein(static_cast<rlim_t>(avec_prefixe->size()));
        // Adding one name also makes the store grow past the limit, so the add fails the same way.
        f.Command1_Click();
    }
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("WLOTA n'a pas été ajouté"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Lire_Octets(store), avec_prefixe);
    EXPECT_EQ(Store(), ancienne);
    // The combo still lists the old names.
    EXPECT_EQ(Entrees(w.Activ_A), ancienne);
    // Closing writes the award file from the store, which still holds the old list.
    f.close();
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Activite.txt")),
              (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));

    // The same restoration on a sound disk writes exactly the saved list.
    Montrer_Restoration_Activite();
    // Without a limit, all 45 saved names are stored in order.
    Fenetre<Restoration_Activite>().Ecriture_BDR_Click();
    QStringList attendu;
    for (const std::string &n : sauvegarde)
        attendu << QString::fromStdString(n);
    EXPECT_EQ(Store(), attendu);
}

TEST_F(Activites, BandGroupsAndAwardIndex)
{
    const struct {
        const char *choix, *bande;
        // HF takes 10 Mhz and 1.8 Mhz but not 50 Mhz. VHF takes 50 Mhz and 10 Ghz but not 24 Ghz
        // or 10 Mhz. A single band matches only itself.
        bool compte;
    } bandes[] = {{"Bandes HF", "10 Mhz", true},     {"Bandes HF", "50 Mhz", false},  {"Bandes HF", "1.8 Mhz", true},
                  {"Bandes VHF", "50 Mhz", true},    {"Bandes VHF", "10 Ghz", true},  {"Bandes VHF", "24 Ghz", false},
                  {"Bandes VHF", "10 Mhz", false},   {"24 Ghz", "24 Ghz", true},      {"144 Mhz", "432 Mhz", false}};
    for (const auto &b : bandes)
        EXPECT_EQ(Bande_Comptee(b.choix, b.bande), b.compte) << b.choix << " " << b.bande;

    const std::vector<std::string> log = {
        Record("DFCF 89125", "14 Mhz", "1", '4', "01/01/21", "F1AAA"),
        Record("DFCF 11111", "10 Mhz", "1", '2', "02/01/21", "F1BBB"),
        Record("DFCF 11111", "50 Mhz", "1"),
        Record("DFCF 22222", "14 Mhz", "-1"),
        Record("DFCF 33333", "14 Mhz", "0"),
        Record("DFCF 44444", "14 Mhz", "11"),
        Record("DFCF 11111", "7.0 Mhz", "1", '3', "03/01/21", "F1CCC"),
    };
    // Award index 1 over HF keeps three lines, sorted by reference with the earlier date first:
    // 11111 on 10 Mhz, 11111 on 7.0 Mhz, then 89125. The 50 Mhz QSO and the other index values
    // drop out. Each line is 80 characters: the reference, the remarks, the date at column 47,
    // then the callsign and band, with a final letter that depends on the QSL state.
    const auto lignes = Liste_Activations(log, 1, "Bandes HF");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "  DFCF 11111     Nom                           02/01/21  F1BBB       10 Mhz    E");
    EXPECT_EQ(lignes[1].substr(47, 10), "03/01/21  ");
    EXPECT_EQ(lignes[2].back(), 'C');
    EXPECT_EQ(lignes[0].size(), 80u);
    EXPECT_TRUE(Liste_Activations(log, 0, "14 Mhz").empty());
    // Index 11 matches only the "11" record, not the "1" ones, because the whole field is
    // compared.
    EXPECT_EQ(Liste_Activations(log, 11, "14 Mhz").size(), 1u) << "the whole index field counts";
}

TEST_F(Activites, QsosOfOneAwardShownSavedAndSelected)
{
    Principal_Test w;
    std::vector<std::string> records = {Record("DFCF 89125", "14 Mhz", "1"), Record("DMF 59025", "14 Mhz", "2"),
                                        Record("DFCF 11111", "21 Mhz", "1", '4')};
    // The log file and the main list hold the same three records, numbered from 1.
    Ecrire_Fichier_Test(Chemin("F4ABC.log"), records);
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < records.size(); ++i)
        liste.push_back(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
    w.Log().Modele().Remplacer(liste);

    auto &f = Fenetre<Statistique_DFCF>();
    EXPECT_EQ(f.Bande_E->count(), 19);
    EXPECT_EQ(Entrees(f.Activite_A), (QStringList{"DFCF", "DMF", "DIFI", "DIFM"}));
    EXPECT_EQ(f.TypActiv->text(), "DFCF");
    EXPECT_EQ(f.BandActiv->text(), "Toutes QRG");
    // Showing lists the two DFCF references and leaves out the DMF one, and the band label
    // switches to Bandes HF.
    f.Affiche_Contact_Click();
    EXPECT_EQ(f.Liste_Chateaux->Nombre(), 2);
    EXPECT_EQ(f.TotActiv->text(), "2");
    EXPECT_EQ(f.BandActiv->text(), "Bandes HF");

    f.Enregistrement_Click();
    const QString nom = QStringLiteral("F4ABC_DFCF_Bandes HF_Alphanumerique_09_07_21.txt");
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Le fichier a été enregistré sous le nom : " + nom});
    const auto fichier = Lire_Fichier_Test(Chemin(nom));
    ASSERT_EQ(fichier.size(), 6u);
    EXPECT_EQ(fichier[0], Depuis_QString("F4ABC Liste alphanumerique des DFCF contactés sur Bandes HF au 09/07/2021"));
    EXPECT_EQ(fichier[4], "");
    EXPECT_EQ(fichier[5], "Nombre total de DFCF :  2");
    EXPECT_EQ(Nom_Liste_Alphanumerique("F4ABC", "A/B", "10 Mhz", QDate(2021, 7, 9)),
              "F4ABC_A_B_10 Mhz_Alphanumerique_09_07_21.txt");

    // The first line (reference 11111) is the third QSO of the main list, shown there.
    w.clic_liste_actif = true;
    // Row 0 is reference 11111, the third record. Double-clicking it selects list index 2, which
    // is QSO number 3.
    f.Liste_Chateaux->Surligner(0);
    f.Liste_Chateaux_DblClick();
    EXPECT_EQ(w.Log().Index(), 2);
    EXPECT_EQ(w.Log().Numero_Selectionne(), 3);
}

TEST_F(Activites, OneQsoExportWritesOnlyToAnInstalledProgram)
{
    const QString dossier = temp->path() + QStringLiteral("/dci");
    QDir().mkpath(dossier);
    // The other program's registry settings and its existing log file mark DCI as installed;
    // nothing does the same for DAI.
    Base_Registre::Ecrire("DCI", "Setup ", "Indicatif Station", "F6AWD");
    Base_Registre::Ecrire("DCI", "Setup ", "Chemin Repertoire", dossier);
    Ecrire_Fichier_Test(dossier + "/F6AWD_DCI.log", {});
    // DCI (installed) then DAI (not installed) in one QTH: the DCI program is the one written.
    Principal_Test w;
    w.Log().Noter_Ligne_Selectionnee(Ligne_Liste(1, Record("DCI VA123 DAI", "14 Mhz", "0")));
    auto &f = Fenetre<Exporter_QSO>();
    EXPECT_EQ(f.Label3->text(), "F5XYZ");
    EXPECT_EQ(f.Label7->text(), "Orbel_DCI");
    EXPECT_EQ(f.Label9->text(), "Orbel_DAI");
    EXPECT_EQ(f.Label10->text(), " n'existe pas sur ce PC");
    EXPECT_TRUE(f.C_Oui->isEnabled());
    // Exporting appends one line to the DCI log and shows one message.
    f.C_Oui_Click();
    EXPECT_EQ(Lire_Fichier_Test(dossier + "/F6AWD_DCI.log").size(), 1u);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"VA Nouvelle Province"});
    EXPECT_EQ(f.Type_Diplome, Diplome::DCI);
    EXPECT_FALSE(Fenetre_Chargee<Exporter_QSO>() && Fenetre<Exporter_QSO>().isVisible());
    Decharger<Exporter_QSO>();

    // Nothing recognised: only "Quitter".
    w.Log().Noter_Ligne_Selectionnee(std::string());
    auto &g = Fenetre<Exporter_QSO>();
    EXPECT_EQ(g.Label9->text(), QString::fromUtf8("Type de Diplôme "));
    EXPECT_FALSE(g.C_Oui->isEnabled());
    Decharger<Exporter_QSO>();
}
