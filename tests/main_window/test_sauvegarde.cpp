#include "main_window/support_demarrage.h"
#include "support/reglages_test.h"

#include "awards/activites.h"
#include "interchange/delta_qso.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/journal.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/ajout_en_place.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"
#include "platform/registre.h"

#include <QDir>
#include <QTest>
#include <csignal>
#include <map>

namespace {

const char *const Suffixes_Station[] = {".log", "_Prefixe.txt", "_Activite.txt", "_Absent.txt"};
const char *const Suffixes_Sauvegarde[] = {".bak", "_Prefixe.bak", "_Activite.bak", "_Absent.bak"};

class Sauvegarde : public Test_Fenetre_Principale
{
protected:
    void SetUp() override
    {
        Test_Fenetre_Principale::SetUp();
        // F1ABC is the station the store names, so that a restart starts on it.
        Installer_Station("F1ABC", "JN18DU");
        G().Indicatif_Station = "F1ABC";
        QDir(temp->path()).mkpath("sauve");
        prefixe = temp->path() + "/sauve/F1ABC";
        QString stocke = prefixe;
        stocke.replace('/', '\\');  // either separator is accepted
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, stocke);
        Ecrire_Station_Fichiers("v1");
        Ecrire_Fichier_Test(Chemin("F1ABC_Departement.txt"), {"departements"});
        Ecrire_Fichier_Test(Chemin("F1ABC_Locator.txt"), {"locators"});
    }
    void TearDown() override
    {
        Decharger<Delta_QSO>();
        Test_Fenetre_Principale::TearDown();
    }
    // The program started again on what is on disk, as the operator starts it.
    std::unique_ptr<DDFM> Redemarrer()
    {
        Reinitialiser_Globales();
        auto w = std::make_unique<DDFM>();
        w->Form_Load();
        return w;
    }
    // The names of the program folder's files.
    QStringList Noms_Du_Dossier() const { return QDir(Dossier()).entryList(QDir::Files | QDir::Hidden); }
    void Ecrire_Station_Fichiers(const std::string &version)
    {
        // Only the first version has a QSO on the board (département 75 on 144 Mhz).
        Ecrire_Fichier_Test(Chemin("F1ABC.log"), {Record_Test("01/02/21", "F5" + version, "12:00", "144 Mhz",
                                                              version == "v1" ? "75" : ""),
                                                  Record_Test("02/02/21", "G4" + version)});
        for (int i = 1; i < 4; ++i)
            Ecrire_Fichier_Test(Chemin(QString("F1ABC") + Suffixes_Station[i]), {version + Suffixes_Station[i]});
    }
    std::vector<std::string> Station(int i) const
    {
        return Lire_Fichier_Test(Chemin(QString("F1ABC") + Suffixes_Station[i]));
    }
    std::vector<std::string> Copie(int i) const
    {
        return Lire_Fichier_Test(prefixe + Suffixes_Sauvegarde[i]);
    }
    // The station's four files that a backup copies, by suffix, with their bytes.
    std::map<QString, std::string> Fichiers_Station() const
    {
        std::map<QString, std::string> f;
        for (const char *suffixe : Suffixes_Station)
            f[suffixe] = Lire_Octets(Chemin(QString("F1ABC") + suffixe)).value_or("<illisible>");
        return f;
    }
    // Every file of the backup folder with its bytes.
    std::map<QString, std::string> Sauvegardes() const
    {
        std::map<QString, std::string> f;
        const QDir d(temp->path() + "/sauve");
        for (const QString &nom : d.entryList(QDir::Files | QDir::Hidden))
            f[nom] = Lire_Octets(d.filePath(nom)).value_or("<illisible>");
        return f;
    }
    // The QSOs of the station's log, and its prefix and absent files: what tells the generation of
    // its files (the start-up writes the award file afresh from the settings).
    std::vector<std::optional<Lignes>> Generation() const
    {
        return {Lire_QSO_Log(Chemin("F1ABC.log")), Lire_Lignes(Chemin("F1ABC_Prefixe.txt")),
                Lire_Lignes(Chemin("F1ABC_Absent.txt"))};
    }
    // Types a QSO with `indicatif` in the entry of a started window and records it, the date
    // automatic (the QSO is appended to the log).
    static void Enregistrer_QSO(DDFM &w, const char *indicatif)
    {
        w.Cocher_Option(w.Mnu_Auto_Oui, w.Mnu_Auto_Non, true);
        w.Cocher_Option(w.Mnu_Exp_Oui, w.Mnu_Exp_Non, false);
        w.Date_A->setText("09/07/21");
        w.Indicatif_A->setText(indicatif);
        w.Debut_A->setText("14:25");
        w.Depart_A->setText("75");
        w.Locator_A->setText("JN18DU");
        w.Bande_A->Texte("144 Mhz");
        w.Mode_A->Texte("SSB");
        w.RSTE_A->setText("59");
        w.RSTR_A->setText("57");
        w.Activ_A->Selectionner(0);
        w.Etat.Indicatif_Saisi = indicatif;
        w.Etat.Departement_Saisi = w.Etat.Departement_Nomenclature = "75";
        w.Etat.Locator_Nomenclature_Origine = "JN18DU";
        w.Enregistrer_Click();
    }
    // True when the log file holds a QSO with this call sign.
    bool Dans_Le_Log(const char *indicatif) const
    {
        const auto qso = Lire_QSO_Log(Chemin("F1ABC.log")).value_or(Lignes());
        return std::any_of(qso.begin(), qso.end(), [&](const std::string &r) { return Trim(Mid(r, 11, 12)) == indicatif; });
    }
    // True when one of the messages shown says that nothing is written to the station's files.
    bool Ecriture_Refusee() const
    {
        return std::any_of(svc->messages.begin(), svc->messages.end(), [](const Message_Affiche &m) {
            return m.texte.contains(QString::fromUtf8("aucun QSO ne peut être enregistré"));
        });
    }
    QString prefixe;
};

} // namespace

