// The three import entries of the Fichier menu on a started main window: the merged log is
// reloaded into the list, the board recounted, the ADIF import sorts the log, the others keep
// their block in one piece and rebuild the prefix file, and the last QSO ends selected.
#include "main_window/support_demarrage.h"

#include "interchange/export_adif.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QDir>
#include <functional>

using namespace Reglages;

namespace {

class Import_Fenetre : public Test_Fenetre_Principale
{
protected:
    void Demarrer()
    {
        // The board shows 144 Mhz: département 35 worked there, with a QSL received.
        Installer_Station("F4ABC", "JN18DU",
                          {Record_Test("01/02/21", "F1AAA", "12:00", "144 Mhz", "35", "", '3'),
                           Record_Test("01/04/21", "F2BBB", "09:00", "7.0 Mhz")});
        Ecrire_Section("F4ABC", Cle::Bande_Utilisee, "10");
        w = std::make_unique<DDFM>();
        w->Form_Load();
        ASSERT_EQ(w->Liste_QSO->Nombre(), 2);
        prefixe_avant = Lire_Octets(Chemin("F4ABC_Prefixe.txt")).value_or("");
        svc->messages.clear();
    }
    QString Fichier(const QString &nom, const std::string &octets)
    {
        const QString p = temp->path() + QLatin1Char('/') + nom;
        EXPECT_TRUE(Ecrire_Octets(p, octets));
        return p;
    }
    std::vector<std::string> Indicatifs_Du_Log() const
    {
        std::vector<std::string> r;
        for (const auto &l : Lire_Fichier_Test(Chemin("F4ABC.log")))
            r.push_back(Champ_Net(l, Col::Indicatif));
        return r;
    }
    // The list holds the log file, numbered from 1; the last line is selected and shown.
    void Liste_Egale_Au_Log_Et_Derniere_Selectionnee()
    {
        const auto log = Lire_Fichier_Test(Chemin("F4ABC.log"));
        const auto &lignes = w->Liste_QSO->modele()->Lignes();
        ASSERT_EQ(lignes.size(), log.size());
        for (std::size_t i = 0; i < log.size(); ++i)
            EXPECT_EQ(lignes[i], Ligne_Liste(static_cast<int>(i) + 1, log[i]));
        const int n = static_cast<int>(log.size());
        EXPECT_EQ(Nombre_QSO(), n);
        EXPECT_EQ(w->Liste_QSO->Index(), n - 1);
        EXPECT_EQ(Ligne_Selectionnee(), lignes.back());
        EXPECT_EQ(Principal()->Log().Numero_Selectionne(), n);
        EXPECT_EQ(Depuis_QString(w->Indicatif_A->text()), Champ_Net(log.back(), Col::Indicatif));
        EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro %1").arg(n));
        EXPECT_TRUE(w->Effacer->isEnabled());
    }
    QColor Cellule(int n) const { return Fond_De(w->Dpt[static_cast<std::size_t>(n)]); }

    std::unique_ptr<DDFM> w;
    std::string prefixe_avant;
};

} // namespace

