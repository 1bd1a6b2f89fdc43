// While a set that replaces the station's files together is left under way (neither finished nor
// undone, for the next start to make whole), or its journal cannot be read (it may then be any
// set's), every way the operator has of writing into those files is refused with the one message
// that says why: the program folder keeps every byte, and the log list stays as it was.
#include "main_window/ddfm_log_test.h"

#include "log/chargement_log.h"
#include "log/journal.h"
#include "log/marques_qsl.h"
#include "log/prefixe.h"
#include "main_window/ajout_prefixe.h"
#include "platform/pannes.h"
#include "qsl/etiquettes.h"
#include "qsl/maj_qsl.h"
#include "qsl/multi_qsl.h"
#include "qsl/qsl_fenetre.h"
#include "qsl/qsl_ne_nr.h"
#include "qsl/select_qso.h"

#include <functional>

namespace {

class Ecritures_Refusees : public Fenetre_Log
{
protected:
    void SetUp() override
    {
        Fenetre_Log::SetUp();
        prefixe_ = Lire_Octets(Chemin_Fichier_Prefixe()).value_or("");
        ASSERT_FALSE(prefixe_.empty());
        adif_ = temp->path() + QStringLiteral("/import.adi");
        ASSERT_TRUE(Ecrire_Octets(adif_, "<EOH>\r\n<CALL:5>F3CCC<QSO_DATE:8>20210301<TIME_ON:4>1000<BAND:2>2m<EOR>\r\n"));
    }
    void TearDown() override
    {
        Fermer_Fenetres();
        Fenetre_Log::TearDown();
    }

    static void Fermer_Fenetres()
    {
        Decharger<Ajout_Prefixe>();
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Decharger<Multi_QSL>();
        Decharger<QSL_NE_NR>();
        Decharger<QSL>();
    }

    // The main window opened afresh, as Fenetre_Log makes it, on the station's files as they were
    // before any set: three QSOs in the log and the list, the second one selected, the blank
    // prefix file and an empty absent list. A set left under way by the row before is made whole
    // first.
    void Repartir()
    {
        Pannes_Ecriture::Installer(nullptr);
        Pannes_Ecriture::Installer_Lectures(nullptr);
        Fermer_Fenetres();
        ASSERT_EQ(Achever_Ensembles(Dossier()), QStringList());
        Ouvrir_Fenetre();
        Charger(Records(3));
        ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), prefixe_));
        ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Absent(), ""));
        w->Liste_QSO->Selectionner(1);
        ASSERT_EQ(Principal()->Log().Ligne_Selectionnee(), Lignes_Liste()[1]);
    }

    // A restore of the log and the prefix file put in place as far as the log, when the disk
    // fills up: the prefix file cannot follow, nor the log be put back. The set stays under way,
    // for the next start to finish or undo, and names both files. The log then holds the same
    // QSOs and one more, so that every write refused below would have changed it.
    void Laisser_Restauration_En_Suspens()
    {
        const std::string log = Lire_Octets(Fichier_Log()).value_or("");
        Fichiers_En_Attente restauration;
        ASSERT_TRUE(restauration.Preparer(Fichier_Log(), log + Record_Test("10/01/21", "F9ZZZ") + "\r\n"));
        ASSERT_TRUE(restauration.Preparer(Chemin_Fichier_Prefixe(), prefixe_ + "ZZ9    00000000000000000  Ailleurs\r\n"));
        Pannes_Ecriture::Installer([this, log](int) { return Lire_Octets(Fichier_Log()) != log; });
        bool remis = true;
        EXPECT_FALSE(restauration.Mettre_En_Place(nullptr, &remis));
        Pannes_Ecriture::Installer(nullptr);
        ASSERT_FALSE(remis);
        ASSERT_EQ(Fichiers_Station_En_Suspens(), (QStringList{QStringLiteral("F6ABC.log"), QStringLiteral("F6ABC_Prefixe.txt")}));
    }

    // The journal of a set whose targets all hold their new content (only its end was not seen to,
    // which replaces none of them), but which cannot be read now: every read of the program's own
    // files fails, as on a disk that answers an I/O error. It may be any set's: every file of the
    // station is taken for one it may replace.
    void Laisser_Journal_Illisible()
    {
        ASSERT_TRUE(Ecrire_Octets(Fichier_Log() + ".ensemble",
                                  "Tervane : fichiers mis en place ensemble\r\n.remplacement-en-attente\r\n+F6ABC.log\r\n"));
        ASSERT_EQ(Fichiers_Station_En_Suspens(), QStringList());
        Pannes_Ecriture::Installer_Lectures([](int) { return true; });
        QStringList illisibles;
        ASSERT_EQ(Fichiers_Station_En_Suspens(&illisibles).size(), Fichiers_De_La_Station().size());
        ASSERT_EQ(illisibles, QStringList{Fichier_Log() + ".ensemble"});
    }
    // The two ways the station's files are left to the next start.
    struct En_Suspens {
        const char *quoi;
        void (Ecritures_Refusees::*laisser)();
    };
    static constexpr En_Suspens Suspens[] = {
        {"a restore left under way", &Ecritures_Refusees::Laisser_Restauration_En_Suspens},
        {"a journal that cannot be read", &Ecritures_Refusees::Laisser_Journal_Illisible},
    };

    // The message every refused write shows.
    QString Refus()
    {
        svc->messages.clear();
        EXPECT_FALSE(Fichiers_Station_Modifiables());
        const std::vector<QString> textes = svc->Textes();
        svc->messages.clear();
        if (textes.size() != 1u) {
            ADD_FAILURE() << testing::PrintToString(textes);
            return {};
        }
        EXPECT_TRUE(textes[0].contains("à moitié remplacés")) << textes[0].toStdString();
        EXPECT_TRUE(textes[0].contains("aucun QSO ne peut être enregistré")) << textes[0].toStdString();
        return textes[0];
    }

    std::string prefixe_;
    QString adif_;
};

} // namespace