TEST_F(Sauvegarde, FourCopiesUnderThePrefixAndASecondBackupReplacesThem)
{
    DDFM w;
    EXPECT_TRUE(w.Sauvegarde_Auto());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Fichier_Existe(prefixe + Suffixes_Sauvegarde[i])) << Suffixes_Sauvegarde[i];
        EXPECT_EQ(Copie(i), Station(i));
    }
    EXPECT_EQ(QDir(temp->path() + "/sauve").entryList(QDir::Files).size(), 4);
    Ecrire_Station_Fichiers("v2");
    EXPECT_TRUE(w.Sauvegarde_Auto());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Copie(i), Station(i));
    EXPECT_EQ(Copie(1), std::vector<std::string>{"v2_Prefixe.txt"});
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Sauvegarde, WithoutAPrefixTheBackupsStandBesideTheProgramFolder)
{
    G().Indicatif_Station = "F9NEW";  // a station whose section holds no prefix
    Ecrire_Fichier_Test(Chemin("F9NEW.log"), {Record_Test("01/02/21", "F5AA")});
    for (int i = 1; i < 4; ++i)
        Ecrire_Fichier_Test(Chemin(QString("F9NEW") + Suffixes_Station[i]), {});
    DDFM w;
    EXPECT_TRUE(w.Sauvegarde_Auto());
    EXPECT_EQ(G().Chemin_Sauvegarde, Dossier());
    for (const char *s : Suffixes_Sauvegarde)
        EXPECT_TRUE(Fichier_Existe(Dossier() + s)) << s;
}

TEST_F(Sauvegarde, FailuresAreReportedToTheCallers)
{
    DDFM w;
    ASSERT_TRUE(w.Sauvegarde_Auto());
    const auto premiere = Sauvegardes();
    Ecrire_Station_Fichiers("v2");
    // A source file missing: no backup file changes, the backup is not reported done.
    QFile::remove(Chemin("F1ABC_Absent.txt"));
    QString raison;
    EXPECT_FALSE(w.Sauvegarde_Auto(&raison));
    EXPECT_TRUE(raison.contains(QDir::toNativeSeparators(Chemin("F1ABC_Absent.txt")))) << raison.toStdString();
    EXPECT_EQ(Sauvegardes(), premiere);

    // The menu backup says so and leaves "Numero Sauvegarde" alone.
    w.Log().Modele().Remplacer(std::vector<std::string>(42, Ligne_Liste(1, Record_Test("01/01/21", "F1AAA"))));
    w.Mnu_Sauvegarde_Click();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("a échoué"));
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Numero_Sauvegarde, "absent"), "absent");
    EXPECT_EQ(G().Numero_Sauvegarde, 1);

    // A folder that does not exist, or the "not set" marker: nothing written anywhere.
    Ecrire_Fichier_Test(Chemin("F1ABC_Absent.txt"), {});
    for (const QString &chemin : {temp->path() + "/absent/F1ABC", QString("X:\\XXXXXXX")}) {
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, chemin);
        EXPECT_FALSE(w.Sauvegarde_Auto()) << chemin.toStdString();
    }
    EXPECT_FALSE(QDir(temp->path() + "/absent").exists());
}

TEST_F(Sauvegarde, MenuBackupStoresTheQsoCount)
{
    DDFM w;
    w.Log().Modele().Remplacer(std::vector<std::string>(42, Ligne_Liste(1, Record_Test("01/01/21", "F1AAA"))));
    w.Mnu_Sauvegarde_Click();
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Numero_Sauvegarde, ""), "42");
    EXPECT_EQ(G().Numero_Sauvegarde, 42);
    EXPECT_EQ(Copie(0), Station(0));
}