TEST_F(Import_Fenetre, AdifReloadsRecountsSortsAndSelectsTheLastQso)
{
    EXIGER_LECTEUR_LOG();
    Demarrer();
    // The file's first QSO places the block between the two log QSOs; its second QSO is older
    // than the whole log, and the sort puts it first. One record has no band.
    svc->fichiers_ouverts.push_back(
        Fichier("journal.adi", "Export\r\n<EOH>\r\n"
                               "<CALL:5>F3CCC<QSO_DATE:8>20210301<TIME_ON:4>1000<BAND:2>2m<STATE:2>75"
                               "<QSL_SENT:1>Y<EOR>\r\n"
                               "<CALL:5>F4DDD<QSO_DATE:8>20210115<TIME_ON:4>1000<MODE:2>CW<EOR>\r\n"));
    w->Mnu_Import_ADIF->trigger();

    EXPECT_EQ(Indicatifs_Du_Log(), (std::vector<std::string>{"F4DDD", "F1AAA", "F3CCC", "F2BBB"}));
    Liste_Egale_Au_Log_Et_Derniere_Selectionnee();
    // The board counts the imported QSO of département 75 on 144 Mhz (QSL sent).
    EXPECT_EQ(Cellule(75), Couleurs::QSL_2);
    EXPECT_EQ(Cellule(35), Couleurs::QSL_3);
    EXPECT_EQ(w->Etat.Nombre_Contactes, 2);
    EXPECT_EQ(w->Frame3->title(), QString::fromUtf8(" 2 Départements sur 144 Mhz"));
    // The ADIF import ends with the prefix rebuild, as the other imports do: the prefix
    // statistics count the imported QSOs (F worked on 144 Mhz). Its summary comes last.
    ASSERT_FALSE(svc->messages.empty());
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le fichier Prefixe va etre mis a jour")));
    const Lignes prefixes = Lire_Lignes(Chemin("F4ABC_Prefixe.txt")).value_or(Lignes{});
    const int f = Ligne_Du_Prefixe(prefixes, "F3CCC");
    ASSERT_GE(f, 0);
    EXPECT_NE(Car(prefixes[static_cast<std::size_t>(f)], Colonne_Drapeaux + 10), '0');
    EXPECT_NE(Lire_Octets(Chemin("F4ABC_Prefixe.txt")).value_or(""), prefixe_avant);
    EXPECT_FALSE(G().MAJ_Prefixe_En_Cours);
    EXPECT_EQ(svc->messages.back().texte, QStringLiteral("Bande absente, remplacée par 1.8 Mhz : 1 QSO"));
    EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire8.txt")));
}

TEST_F(Import_Fenetre, EdiAndOwnLayoutKeepTheirBlockAndRebuildThePrefixFile)
{
    EXIGER_LECTEUR_LOG();
    Demarrer();
    svc->fichiers_ouverts.push_back(Fichier("concours.EDI", "[REG1TEST;1]\r\nPBand=144 MHz\r\n[QSORecords;2]\r\n"
                                                            "210301;1000;DL1XYZ;1;59;001;59;012;;JO62QM;\r\n"
                                                            "210110;1000;G4XYZ;2;599;002;599;013;;IO91VT;\r\n"
                                                            "[END;test]\r\n"));
    w->Mnu_Import_EDI->trigger();

    // The block stays in one piece, in front of the first later QSO of the log; no sort.
    EXPECT_EQ(Indicatifs_Du_Log(), (std::vector<std::string>{"F1AAA", "DL1XYZ", "G4XYZ", "F2BBB"}));
    Liste_Egale_Au_Log_Et_Derniere_Selectionnee();
    EXPECT_EQ(Cellule(35), Couleurs::QSL_3);
    EXPECT_EQ(w->Etat.Nombre_Contactes, 1);
    // The prefix file is rebuilt from the whole log: DL worked on 144 Mhz.
    ASSERT_FALSE(svc->messages.empty());
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le fichier Prefixe va etre mis a jour")));
    const Lignes prefixes = Lire_Lignes(Chemin("F4ABC_Prefixe.txt")).value_or(Lignes{});
    const int dl = Ligne_Du_Prefixe(prefixes, "DL1XYZ");
    ASSERT_GE(dl, 0);
    EXPECT_EQ(Car(prefixes[static_cast<std::size_t>(dl)], Colonne_Drapeaux + 10), '1');
    EXPECT_FALSE(G().MAJ_Prefixe_En_Cours);
    EXPECT_TRUE(w->Liste_QSO->isEnabled());

    // The own layout: its lines go in as they are, and the same refresh follows.
    const std::string vrn = Record_Test("05/03/21", "ON4AAA", "08:00", "432 Mhz", "59");
    svc->messages.clear();
    svc->fichiers_ouverts.push_back(Fichier("ancien.vrn", vrn + "\r\n"));
    w->Mnu_Import_VRN->trigger();
    EXPECT_EQ(Indicatifs_Du_Log(), (std::vector<std::string>{"F1AAA", "DL1XYZ", "G4XYZ", "ON4AAA", "F2BBB"}));
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC.log"))[3], vrn);
    Liste_Egale_Au_Log_Et_Derniere_Selectionnee();
    ASSERT_FALSE(svc->messages.empty());
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le fichier Prefixe va etre mis a jour")));
    EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire7.txt")));
}