TEST_F(Ecritures_Refusees, NothingIsWrittenIntoTheStationsFilesWhileASetReplacingThemIsUnderWay)
{
    const struct {
        const char *quoi;
        std::size_t questions; // the messages the path shows before it writes
        std::function<void()> faire;
    } cas[] = {
        {"a QSO typed and recorded", 0,
         [this] {
             w->Date_A->setText(QStringLiteral("09/07/21"));
             w->Indicatif_A->setText(QStringLiteral("F5XYZ"));
             w->Debut_A->setText(QStringLiteral("14:25"));
             w->Depart_A->setText(QStringLiteral("75"));
             w->Locator_A->setText(QStringLiteral("JN18DU"));
             w->Bande_A->Texte(QStringLiteral("144 Mhz"));
             w->Mode_A->Texte(QStringLiteral("SSB"));
             w->RSTE_A->setText(QStringLiteral("59"));
             w->RSTR_A->setText(QStringLiteral("57"));
             w->Activ_A->Selectionner(0);
             // The nomenclature gave nothing for the call: recording would offer to store it,
             // which the refusal comes before.
             w->Etat.Indicatif_Saisi = "F5XYZ";
             w->Etat.Departement_Saisi = "75";
             w->Etat.Departement_Nomenclature.clear();
             w->Etat.Locator_Nomenclature_Origine.clear();
             w->Enregistrer_Click();
         }},
        // The append itself refuses, behind the window's own refusal above.
        {"a QSO appended to the log", 0, [] { EXPECT_FALSE(Ajout_Ligne_Log(Record_Test("09/07/21", "F5XYZ"))); }},
        // The main window marks one QSO's QSL by an edit of that QSO.
        {"the selected QSO edited, its QSL marked received", 0,
         [this] {
             w->Liste_QSO_DblClick();
             ASSERT_TRUE(w->Etat.Mode_Edition);
             w->QSLR_A_Click();
             ASSERT_EQ(w->QSLR_A->text(), QStringLiteral("X"));
             w->Enregistrer_Click();
         }},
        {"the selected QSO deleted", 1,
         [this] {
             svc->reponses = {Reponse::Oui};
             w->Effacer_Click();
         }},
        {"the log sorted", 0, [this] { w->Mnu_Tri_Log->trigger(); }},
        {"the selected QSO's QSL received", 0,
         [] {
             const std::string record = Record_De_Ligne(Principal()->Log().Ligne_Selectionnee());
             EXPECT_EQ(Enregistrement_QSL_Recue(Code_QSL_De(record)).etat, Resultat_QSL::Echec);
         }},
        {"the selected QSO's QSL sent", 0,
         [] {
             const std::string record = Record_De_Ligne(Principal()->Log().Ligne_Selectionnee());
             EXPECT_EQ(Enregistrement_QSL_Envoyee(Code_QSL_De(record)).etat, Resultat_QSL::Echec);
         }},
        {"QSLs received on several QSOs", 0,
         [this] {
             w->Mnu_Gerer_QSL->trigger();
             Fenetre<QSL>().Multiple->click();
             Multi_QSL &m = Fenetre<Multi_QSL>();
             m.Recherche->click();
             ASSERT_FALSE(m.Coches->Lignes().empty());
             m.Coches->setData(m.Coches->index(0), Qt::Checked, Qt::CheckStateRole);
             m.Enregistre->click();
         }},
        {"QSLs marked sent after the labels", 0,
         [] {
             Fenetre<Select_QSO>().Liste_Imprime->modele()->Remplacer(
                 {Ligne_Marques_QSL(Principal()->Log().Ligne_Selectionnee())});
             Fenetre<Etiquettes>().MAJ_QSL_Envoyees();
         }},
        {"an ADIF file imported", 0,
         [this] {
             svc->fichiers_ouverts = {adif_};
             w->Mnu_Import_ADIF->trigger();
         }},
        {"a prefix added by hand", 0,
         [this] {
             w->Mnu_Prefixe->trigger();
             Ajout_Prefixe &a = Fenetre<Ajout_Prefixe>();
             a.N_Prefixe->setText(QStringLiteral("ZZ9"));
             a.N_Pays->setText(QStringLiteral("Ailleurs"));
             a.Ajouter->click();
         }},
        {"the prefix file rebuilt", 1, [this] { w->Mnu_MAJ_Prefixe->trigger(); }},
        // As does the prefix file's update for a new QSO, behind the window's refusal of the QSO.
        {"a prefix marked worked", 0,
         [] {
             std::string drapeau, pays, prefixe;
             EXPECT_EQ(Modif_Prefixe_Nouveau("F5XYZ", "144 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::Erreur);
         }},
    };
    for (const auto &e : Suspens) {
        for (const auto &c : cas) {
            SCOPED_TRACE(testing::Message() << e.quoi << ", " << c.quoi);
            Repartir();
            (this->*e.laisser)();
            const QString refus = Refus();
            const auto fichiers = Fichiers_Du_Dossier(Dossier());
            const auto liste = Lignes_Liste();
            const std::string selection = Principal()->Log().Ligne_Selectionnee();

            c.faire();

            const std::vector<QString> textes = svc->Textes();
            EXPECT_EQ(textes.size(), c.questions + 1) << testing::PrintToString(textes);
            if (!textes.empty())
                EXPECT_EQ(textes.back(), refus);
            EXPECT_EQ(Fichiers_Du_Dossier(Dossier()), fichiers);
            EXPECT_EQ(Lignes_Liste(), liste);
            EXPECT_EQ(Principal()->Log().Ligne_Selectionnee(), selection);
        }
    }
}

// The log loaded meanwhile (a restore's reload, a start that could not make the set whole) is read
// as it stands: an end a stop cut short is left for the start that makes the set whole, and no
// file of the folder changes.
TEST_F(Ecritures_Refusees, TheLogLoadedMeanwhileIsReadAsItStands)
{
    const struct {
        const char *quoi;
        std::function<std::string(const std::string &)> couper;
        std::size_t lignes; // the lines the list then shows beyond the log's QSOs: the cut one too, as it stands
    } cas[] = {
        {"the last QSO without its line end", [](const std::string &log) { return log.substr(0, log.size() - 2); }, 0},
        {"a QSO cut short", [](const std::string &log) { return log + Record_Test("11/01/21", "F8YYY").substr(0, 30); }, 1},
    };
    for (const auto &e : Suspens) {
        for (const auto &c : cas) {
            SCOPED_TRACE(testing::Message() << e.quoi << ", " << c.quoi);
            Repartir();
            (this->*e.laisser)();
            const std::string log = Lire_Octets(Fichier_Log()).value_or("");
            const std::size_t qso = log.size() / (Longueur_Enregistrement + 2);
            ASSERT_TRUE(Ecrire_Octets(Fichier_Log(), c.couper(log)));
            const auto fichiers = Fichiers_Du_Dossier(Dossier());
            svc->messages.clear();

            ASSERT_TRUE(Chargement_Log(QStringLiteral("F6ABC")));

            EXPECT_EQ(Fichiers_Du_Dossier(Dossier()), fichiers);
            EXPECT_TRUE(svc->messages.empty()) << testing::PrintToString(svc->Textes());
            EXPECT_EQ(Lignes_Liste().size(), qso + c.lignes);
        }
    }
}