TEST_F(Sauvegarde, RestoreCancelChangesNothingOkBringsTheBackupBack)
{
    DDFM w;
    w.Etat.Bande_Tableau = "144 Mhz";
    ASSERT_TRUE(w.Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    const auto avant = Lire_Octets(Chemin("F1ABC.log")).value();

    svc->reponses = {Reponse::Annuler};
    w.Mnu_Restauration_Click();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(svc->messages[0].texte, "   !!! ATTENTION !!! Tout les fichiers vont etre effacé\r\n"
                                      "et remplacé par ceux de la derniere sauvegarde, Continuer ?");
    EXPECT_EQ(svc->messages[0].boutons, Boutons::OK_Annuler);
    EXPECT_EQ(svc->messages[0].icone, Icone::Critique);
    EXPECT_TRUE(svc->messages[0].refus_par_defaut) << "Annuler is the default button";
    EXPECT_EQ(Lire_Octets(Chemin("F1ABC.log")).value(), avant);
    EXPECT_EQ(Station(1), std::vector<std::string>{"v2_Prefixe.txt"});

    svc->messages.clear();
    w.Mnu_Restauration_Click();
    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_TRUE(svc->messages[1].texte.contains("restaurés"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lire_Octets(Chemin(QString("F1ABC") + Suffixes_Station[i])),
                  Lire_Octets(prefixe + Suffixes_Sauvegarde[i]));
    EXPECT_EQ(Station(1), std::vector<std::string>{"v1_Prefixe.txt"});
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F1ABC_Departement.txt")), std::vector<std::string>{"departements"});
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F1ABC_Locator.txt")), std::vector<std::string>{"locators"});
    // The list and the board follow the restored log.
    EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
    EXPECT_EQ(w.Liste_QSO->Ligne(0), Ligne_Liste(1, Station(0)[0]));
    EXPECT_TRUE(w.Option1_1->isChecked());
    EXPECT_EQ(Fond_De(w.Dpt[75]), Couleurs::QSL_1);
    EXPECT_EQ(w.Etat.Nombre_Contactes, 1);
    EXPECT_EQ(w.Frame3->title(), QString::fromUtf8(" 1 Départements sur 144 Mhz"));
}

TEST_F(Sauvegarde, RestoreWithABackupMissingChangesNothing)
{
    DDFM w;
    ASSERT_TRUE(w.Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    QFile::remove(prefixe + "_Activite.bak");
    w.Mnu_Restauration_Click();
    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_TRUE(svc->messages[1].texte.contains(QDir::toNativeSeparators(prefixe + "_Activite.bak")));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Station(i), std::vector<std::string>{std::string("v2") + Suffixes_Station[i]});
    EXPECT_EQ(Station(0)[0], Record_Test("01/02/21", "F5v2"));
}

TEST_F(Sauvegarde, RestoreThatCannotWriteAFilePutsBackTheOthers)
{
    DDFM w;
    ASSERT_TRUE(w.Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    // The last station file cannot be replaced: a folder stands in its place.
    QFile::remove(Chemin("F1ABC_Absent.txt"));
    QDir(Dossier()).mkdir("F1ABC_Absent.txt");
    w.Mnu_Restauration_Click();
    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_TRUE(svc->messages[1].texte.contains("restés tels qu'ils étaient"));
    EXPECT_EQ(Station(0)[0], Record_Test("01/02/21", "F5v2"));
    EXPECT_EQ(Station(1), std::vector<std::string>{"v2_Prefixe.txt"});
    EXPECT_EQ(Station(2), std::vector<std::string>{"v2_Activite.txt"});
}

// The journal of the restore's set is a name the program keeps for itself: a link there (to a file
// of the operator's elsewhere) is left as it is, and the restore is not done, the operator told
// why. A restore into a log kept in another folder whose sync fails is done and told as an edit
// of that file is: the disk may not have it yet.
TEST_F(Sauvegarde, RestoreToldWhatItsNamesAndTheDiskDid)
{
    DDFM w;
    ASSERT_TRUE(w.Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    const QString ailleurs = temp->path() + QStringLiteral("/ailleurs");
    const QString operateur = ailleurs + QStringLiteral("/a garder.txt");
    QDir().mkpath(ailleurs);
    ASSERT_TRUE(Ecrire_Octets(operateur, "a garder\r\n"));
    for (const char *nom : {"F1ABC.log.ensemble", "F1ABC_Prefixe.txt.ensemble"})
        ASSERT_TRUE(QFile::link(operateur, Chemin(nom)));
    const auto station = Fichiers_Du_Dossier(Dossier());
    w.Mnu_Restauration_Click();
    const std::vector<QString> textes = svc->Textes();
    ASSERT_EQ(textes.size(), 3u) << testing::PrintToString(textes);
    EXPECT_TRUE(textes[1].contains(QStringLiteral("réserve à ses propres fichiers")));
    EXPECT_TRUE(textes[2].contains(QStringLiteral("restés tels qu'ils étaient")));
    EXPECT_EQ(Fichiers_Du_Dossier(Dossier()), station);
    EXPECT_EQ(Lire_Octets(operateur), "a garder\r\n");
    for (const char *nom : {"F1ABC.log.ensemble", "F1ABC_Prefixe.txt.ensemble"}) {
        EXPECT_TRUE(QFileInfo(Chemin(nom)).isSymLink());
        QFile::remove(Chemin(nom));
    }

    ASSERT_TRUE(QFile::rename(Chemin("F1ABC.log"), ailleurs + QStringLiteral("/F1ABC.log")));
    ASSERT_TRUE(QFile::link(ailleurs + QStringLiteral("/F1ABC.log"), Chemin("F1ABC.log")));
    svc->messages.clear();
    Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(ailleurs);
    w.Mnu_Restauration_Click();
    Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(QString());
    const std::vector<QString> dits = svc->Textes();
    ASSERT_EQ(dits.size(), 3u) << testing::PrintToString(dits);
    EXPECT_TRUE(dits[1].contains(QStringLiteral("le système n'a pas pu confirmer")));
    EXPECT_TRUE(dits[1].contains(ailleurs + QStringLiteral("/F1ABC.log")));
    EXPECT_TRUE(dits[2].contains(QStringLiteral("restaurés")));
    EXPECT_TRUE(QFileInfo(Chemin("F1ABC.log")).isSymLink());
    EXPECT_EQ(Lire_Octets(Chemin("F1ABC.log")), Lire_Octets(prefixe + ".bak"));
}

// A backup whose copies' names begin with "!" (a name the backup window allows), killed at any of
// its writes: the next start makes the copies one generation, with nothing left beside them.
TEST_F(Sauvegarde, ABackupNamedWithAnExclamationMarkKilledAtAnyWriteIsOneGeneration)
{
    const QString dossier = temp->path() + "/sauve";
    prefixe = dossier + "/!F1ABC";
    Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, prefixe);
    ASSERT_TRUE(Redemarrer()->Sauvegarde_Auto());
    const auto ancienne = Sauvegardes();
    ASSERT_EQ(ancienne.size(), 4u);
    Ecrire_Station_Fichiers("v2");
    const std::map<QString, std::string> station = Fichiers_Station();
    DDFM w;
    Pannes_Ecriture::Echouer_A(0);
    ASSERT_TRUE(w.Sauvegarde_Auto());
    const int ecritures = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    const auto nouvelle = Sauvegardes();
    ASSERT_NE(nouvelle, ancienne);
    std::map<std::string, int> issues;
    for (int tuer = 1; tuer <= ecritures; ++tuer) {
        SCOPED_TRACE(testing::Message() << "killed at write " << tuer);
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        for (const auto &[nom, contenu] : ancienne)
            ASSERT_TRUE(Ecrire_Octets(dossier + "/" + nom, contenu));
        for (const auto &[suffixe, octets] : station)
            ASSERT_TRUE(Ecrire_Octets(Chemin("F1ABC" + suffixe), octets));
        ASSERT_TRUE(Tuer_A_L_Ecriture(tuer, [&] { w.Sauvegarde_Auto(); }));
        svc->messages.clear();
        Redemarrer();
        EXPECT_TRUE(svc->messages.empty()) << testing::PrintToString(svc->Textes());
        const auto apres = Sauvegardes();
        EXPECT_TRUE(apres == ancienne || apres == nouvelle) << testing::PrintToString(apres);
        ++issues[apres == nouvelle ? "new" : "former"];
    }
    EXPECT_GT(issues["new"], 0);
    EXPECT_GT(issues["former"], 0);
}

// What stands in the way of a set is told by what it is, under which name. A link under a backup
// copy's second name is never renamed onto the copy by the start (which says so): the copy stays a
// file of its own, and no later backup writes into the file the link names. A regular file under a
// station file's second name refuses a restore with a box that names it. A journal that cannot be
// read is told as such, without the second names it cannot know of.
TEST_F(Sauvegarde, TheStartAndARestoreTellWhatStandsUnderASecondName)
{
    ASSERT_TRUE(Redemarrer()->Sauvegarde_Auto());
    const auto copie = Lire_Octets(prefixe + ".bak");
    const QString operateur = temp->path() + QStringLiteral("/a garder.txt");
    ASSERT_TRUE(Ecrire_Octets(operateur, "a garder\r\n"));
    ASSERT_TRUE(QFile::link(operateur, prefixe + ".bak.precedent"));
    svc->messages.clear();
    auto w = Redemarrer();
    std::vector<QString> textes = svc->Textes();
    ASSERT_EQ(textes.size(), 1u) << testing::PrintToString(textes);
    EXPECT_TRUE(textes[0].contains(QStringLiteral("n'ont pas pu être remis en état"))) << textes[0].toStdString();
    EXPECT_TRUE(textes[0].contains(QDir::toNativeSeparators(prefixe + ".bak.precedent") +
                                   QStringLiteral(" est un nom que le programme réserve à ses propres fichiers, mais il "
                                                  "désigne un lien vers ")))
        << textes[0].toStdString();
    EXPECT_FALSE(textes[0].contains(QStringLiteral("leurs anciens contenus"))) << textes[0].toStdString();
    EXPECT_FALSE(QFileInfo(prefixe + ".bak").isSymLink());
    EXPECT_EQ(Lire_Octets(prefixe + ".bak"), copie);
    svc->messages.clear();
    EXPECT_FALSE(w->Sauvegarde_Auto());
    EXPECT_EQ(Lire_Octets(operateur), "a garder\r\n");
    EXPECT_TRUE(QFileInfo(prefixe + ".bak.precedent").isSymLink());
    QFile::remove(prefixe + ".bak.precedent");

    ASSERT_TRUE(Ecrire_Octets(Chemin("F1ABC.log.precedent"), "autre chose\r\n"));
    const auto station = Fichiers_Du_Dossier(Dossier());
    svc->messages.clear();
    svc->reponses = {Reponse::OK};
    w->Mnu_Restauration_Click();
    textes = svc->Textes();
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const QString &t) {
        return t.contains(QDir::toNativeSeparators(Chemin("F1ABC.log.precedent"))) &&
               t.contains(QStringLiteral("un fichier de 13 octets que le programme ne peut pas prendre pour le sien"));
    })) << testing::PrintToString(textes);
    EXPECT_EQ(Fichiers_Du_Dossier(Dossier()), station);
    QFile::remove(Chemin("F1ABC.log.precedent"));

    ASSERT_TRUE(Ecrire_Octets(Chemin("F1ABC.log.ensemble"), "Tervane : fichiers mis en place ensemble, 2\r\n"
                                                            ".remplacement-en-attente\r\n+ 0 F1ABC.log\r\n"));
    Pannes_Ecriture::Installer_Lectures([](int) { return true; });
    svc->messages.clear();
    w = Redemarrer();
    Pannes_Ecriture::Installer_Lectures(nullptr);
    textes = svc->Textes();
    ASSERT_FALSE(textes.empty());
    EXPECT_TRUE(textes[0].contains(QStringLiteral("Le journal de l'opération n'a pas pu être lu"))) << textes[0].toStdString();
    EXPECT_FALSE(textes[0].contains(QStringLiteral(".precedent"))) << textes[0].toStdString();
}