TEST_F(Import_Fenetre, NothingStartsWhileThePrefixFileIsRebuilt)
{
    EXIGER_LECTEUR_LOG();
    Demarrer();
    const auto log = Lire_Octets(Chemin("F4ABC.log"));
    const QString edi = Fichier("c.edi", "[QSORecords;1]\r\n210301;1000;DL1XYZ;1;59;001;59;012;;JO62QM;\r\n");
    G().MAJ_Prefixe_En_Cours = true;
    for (QAction *a : {w->Mnu_Import_ADIF, w->Mnu_Import_EDI, w->Mnu_Import_VRN, w->Mnu_Restauration}) {
        svc->messages.clear();
        svc->fichiers_ouverts = {edi};
        a->trigger();
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral(" Mise a jour du fichier Prefixe en cours ")})
            << a->text().toStdString();
        EXPECT_EQ(svc->fichiers_ouverts.size(), 1u) << "no file dialog";
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), log);
    }
    G().MAJ_Prefixe_En_Cours = false;
    EXPECT_EQ(w->Liste_QSO->Nombre(), 2);
}

// The import dialog opens where the operator's files are: the home folder at first, then the
// folder of the last file imported, or of the last ADIF file exported; never the program's
// working folder. A folder removed since is not proposed.
TEST_F(Import_Fenetre, TheDialogOpensInTheFolderOfTheLastImportOrExport)
{
    EXIGER_LECTEUR_LOG();
    Demarrer();
    const QString importes = temp->path() + QStringLiteral("/importes");
    const QString exportes = temp->path() + QStringLiteral("/exportes");
    ASSERT_TRUE(QDir().mkpath(importes) && QDir().mkpath(exportes));
    const QString edi = Fichier("importes/c.edi", "[QSORecords;1]\r\n210301;1000;DL1XYZ;1;59;001;59;012;;JO62QM;\r\n");
    Ecrire_Section("F4ABC", Cle::Chemin_Sauvegarde, exportes + QStringLiteral("/F4ABC"));
    const struct {
        std::function<void()> avant; // what the operator did before opening the dialog
        QString fichier;             // the file chosen ("": cancelled)
        QString dossier;             // the folder the dialog opened in
    } cas[] = {
        {[] {}, QString(), QDir::homePath()},
        {[] {}, edi, QDir::homePath()},
        {[] {}, QString(), importes},
        {[] { ASSERT_TRUE(Exporter_Log_Adif_Complet()); }, QString(), exportes},
        {[&] { ASSERT_TRUE(QDir(exportes).removeRecursively()); }, QString(), QDir::homePath()},
    };
    ASSERT_NE(QDir::homePath(), QDir::currentPath());
    for (const auto &c : cas) {
        c.avant();
        svc->dossiers_ouverts.clear();
        svc->fichiers_ouverts.clear();
        if (!c.fichier.isEmpty())
            svc->fichiers_ouverts.push_back(c.fichier);
        w->Mnu_Import_EDI->trigger();
        ASSERT_EQ(svc->dossiers_ouverts.size(), 1u);
        EXPECT_EQ(svc->dossiers_ouverts[0], c.dossier) << c.fichier.toStdString();
    }
    EXPECT_EQ(Indicatifs_Du_Log(), (std::vector<std::string>{"F1AAA", "DL1XYZ", "F2BBB"}));
}