// A restore failing at any of its writes, or killed at any of them, alone or while a failure is
// undone: at every write the prefix file is not ahead of the log that stands, whether the backup
// holds fewer QSOs than the station (an older backup), more (a backup brought back after a reset)
// or others. A failure is undone at once and told (but for a refused link, which the restore gets
// around); a kill is finished or undone by the next start, before anything reads the files. Either
// way the station's files are one generation, the backup's or their own, byte for byte, and
// nothing is left beside them.
TEST_F(Sauvegarde, ARestoreFailingOrKilledAtAnyWriteIsOneGenerationNeverWithThePrefixFileAhead)
{
    const std::string f5 = Record_Test("01/02/21", "F5AAA"), g4 = Record_Test("02/02/21", "G4BBB", "12:00", "14 Mhz");
    const std::string f_rien = "F      00000000000000000  France", f_144 = "F      00000000001000000  France";
    const std::string g_rien = "G      00000000000000000  Angleterre", g_14 = "G      00001000000000000  Angleterre";
    const struct {
        const char *quoi;
        std::vector<std::string> log_sauve, prefixes_sauves, log, prefixes;
    } cas[] = {{"an older backup", {f5}, {f_144, g_rien}, {f5, g4}, {f_144, g_14}},
               {"a backup after a reset", {f5, g4}, {f_144, g_14}, {}, {f_rien, g_rien}},
               {"other QSOs", {f5}, {f_144, g_rien}, {g4}, {f_rien, g_14}}};
    const auto station = [&] {
        std::vector<std::optional<std::string>> f;
        for (const char *suffixe : Suffixes_Station)
            f.push_back(Lire_Octets(Chemin(QString("F1ABC") + suffixe)));
        return f;
    };
    DDFM w;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto preparer = [&] {
            Ecrire_Fichier_Test(prefixe + ".bak", c.log_sauve);
            Ecrire_Fichier_Test(prefixe + "_Prefixe.bak", c.prefixes_sauves);
            Ecrire_Fichier_Test(prefixe + "_Activite.bak", {"QSO"});
            Ecrire_Fichier_Test(prefixe + "_Absent.bak", {"ZZ9ZZ"});
            Ecrire_Fichier_Test(Chemin("F1ABC.log"), c.log);
            Ecrire_Fichier_Test(Chemin("F1ABC_Prefixe.txt"), c.prefixes);
            Ecrire_Fichier_Test(Chemin("F1ABC_Activite.txt"), {"QSO", "DFCF", "DMF", "DIFI", "DIFM"});
            Ecrire_Fichier_Test(Chemin("F1ABC_Absent.txt"), {});
        };
        preparer();
        ASSERT_FALSE(Prefixe_En_Avance("F1ABC"));
        const auto avant = station();
        std::vector<std::optional<std::string>> sauve;
        for (const char *suffixe : Suffixes_Sauvegarde)
            sauve.push_back(Lire_Octets(prefixe + suffixe));
        const QStringList noms = Noms_Du_Dossier();
        std::map<std::string, int> issues;
        int ecritures = 0;
        // Write 0 fails nowhere: it counts the writes of a restore.
        for (int rang = 0; rang <= ecritures; ++rang) {
            SCOPED_TRACE(testing::Message() << "write " << rang << " fails");
            preparer();
            int n = 0;
            Surveiller_Prefixe("F1ABC", rang, n);
            svc->messages.clear();
            svc->reponses = {Reponse::OK};
            w.Mnu_Restauration_Click();
            Pannes_Ecriture::Installer(nullptr);
            EXPECT_FALSE(Prefixe_En_Avance("F1ABC"));
            ASSERT_EQ(svc->messages.size(), 2u);
            const QString &texte = svc->messages[1].texte;
            const bool fait = texte.contains("restaurés");
            EXPECT_TRUE(fait || texte.contains("restés tels qu'ils étaient")) << texte.toStdString();
            EXPECT_EQ(station(), fait ? sauve : avant);
            EXPECT_EQ(Noms_Du_Dossier(), noms);
            ++issues[fait ? "done" : "undone"];
            if (rang == 0) {
                ecritures = n;
                EXPECT_TRUE(fait);
                EXPECT_GE(ecritures, 4);
            }
        }
        EXPECT_GT(issues["undone"], 0);
        // Killed at any write, alone or after the last write failed (while the whole restore is
        // being undone), then started again.
        for (const int echouer : {0, ecritures}) {
            for (int tuer = echouer + 1;; ++tuer) {
                SCOPED_TRACE(testing::Message() << "write " << echouer << " fails, killed at write " << tuer);
                preparer();
                svc->reponses = {Reponse::OK};
                const bool tue = Tuer_A_L_Ecriture(tuer, [&] { w.Mnu_Restauration_Click(); }, echouer);
                svc->messages.clear();
                const auto redemarre = Redemarrer();
                EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
                // The start-up writes the award file afresh from the settings: the other three
                // tell the generation.
                auto apres = station();
                apres[2] = avant[2];
                const auto sauve_sans_activite = [&] {
                    auto f = sauve;
                    f[2] = avant[2];
                    return f;
                }();
                EXPECT_TRUE(apres == avant || apres == sauve_sans_activite) << testing::PrintToString(apres);
                EXPECT_FALSE(Prefixe_En_Avance("F1ABC"));
                EXPECT_EQ(Noms_Du_Dossier(), noms);
                ++issues[apres == sauve_sans_activite ? "killed, done" : "killed, undone"];
                if (!tue)
                    break;
            }
        }
        EXPECT_GT(issues["killed, done"], 0);
        EXPECT_GT(issues["killed, undone"], 0);
    }
}

// A restore that can be neither put in place nor undone (from one of its writes on the disk stays
// full, or two writes in a row fail) is tried again at once, and the window then shows what the log
// file holds. A QSO typed afterwards, the disk writable again, goes only where the next start keeps
// it: it is in the log after a restart, or it was refused with a message and is nowhere. The
// station's files are then one generation, the backup's or their own, the prefix file never ahead
// of the log, nothing left beside them.
TEST_F(Sauvegarde, AQsoTypedAfterARestoreNeitherDoneNorUndoneIsKeptOrRefused)
{
    const auto sauvee = Generation();
    ASSERT_TRUE(Redemarrer()->Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    const auto ancienne = Generation();
    const QStringList noms = Noms_Du_Dossier();
    int ecritures = 0;
    {
        const auto w = Redemarrer();
        svc->reponses = {Reponse::OK};
        Pannes_Ecriture::Echouer_A(0);
        w->Mnu_Restauration_Click();
        ecritures = Pannes_Ecriture::Ecritures();
    }
    ASSERT_GE(ecritures, 10);
    std::map<std::string, int> issues;
    for (const bool suivantes : {true, false}) {
        for (int rang = 1; rang <= ecritures; ++rang) {
            SCOPED_TRACE(testing::Message() << "write " << rang << (suivantes ? " and after" : " and the next") << " fail");
            Ecrire_Station_Fichiers("v2");
            auto w = Redemarrer();
            svc->messages.clear();
            svc->reponses = {Reponse::OK};
            Pannes_Ecriture::Installer([=](int n) { return n == rang || (suivantes ? n > rang : n == rang + 1); });
            w->Mnu_Restauration_Click();
            Pannes_Ecriture::Installer(nullptr);
            std::vector<std::string> fichier;
            Lire_Log(Chemin("F1ABC.log"), fichier);
            EXPECT_EQ(w->Liste_QSO->modele()->Lignes(), fichier);

            svc->messages.clear();
            Enregistrer_QSO(*w, "F5REC");
            const bool enregistre = Dans_Le_Log("F5REC"), refuse = Ecriture_Refusee();
            EXPECT_NE(enregistre, refuse) << testing::PrintToString(svc->Textes());
            w.reset();
            svc->messages.clear();
            w = Redemarrer();
            EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
            EXPECT_EQ(Dans_Le_Log("F5REC"), enregistre);
            auto apres = Generation();
            if (apres[0])
                std::erase_if(*apres[0], [](const std::string &r) { return Trim(Mid(r, 11, 12)) == "F5REC"; });
            EXPECT_TRUE(apres == ancienne || apres == sauvee) << testing::PrintToString(apres);
            EXPECT_FALSE(Prefixe_En_Avance("F1ABC"));
            EXPECT_EQ(Noms_Du_Dossier(), noms);
            ++issues[refuse ? "refused" : "recorded"];
        }
    }
    EXPECT_GT(issues["refused"], 0);
    EXPECT_GT(issues["recorded"], 0);
}

// A start that cannot make the station's files one generation (a restore was killed half way, and
// the disk now refuses every write) says so, and until a start does, nothing is written into them:
// a QSO and a backup are refused with a message. The next start on a writable disk makes them one
// generation, without the refused QSO. The award file is not written either.
TEST_F(Sauvegarde, AStartThatCannotMakeTheStationsFilesWholeLetsNothingBeWrittenIntoThem)
{
    const auto sauvee = Generation();
    ASSERT_TRUE(Redemarrer()->Sauvegarde_Auto());
    Ecrire_Station_Fichiers("v2");
    const auto ancienne = Generation();
    int en_suspens = 0;
    for (int tuer = 1;; ++tuer) {
        SCOPED_TRACE(testing::Message() << "restore killed at write " << tuer);
        Ecrire_Station_Fichiers("v2");
        svc->reponses = {Reponse::OK};
        const bool tue = Tuer_A_L_Ecriture(tuer, [&] { Redemarrer()->Mnu_Restauration_Click(); });
        if (!tue)
            break;
        if (QDir(Dossier()).entryList({"*.ensemble", "*.annulation"}, QDir::Files | QDir::Hidden).isEmpty())
            continue;
        ++en_suspens;
        svc->messages.clear();
        Pannes_Ecriture::Echouer_A(1, true);
        auto w = Redemarrer();
        Pannes_Ecriture::Installer(nullptr);
        EXPECT_TRUE(Ecriture_Refusee()) << testing::PrintToString(svc->Textes());

        svc->messages.clear();
        Enregistrer_QSO(*w, "F5REC");
        EXPECT_TRUE(Ecriture_Refusee()) << testing::PrintToString(svc->Textes());
        EXPECT_FALSE(Dans_Le_Log("F5REC"));
        const auto sauvegardes = Sauvegardes();
        svc->messages.clear();
        w->Mnu_Sauvegarde_Click();
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(svc->messages[0].texte.contains("à moitié remplacés")) << svc->messages[0].texte.toStdString();
        EXPECT_EQ(Sauvegardes(), sauvegardes);
        // The award file, written from the settings when an award is added, waits for the start
        // that makes the set whole.
        const auto activite = Lire_Octets(Chemin("F1ABC_Activite.txt"));
        svc->messages.clear();
        QString refus;
        EXPECT_TRUE(Ajouter_Activite(QStringLiteral("DIPLOME%1").arg(tuer), refus)) << refus.toStdString();
        EXPECT_TRUE(Reglages::Ecrire_Fichier_Activite());
        EXPECT_TRUE(svc->messages.empty());
        EXPECT_EQ(Lire_Octets(Chemin("F1ABC_Activite.txt")), activite);

        w.reset();
        svc->messages.clear();
        w = Redemarrer();
        EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
        EXPECT_FALSE(Dans_Le_Log("F5REC"));
        const auto apres = Generation();
        EXPECT_TRUE(apres == ancienne || apres == sauvee) << testing::PrintToString(apres);
    }
    EXPECT_GT(en_suspens, 3);
}

// Every write of a backup fails in turn, alone or with every write after it (a disk that stays
// full): the operator is told, in French, and the backup files are the former generation, all
// four. Only when putting a replaced file back fails as well is the operator warned that the
// backup is not whole; its former content is then still beside it. A refused link alone is got
// around: the backup is then made whole.
TEST_F(Sauvegarde, EachWriteOfABackupFailsInTurn)
{
    DDFM w;
    ASSERT_TRUE(w.Sauvegarde_Auto());
    const auto premiere = Sauvegardes();
    Ecrire_Station_Fichiers("v2");
    Pannes_Ecriture::Echouer_A(0);
    ASSERT_TRUE(w.Sauvegarde_Auto());
    const int ecritures = Pannes_Ecriture::Ecritures();
    const auto nouvelle = Sauvegardes();
    ASSERT_GE(ecritures, 8);
    int avertis = 0, contournes = 0;
    for (const bool suivantes : {false, true}) {
        for (int rang = 1; rang <= ecritures; ++rang) {
            SCOPED_TRACE(testing::Message() << "write " << rang << (suivantes ? " and after" : " alone"));
            for (const auto &[nom, contenu] : Sauvegardes())
                QFile::remove(temp->path() + "/sauve/" + nom);
            for (const auto &[nom, contenu] : premiere)
                ASSERT_TRUE(Ecrire_Octets(temp->path() + "/sauve/" + nom, contenu));
            svc->messages.clear();
            Pannes_Ecriture::Echouer_A(rang, suivantes);
            w.Mnu_Sauvegarde_Click();
            Pannes_Ecriture::Installer(nullptr);

            if (svc->messages.empty()) {
                EXPECT_FALSE(suivantes);
                EXPECT_EQ(Sauvegardes(), nouvelle);
                ++contournes;
                G().Numero_Sauvegarde = 1;
                continue;
            }
            ASSERT_EQ(svc->messages.size(), 1u);
            const QString &texte = svc->messages[0].texte;
            EXPECT_TRUE(texte.contains("a échoué")) << texte.toStdString();
            EXPECT_EQ(G().Numero_Sauvegarde, 1);
            const auto apres = Sauvegardes();
            if (!texte.contains("ATTENTION")) {
                EXPECT_TRUE(texte.contains("Aucun fichier de sauvegarde n'a été modifié")) << texte.toStdString();
                EXPECT_EQ(apres, premiere);
                continue;
            }
            EXPECT_TRUE(suivantes) << "a single failure is always taken back";
            ++avertis;
            Verifier_Anciens_Gardes(apres, premiere);
        }
    }
    EXPECT_GT(avertis, 0);
    // The links of the four former backup files.
    EXPECT_EQ(contournes, 4);
}

// The backup killed at any of its writes (each new copy written, the journal, each link and each
// rename): the next start makes the backup files one generation again, the former backup or the
// new one, byte for byte, with nothing left beside them. A restore then puts back that generation:
// the prefix file is never ahead of the log, though the backup holds more QSOs than the station.
TEST_F(Sauvegarde, ABackupKilledAtAnyWriteIsOneGenerationAtTheNextStart)
{
    const std::string f5 = Record_Test("01/02/21", "F5AAA", "12:00", "144 Mhz");
    const std::string ea9 = Record_Test("02/02/21", "EA9BB", "12:00", "432 Mhz");
    const std::string f_144 = "F      00000000001000000  France", f_rien = "F      00000000000000000  France";
    const std::string ea9_432 = "EA9    00000000000100000  Ceuta", ea9_rien = "EA9    00000000000000000  Ceuta";
    // The backup: two QSOs, both marked; the station: one QSO, only it marked.
    Ecrire_Fichier_Test(prefixe + ".bak", {f5, ea9});
    Ecrire_Fichier_Test(prefixe + "_Prefixe.bak", {f_144, ea9_432});
    Ecrire_Fichier_Test(prefixe + "_Activite.bak", {"QSO", "DFCF"});
    Ecrire_Fichier_Test(prefixe + "_Absent.bak", {"ZZ9ZZ"});
    const auto ancienne = Sauvegardes();
    Ecrire_Fichier_Test(Chemin("F1ABC.log"), {f5});
    Ecrire_Fichier_Test(Chemin("F1ABC_Prefixe.txt"), {f_144, ea9_rien});
    ASSERT_FALSE(Prefixe_En_Avance("F1ABC"));
    const std::map<QString, std::string> station = Fichiers_Station();

    DDFM w;
    Pannes_Ecriture::Echouer_A(0);
    ASSERT_TRUE(w.Sauvegarde_Auto());
    const int ecritures = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    const auto nouvelle = Sauvegardes();
    std::map<std::string, int> issues;
    for (int tuer = 1; tuer <= ecritures; ++tuer) {
        SCOPED_TRACE(testing::Message() << "killed at write " << tuer);
        for (const auto &[nom, contenu] : Sauvegardes())
            QFile::remove(temp->path() + "/sauve/" + nom);
        for (const auto &[nom, contenu] : ancienne)
            ASSERT_TRUE(Ecrire_Octets(temp->path() + "/sauve/" + nom, contenu));
        for (const auto &[suffixe, octets] : station)
            ASSERT_TRUE(Ecrire_Octets(Chemin("F1ABC" + suffixe), octets));
        ASSERT_TRUE(Tuer_A_L_Ecriture(tuer, [&] { w.Sauvegarde_Auto(); }));

        svc->messages.clear();
        const auto tue = Sauvegardes();
        if (!issues["mixed"] && tue.at("F1ABC.bak") != ancienne.at("F1ABC.bak") &&
            tue.at("F1ABC_Prefixe.bak") == ancienne.at("F1ABC_Prefixe.bak")) {
            // Left with a new log beside the former prefix file, started again on a disk that
            // refuses every write: the operator is told, and no restore reads the backup in that
            // state.
            ++issues["mixed"];
            Pannes_Ecriture::Echouer_A(1, true);
            const auto refuse = Redemarrer();
            ASSERT_FALSE(svc->messages.empty());
            EXPECT_TRUE(svc->messages[0].texte.contains("n'ont pas pu être remis en état")) << svc->messages[0].texte.toStdString();
            svc->messages.clear();
            svc->reponses = {Reponse::OK};
            refuse->Mnu_Restauration_Click();
            Pannes_Ecriture::Installer(nullptr);
            ASSERT_EQ(svc->messages.size(), 2u);
            EXPECT_TRUE(svc->messages[1].texte.startsWith("Restauration impossible"));
            EXPECT_EQ(Sauvegardes(), tue);
            EXPECT_EQ(Lire_Octets(Chemin("F1ABC.log")), station.at(".log"));
            svc->messages.clear();
        }
        const auto redemarre = Redemarrer();
        EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
        const auto apres = Sauvegardes();
        ASSERT_TRUE(apres == ancienne || apres == nouvelle) << testing::PrintToString(apres);
        ++issues[apres == nouvelle ? "new" : "former"];

        svc->reponses = {Reponse::OK};
        redemarre->Mnu_Restauration_Click();
        EXPECT_FALSE(Prefixe_En_Avance("F1ABC"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Lire_Octets(Chemin(QString("F1ABC") + Suffixes_Station[i])),
                      Lire_Octets(prefixe + Suffixes_Sauvegarde[i]));
    }
    EXPECT_GT(issues["new"], 0);
    EXPECT_GT(issues["former"], 0);
    EXPECT_EQ(issues["mixed"], 1);
}

// At start-up, what the program's own writes left when it was stopped goes, beside the station's
// files (and the files named after them), the installed files, in the program folder and beside
// the backup files; the operator's files stay, and so do the files of another station. An append
// to an award program's file that a stop cut short is settled.
TEST_F(Sauvegarde, TheStartUpRemovesTheLeftoversOfTheProgramsOwnWritesOnly)
{
    const QString sauve = temp->path() + "/sauve/";
    const struct {
        QString chemin;
        bool reste;
    } cas[] = {
        {Chemin("F1ABC.log.ecriture-en-cours"), false},
        {Chemin("F1ABC_Prefixe.txt.ecriture-en-cours.QwErTy"), false},
        {Chemin("F1ABC_Locator.txt.ecriture-en-cours"), false},
        {Chemin("F1ABC_Departement.txt.remplacement-en-attente"), false},
        {Chemin("F1ABC_Prefixe.txt.avant_raz.ecriture-en-cours"), false},
        {Chemin("F1ABC.log.avant_raz.2.ecriture-en-cours"), false},
        {Chemin("F1ABC.log.partiel.remplacement-en-attente"), false},
        {Chemin("FXXXX_Prefixe.txt.ecriture-en-cours"), false},
        {Chemin("Nomenclature.txt.ecriture-en-cours"), false},
        {Chemin("Temporaire1.txt"), false},
        {Chemin("Temporaire4.txt"), false},
        {Chemin("Temporaire5.txt.ecriture-en-cours"), false},
        {Chemin("Temporaire8.txt"), false},
        {sauve + "F1ABC.bak.remplacement-en-attente", false},
        {sauve + "F1ABC_Absent.bak.ecriture-en-cours", false},
        {sauve + "F1ABC.bak.ensemble.ecriture-en-cours", false},
        {Base_Registre::Fichier(Reglages::Application) + ".tmp", false},
        {Chemin("F1ABC.log.backup"), true},
        {Chemin("F1ABC.log.avant_raz"), true},
        {Chemin("F1ABC.log.partiel"), true},
        {Chemin("notes.txt"), true},
        {Chemin("Temporaire_notes.txt"), true},
        {Chemin("G4XYZ.log.ecriture-en-cours"), true},
        {sauve + "F1ABC.bak.backup", true},
        {sauve + "G4XYZ.bak.remplacement-en-attente", true},
        {sauve + "F1ABC.bak.suivant", true},
        {Chemin("F1ABC.log.old.suivant"), true},
        {Chemin("F1ABC.log.suivant"), true},
    };
    for (const auto &c : cas)
        ASSERT_TRUE(Ecrire_Octets(c.chemin, "reste"));
    // An export to an award program's file killed just before its line went in: the start puts
    // the line in, from the record the append kept.
    QDir(temp->path()).mkpath("diplomes");
    const QString diplome = temp->path() + "/diplomes/F6AWD_DFCF.log";
    ASSERT_TRUE(Ecrire_Octets(diplome, "A\r\n"));
    ASSERT_TRUE(Tuer_A_L_Ecriture(0, [&] { Ajouter_Ligne_Entiere(diplome, "LIGNE"); }, [&](int) {
        if (QFile::exists(Fiche_Ajout(diplome)))
            std::raise(SIGKILL);
        return false;
    }));
    ASSERT_EQ(Lire_Octets(diplome), "A\r\n");
    const auto w = Redemarrer();
    EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
    for (const auto &c : cas)
        EXPECT_EQ(QFile::exists(c.chemin), c.reste) << c.chemin.toStdString();
    EXPECT_EQ(Lire_Octets(diplome), "A\r\nLIGNE\r\n");
    EXPECT_FALSE(QFile::exists(Fiche_Ajout(diplome)));
}

// ---- the settings window -----------------------------------------------------------------------

TEST_F(Sauvegarde, SettingsWindowShowsStoresAndRefusesANonNumericInterval)
{
    Ecrire_Reglage_Station(Reglages::Cle::Delta_Sauvegarde, "25");
    Ecrire_Reglage_Station(Reglages::Cle::Sauvegarde_ADIF, "1");
    auto &d = Fenetre<Delta_QSO>();
    d.Montrer();
    EXPECT_EQ(d.Val_Delta->text(), "25");
    EXPECT_EQ(d.Le_Chemin->text(), Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, ""));
    EXPECT_TRUE(d.Sauve_ADIF->isChecked());
    EXPECT_FALSE(d.Sauve_Fin->isChecked());

    // A cancelled dialog: a message, the prefix stays; the switches are stored at once.
    d.Sauve_Fin->setChecked(true);
    QTest::mouseClick(d.New_Rep, Qt::LeftButton);
    ASSERT_EQ(svc->Textes(), std::vector<QString>{"selectionnez un fichier ou quitter"});
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Sauvegarde_Fin, ""), "1");
    EXPECT_EQ(G().Sauvegarde_Fin, 0);

    const QString nouveau = temp->path() + "/ailleurs/MonLog";
    svc->fichiers_enregistres = {nouveau};
    QTest::mouseClick(d.New_Rep, Qt::LeftButton);
    EXPECT_EQ(d.Le_Chemin->text(), nouveau);
    EXPECT_NE(Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, ""), nouveau);

    svc->messages.clear();
    d.Val_Delta->setText("dix");
    QTest::mouseClick(d.Enregistrer, Qt::LeftButton);
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("nombre entier"));
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Delta_Sauvegarde, ""), "25");
    EXPECT_NE(Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, ""), nouveau);
    EXPECT_TRUE(d.isVisible());

    d.Val_Delta->setText("15");
    d.Sauve_ADIF->setChecked(false);
    // A store that cannot be written: told; the store, the backups and the window stay as they
    // were.
    const QString delta = G().Delta_Sauvegarde, chemin = G().Chemin_Sauvegarde;
    Refus_Du_Registre(*svc, [&] { QTest::mouseClick(d.Enregistrer, Qt::LeftButton); },
                      "paramètres de sauvegarde n'ont pas été enregistrés");
    EXPECT_EQ(G().Delta_Sauvegarde, delta);
    EXPECT_EQ(G().Chemin_Sauvegarde, chemin);
    EXPECT_EQ(G().Sauvegarde_ADIF, 0);
    EXPECT_TRUE(d.isVisible());

    QTest::mouseClick(d.Enregistrer, Qt::LeftButton);
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Delta_Sauvegarde, ""), "15");
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, ""), nouveau);
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Sauvegarde_ADIF, ""), "0");
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Sauvegarde_Fin, ""), "1");
    EXPECT_EQ(G().Delta_Sauvegarde, "15");
    EXPECT_EQ(G().Chemin_Sauvegarde, nouveau);
    EXPECT_EQ(G().Sauvegarde_ADIF, 0);
    EXPECT_EQ(G().Sauvegarde_Fin, 1);
    EXPECT_FALSE(d.isVisible());
}
