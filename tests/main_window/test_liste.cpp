// The log list: click and double-click by state, deletion, sort, and the record of an edited QSO.
#include "main_window/ddfm_log_test.h"

#include "log/geometrie.h"
#include "log/prefixe.h"
#include "platform/pannes.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

class Liste_Log : public Fenetre_Log
{
protected:
    // The QSO of line `numero` opened for editing as the operator does it: click, then double-click.
    void Ouvrir(int numero)
    {
        w->Liste_QSO->Selectionner(numero - 1);
        w->Liste_QSO_DblClick();
        ASSERT_TRUE(w->Etat.Mode_Edition);
    }
    std::vector<QWidget *> Champs() const
    {
        return {w->Indicatif_A, w->Depart_A, w->Locator_A, w->Bande_A, w->Mode_A, w->Activ_A, w->Date_A,
                w->Debut_A,     w->Fin_A,    w->RSTE_A,    w->RSTR_A,  w->Prenom_A, w->QTH_A, w->Remarques_A,
                w->QSLE_A,      w->QSLR_A};
    }
};

// A record with locator, QSL state and dates, first name, QTH and remarks.
std::string Record_Complet(const std::string &date, const std::string &indicatif, const std::string &locator,
                           char etat, const std::string &remarques = "")
{
    std::string r = Record_Test(date, indicatif, "12:00", "144 Mhz", "75", locator, etat);
    r.replace(110, 15, Cadre("Marc", 15));
    r.replace(88, 20, Cadre("PARIS", 20));
    r.replace(136, 8, "01/02/21");
    r.replace(145, 8, "03/04/21");
    r.replace(168, 30, Cadre(remarques, 30));
    // Distance and azimuth as the entry shows them from JN18EU.
    std::string distance = "?", azimut = "?";
    if (locator == "JN18EU")
        distance = "0";
    else if (!locator.empty()) {
        distance = std::to_string(Distance_Km("JN18EU", locator));
        azimut = std::to_string(Azimut_Degres("JN18EU", locator));
    }
    r.replace(154, 10, Cadre(distance, 6) + Cadre(azimut, 4));
    return r;
}

TEST_F(Liste_Log, ClicEtDoubleClicSelonLEtat)
{
    const struct {
        const char *etat;
        bool clic_actif, edition;
        bool montre, ouvre;
    } cas[] = {
        {"demarrage", false, false, false, false},
        {"consultation", true, false, true, true},
        {"edition", false, true, false, false},
    };
    for (const auto &c : cas) {
        Charger(Records(20));
        w->Etat.Clic_Liste_Actif = c.clic_actif;
        w->Etat.Mode_Edition = c.edition;
        w->Log().Noter_Selection(std::string(), 0);
        for (QWidget *ch : Champs())
            ch->setEnabled(true);
        w->Indicatif_A->setText(QStringLiteral("EN COURS"));
        w->Effacer->setEnabled(false);
        w->Frame4->setTitle(QStringLiteral("QSO numéro 21"));
        w->Enregistrer->setText(QStringLiteral("QSO Suivant"));

        w->Liste_QSO->Selectionner(11);
        EXPECT_EQ(w->Liste_QSO->Index(), 11) << c.etat;
        if (c.montre) {
            EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 12) << c.etat;
            EXPECT_EQ(Ligne_Selectionnee(), Lignes_Liste()[11]) << c.etat;
            EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 12")) << c.etat;
            EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F1A12")) << c.etat;
            EXPECT_EQ(w->Date_A->text(), QStringLiteral("12/01/21")) << c.etat;
            EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("144 Mhz")) << c.etat;
            EXPECT_EQ(w->Activ_A->Texte(), QStringLiteral("QSO")) << c.etat;
            EXPECT_EQ(w->Etat.Indicatif_Origine, "F1A12") << c.etat;
            EXPECT_EQ(w->Etat.Departement_Origine, "75") << c.etat;
            for (QWidget *ch : Champs())
                EXPECT_FALSE(ch->isEnabled()) << c.etat;
            EXPECT_TRUE(w->Effacer->isEnabled()) << c.etat;
        } else {
            EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 0) << c.etat;
            EXPECT_TRUE(Ligne_Selectionnee().empty()) << c.etat;
            EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("EN COURS")) << c.etat;
            EXPECT_FALSE(w->Effacer->isEnabled()) << c.etat;
        }

        w->Liste_QSO_DblClick();
        if (c.ouvre) {
            EXPECT_TRUE(w->Etat.Mode_Edition) << c.etat;
            EXPECT_FALSE(w->Etat.Clic_Liste_Actif) << c.etat;
            for (QWidget *ch : Champs())
                EXPECT_TRUE(ch->isEnabled()) << c.etat;
            EXPECT_EQ(w->Enregistrer->text(), QStringLiteral("Valider")) << c.etat;
            EXPECT_TRUE(w->Enregistrer->isEnabled()) << c.etat;
            EXPECT_FALSE(w->Recherche->isEnabled()) << c.etat;
            EXPECT_FALSE(w->Effacer->isEnabled()) << c.etat;
            EXPECT_EQ(w->Bande_DDFM->Texte(), QStringLiteral("144 Mhz")) << c.etat;
            EXPECT_EQ(w->Etat.Bande_Tableau, "144 Mhz") << c.etat;
            EXPECT_TRUE(w->Option1_1->isChecked()) << c.etat;
            EXPECT_EQ(w->Etat.Activite_Origine, "QSO") << c.etat;
            // Once open, another click shows nothing.
            w->Liste_QSO->Selectionner(2);
            EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 12) << c.etat;
            EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F1A12")) << c.etat;
        } else {
            EXPECT_EQ(w->Etat.Mode_Edition, c.edition) << c.etat;
            EXPECT_NE(w->Enregistrer->text(), QStringLiteral("Valider")) << c.etat;
        }
        EXPECT_TRUE(svc->messages.empty()) << c.etat;
    }
}

TEST_F(Liste_Log, LeClicRecalculeDistanceEtAzimutEtMontreLesQSL)
{
    const struct {
        std::string locator;
        char etat;
        QString distance, azimut, qsle, qslr;
    } cas[] = {
        {"JN18EU", '4', "0", "?", "X", "X"},
        {"", '1', "?", "?", "", ""},
        {"JN18DU", '2', QString::number(Distance_Km("JN18EU", "JN18DU")),
         QString::number(Azimut_Degres("JN18EU", "JN18DU")), "X", ""},
        {"JN18DU", '3', "", "", "", "X"},
    };
    std::vector<std::string> records;
    for (const auto &c : cas)
        records.push_back(Record_Complet("01/01/21", "F1AAA", c.locator, c.etat));
    Charger(records);
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const auto &c = cas[i];
        w->Liste_QSO->Selectionner(static_cast<int>(i));
        if (!c.distance.isEmpty()) {
            EXPECT_EQ(w->Distance_A->text(), c.distance) << i;
            EXPECT_EQ(w->Azimut_A->text(), c.azimut) << i;
        }
        EXPECT_EQ(w->QSLE_A->text(), c.qsle) << i;
        EXPECT_EQ(w->QSLR_A->text(), c.qslr) << i;
    }
    // A state that is not 1-4 leaves both boxes as they were.
    std::string r = records[0];
    r[134] = '7';
    Charger({r});
    w->QSLE_A->setText(QStringLiteral("X"));
    w->QSLR_A->clear();
    w->Liste_QSO->Selectionner(0);
    EXPECT_EQ(w->QSLE_A->text(), QStringLiteral("X"));
    EXPECT_TRUE(w->QSLR_A->text().isEmpty());
}

TEST_F(Liste_Log, DoubleClicSansLigneSelectionnee)
{
    Charger(Records(3));
    w->Liste_QSO->Surligner(-1);
    w->Liste_QSO_DblClick();
    EXPECT_EQ(Textes_Messages(), std::vector<std::string>{"Selectionnez d'abord un QSO"});
    EXPECT_FALSE(w->Etat.Mode_Edition);
    EXPECT_TRUE(w->Etat.Clic_Liste_Actif);
}

TEST_F(Liste_Log, EffacerLeCinquiemeDeDix)
{
    const auto records = Records(10);
    Charger(records);
    w->Liste_QSO->Selectionner(4);
    svc->reponses = {Reponse::Oui, Reponse::Non};
    w->Effacer_Click();

    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_EQ(svc->messages[0].texte, QStringLiteral("Effacer le QSO avec la station F1A5 ?"));
    EXPECT_EQ(svc->messages[0].boutons, Boutons::Oui_Non);
    EXPECT_EQ(svc->messages[1].texte,
              QStringLiteral("L'indicatif F1A5 a été éffacé\r\ns'il avait donné lieu a un nouveau prefixe\r\n"
                             "voulez vous effectuer la mise a jour du fichier Prefixe\u00a0?"));
    EXPECT_EQ(svc->messages[1].icone, Icone::Question);
    // Enter alone neither deletes the QSO nor rebuilds the prefix file.
    EXPECT_TRUE(svc->messages[0].refus_par_defaut);
    EXPECT_TRUE(svc->messages[1].refus_par_defaut);
    std::vector<std::string> attendu = records;
    attendu.erase(attendu.begin() + 4);
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), attendu);
    ASSERT_EQ(Lignes_Liste().size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Lignes_Liste()[static_cast<std::size_t>(i)], Ligne_Liste(i + 1, attendu[static_cast<std::size_t>(i)]));
    EXPECT_EQ(Nombre_QSO(), 9);
    EXPECT_EQ(w->Liste_QSO->Index(), 8);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 9);
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 10"));
    EXPECT_FALSE(w->Effacer->isEnabled());
    EXPECT_FALSE(w->Enregistrer->isEnabled());
    EXPECT_TRUE(w->Recherche->isEnabled());
}

TEST_F(Liste_Log, EffacerRefuseOuAttendu)
{
    const auto records = Records(4);
    // No line selected; the operator declines; a prefix rebuild is running.
    for (const char *cas : {"sans ligne", "non", "mise a jour"}) {
        Charger(records);
        svc->messages.clear();
        const std::string c = cas;
        if (c == "sans ligne")
            w->Liste_QSO->Surligner(-1);
        else
            w->Liste_QSO->Selectionner(1);
        svc->reponses = {Reponse::Non};
        G().MAJ_Prefixe_En_Cours = c == "mise a jour";
        w->Effacer_Click();
        EXPECT_EQ(svc->messages.size(), 1u) << cas;
        EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), records) << cas;
        EXPECT_EQ(Records_Liste(), records) << cas;
        EXPECT_EQ(Nombre_QSO(), 4) << cas;
    }
    // Nor can a QSO be opened for editing during the rebuild.
    w->Liste_QSO->Selectionner(1);
    w->Liste_QSO_DblClick();
    EXPECT_FALSE(w->Etat.Mode_Edition);
}

TEST_F(Liste_Log, TrierLeLog)
{
    Charger({Record_Test("01/03/21", "F1CCC"), Record_Test("01/01/49", "F1BBB"), Record_Test("31/12/99", "F1AAA")});
    w->Date_Click();
    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 3u);
    EXPECT_EQ(Mid(fichier[0], 11, 5), "F1AAA");
    EXPECT_EQ(Mid(fichier[1], 11, 5), "F1CCC");
    EXPECT_EQ(Mid(fichier[2], 11, 5), "F1BBB");
    EXPECT_EQ(Records_Liste(), fichier);
    EXPECT_EQ(w->Liste_QSO->Index(), 2);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 3);
    ASSERT_FALSE(Notice::Journal().empty());
    EXPECT_EQ(Notice::Journal().front().first, QStringLiteral("Chargement du log"));
}

// ---- recording an edited QSO -------------------------------------------------------------

TEST_F(Liste_Log, EditionDuSeptiemeDeVingt)
{
    auto records = Records(20);
    records[6] = Record_Complet("07/01/21", "F1A7", "", '1', "ANCIENNE");
    Charger(records);
    Ouvrir(7);
    w->Indicatif_A->setText(QStringLiteral("f1abc"));
    w->Remarques_A->setText(QStringLiteral("  signal tres fort sur la bande  "));
    w->QSLE_A->setText(QStringLiteral("X"));
    w->QSLR_A->setText(QStringLiteral("X"));
    svc->reponses = {Reponse::Annuler};
    w->Enregistrer_Click();

    const std::string record = "07/01/21  "
                               "F1ABC       "
                               "12:00  "
                               "12:00  "
                               "75   "
                               "        "
                               "144 Mhz   "
                               "SSB      "
                               "59        "
                               "59        "
                               "PARIS                 "
                               "Marc                    "
                               "4 "
                               "01/02/21 03/04/21 "
                               "?     "
                               "?   "
                               "0   "
                               "SIGNAL TRES FORT SUR LA BANDE "
                               "*";
    ASSERT_EQ(record.size(), 199u);
    records[6] = record;
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), records);
    ASSERT_EQ(Lignes_Liste().size(), 20u);
    EXPECT_EQ(Lignes_Liste()[6], "    7 " + record);
    EXPECT_EQ(Records_Liste(), records);
    EXPECT_EQ(w->Liste_QSO->Index(), 6);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 7);
    EXPECT_EQ(Ligne_Selectionnee(), "    7 " + record);
    EXPECT_FALSE(w->Etat.Mode_Edition);
    EXPECT_TRUE(w->Etat.Clic_Liste_Actif);
    EXPECT_EQ(w->Enregistrer->text(), QStringLiteral("QSO Suivant"));
    EXPECT_EQ(w->NB_Debug->text(), QStringLiteral("13"));
    EXPECT_EQ(Nombre_QSO(), 20);
    // The call changed: the prefix question names the call before the edit.
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(svc->messages[0].texte,
              QStringLiteral("L'indicatif F1A7 a été modifié\r\ns'il avait donné lieu a un nouveau prefixe\r\n"
                             "voulez vous effectuer la mise a jour du fichier Prefixe\u00a0?"));
    EXPECT_EQ(svc->messages[0].boutons, Boutons::OK_Annuler);
    EXPECT_TRUE(svc->messages[0].refus_par_defaut) << "Annuler is the default button";
}

TEST_F(Liste_Log, CasesQSLDonnentLEtatEtGardentLesDates)
{
    const struct {
        const char *qsle, *qslr;
        char etat;
    } cas[] = {{"", "", '1'}, {"X", "", '2'}, {"", "X", '3'}, {"X", "X", '4'}};
    for (const auto &c : cas) {
        auto records = Records(3);
        records[1] = Record_Complet("02/01/21", "F1A2", "JN18DU", '4');
        Charger(records);
        Ouvrir(2);
        w->QSLE_A->setText(QString::fromLatin1(c.qsle));
        w->QSLR_A->setText(QString::fromLatin1(c.qslr));
        w->Enregistrer_Click();
        const auto fichier = Lire_Fichier_Test(Fichier_Log());
        ASSERT_EQ(fichier.size(), 3u);
        // Only the state changed: the rest of the record, QSL dates included, is as it was.
        std::string attendu = records[1];
        attendu[134] = c.etat;
        EXPECT_EQ(fichier[1], attendu) << c.etat;
    }
}

TEST_F(Liste_Log, CaseQSLInvalideGardeLEditionOuverte)
{
    Charger(Records(3));
    Ouvrir(2);
    w->QSLR_A->setText(QStringLiteral("Y"));
    w->Enregistrer_Click();
    EXPECT_EQ(Textes_Messages(), std::vector<std::string>{"Click de la sourie dans la fenetre 'Qsl R'"});
    EXPECT_TRUE(w->Etat.Mode_Edition);
    EXPECT_FALSE(w->Etat.Clic_Liste_Actif);
    EXPECT_EQ(w->Enregistrer->text(), QStringLiteral("Valider"));
    EXPECT_EQ(Records_Liste(), Records(3));
}

TEST_F(Liste_Log, UnSeulQSORefuseDeuxAcceptes)
{
    for (int n : {1, 2}) {
        Charger(Records(n));
        svc->messages.clear();
        Ouvrir(1);
        w->Remarques_A->setText(QStringLiteral("corrige"));
        w->Enregistrer_Click();
        const auto fichier = Lire_Fichier_Test(Fichier_Log());
        ASSERT_EQ(fichier.size(), static_cast<std::size_t>(n));
        if (n == 1) {
            EXPECT_EQ(Textes_Messages(), std::vector<std::string>{
                                             "Il doit y avoir au moins DEUX QSO d'enregistré pour pouvoir modifier le premier QSO"});
            EXPECT_TRUE(w->Etat.Mode_Edition);
            EXPECT_EQ(fichier, Records(1));
            w->Liste_QSO->Selectionner(0); // clicks stay inactive
            EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("corrige"));
            w->Etat.Mode_Edition = false;
            w->Etat.Clic_Liste_Actif = true;
        } else {
            EXPECT_TRUE(svc->messages.empty());
            EXPECT_FALSE(w->Etat.Mode_Edition);
            EXPECT_EQ(Mid(fichier[0], 169, 7), "CORRIGE");
        }
    }
}

TEST_F(Liste_Log, LocatorChangeRecalculeDistanceEtAzimut)
{
    const struct {
        QString locator;
        std::string distance_azimut;
    } cas[] = {{"JN18EU", "0     ?   "}, {"", "?     ?   "}};
    for (const auto &c : cas) {
        auto records = Records(3);
        records[1] = Record_Complet("02/01/21", "F1A2", "JN18DU", '1');
        Charger(records);
        Ouvrir(2);
        w->Locator_A->setText(c.locator);
        w->Enregistrer_Click();
        const auto fichier = Lire_Fichier_Test(Fichier_Log());
        ASSERT_EQ(fichier.size(), 3u);
        EXPECT_EQ(Mid(fichier[1], 155, 10), c.distance_azimut) << c.locator.toStdString();
        EXPECT_EQ(Mid(fichier[1], 42, 8), Cadre(c.locator.toStdString(), 8));
    }
}

// Another window moves Ligne_Selectionnee, or marks the QSO's QSL, while the edit is open: the
// edit still replaces the QSO opened by the double-click, and only it.
TEST_F(Liste_Log, LEditionViseLeQSOOuvert)
{
    for (const char *cas : {"selection deplacee", "qsl marquee ailleurs"}) {
        auto records = Records(10);
        Charger(records);
        Ouvrir(7);
        if (std::string(cas) == "selection deplacee") {
            w->Log().Noter_Selection(Lignes_Liste()[2], 3);
        } else {
            records[6][134] = '2';
            records[6].replace(136, 8, "05/05/21");
            w->Liste_QSO->modele()->Changer(6, Ligne_Liste(7, records[6]));
            Ecrire_Fichier_Test(Fichier_Log(), records);
            w->Log().Noter_Ligne_Selectionnee(Lignes_Liste()[6]);
        }
        w->Prenom_A->setText(QStringLiteral("Paul"));
        w->QSLE_A->setText(QStringLiteral("X"));
        w->Enregistrer_Click();

        const auto fichier = Lire_Fichier_Test(Fichier_Log());
        ASSERT_EQ(fichier.size(), 10u) << cas;
        EXPECT_EQ(Records_Liste(), fichier) << cas;
        for (int i = 0; i < 10; ++i) {
            if (i == 6)
                continue;
            EXPECT_EQ(fichier[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(i)]) << cas << i;
        }
        EXPECT_EQ(Mid(fichier[6], 111, 4), "Paul") << cas;
        EXPECT_EQ(Mid(fichier[6], 11, 4), "F1A7") << cas;
        EXPECT_EQ(Mid(fichier[6], 135, 10), std::string(cas) == "selection deplacee" ? "2         " : "2 05/05/21")
            << cas;
        EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 7) << cas;
    }
}

} // namespace

namespace {

struct DDFM_Verrou : DDFM {
    using DDFM::Verrouiller_Journal;
};
class Verrou_Journal : public Test_Tervane
{
};

// The lock of a prefix rebuild may be taken twice (the rebuild's own hook inside the deletion's):
// only the last unlock gives back the states the first lock found.
TEST_F(Verrou_Journal, ImbriqueRendLesEtatsDuPremier)
{
    DDFM_Verrou v;
    v.Effacer->setEnabled(true);
    v.Mnu_Import_EDI->setEnabled(false); // stays as it was found
    // Everything that would change the log or the prefix file meanwhile.
    const std::initializer_list<QAction *> menus = {v.Mnu_Tri_Log, v.Mnu_MAJ_Prefixe, v.Mnu_Import_ADIF,
                                                    v.Mnu_Import_VRN, v.Mnu_RAZ_All, v.Mnu_Restauration,
                                                    v.Mnu_Indicatif, v.Mnu_Prefixe};
    v.Verrouiller_Journal(true);
    v.Verrouiller_Journal(true);
    for (QWidget *c : std::initializer_list<QWidget *>{v.Liste_QSO, v.Effacer, v.Date})
        EXPECT_FALSE(c->isEnabled());
    for (QAction *a : menus)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(v.Mnu_Import_EDI->isEnabled());
    v.Verrouiller_Journal(false);
    EXPECT_FALSE(v.Liste_QSO->isEnabled());
    EXPECT_FALSE(v.Mnu_Tri_Log->isEnabled());
    v.Verrouiller_Journal(false);
    for (QWidget *c : std::initializer_list<QWidget *>{v.Liste_QSO, v.Effacer, v.Date})
        EXPECT_TRUE(c->isEnabled());
    for (QAction *a : menus)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(v.Mnu_Import_EDI->isEnabled());
    v.Verrouiller_Journal(false); // one unlock too many changes nothing
    EXPECT_TRUE(v.Liste_QSO->isEnabled());
}

// The prefix rebuild locks the list while it runs, which takes the keyboard from it: the rebuild
// over, done or refused by a full disk, the list has the keyboard again, so that the arrows go on
// through the log instead of reaching whatever the lock handed the keyboard to.
TEST_F(Liste_Log, LaMiseAJourDesPrefixesRendLeClavierALaListe)
{
    Charger(Records(3));
    // The lock the start-up hooks to the rebuild.
    const auto verrouiller = &DDFM_Verrou::Verrouiller_Journal;
    Definir_Verrou_Journal([f = w.get(), verrouiller](bool verrouille) { (f->*verrouiller)(verrouille); });
    w->show();
    for (bool refusee : {true, false}) {
        SCOPED_TRACE(refusee ? "refused" : "done");
        w->Liste_QSO->setFocus();
        svc->messages.clear();
        Pannes_Ecriture::Echouer_A(refusee ? 1 : 0, true);
        w->Mnu_MAJ_Prefixe->trigger();
        Pannes_Ecriture::Installer(nullptr);
        // The rebuild's notice, and the refusal.
        EXPECT_EQ(svc->messages.size(), refusee ? 2u : 1u) << testing::PrintToString(Textes_Messages());
        EXPECT_TRUE(w->Liste_QSO->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->Liste_QSO);
    }
    Definir_Verrou_Journal({});
}

} // namespace

namespace {

// An imported QSO may carry a band outside the list: its edit keeps it, but a band typed in the
// edit must be one of the list.
TEST_F(Liste_Log, BandeImporteeGardeeATravesLEdition)
{
    for (const char *bande : {"145 MHZ", "146 Mhz"}) {
        auto records = Records(3);
        records[1] = Record_Test("02/01/21", "F1A2", "12:00", "145 MHZ", "75");
        Charger(records);
        svc->messages.clear();
        Ouvrir(2);
        EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("145 MHZ"));
        w->Bande_A->Texte(QString::fromLatin1(bande));
        w->Enregistrer_Click();
        if (std::string(bande) == "145 MHZ") {
            EXPECT_FALSE(w->Etat.Mode_Edition);
            EXPECT_EQ(Mid(Lire_Fichier_Test(Fichier_Log())[1], 50, 10), "145 MHZ   ");
        } else {
            EXPECT_EQ(Textes_Messages(),
                      std::vector<std::string>{"Attention vous ne pouver selectionner que les bandes proposées"});
            EXPECT_TRUE(w->Etat.Mode_Edition);
            EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), records);
            w->Etat.Mode_Edition = false;
            w->Etat.Clic_Liste_Actif = true;
        }
    }
}

// The board is recounted after a recorded edit: a QSL received through the edit's box turns
// département 65 from "Contacté" to "QSL Reçue" on the QSO's band; a QSO on a band outside the
// program's list (an imported "60M") leaves the board on the band it showed, when it is opened
// and when it is recorded.
TEST_F(Liste_Log, LeTableauSuitLEditionSurUneBandeDeSaListe)
{
    const struct {
        const char *bande;
        QColor case_65;
    } cas[] = {{"144 Mhz", Couleurs::QSL_3}, {"60M", Couleurs::Fond_Fenetre()}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bande);
        auto records = Records(3);
        records[1] = Record_Test("02/01/21", "F1A2", "12:00", c.bande, "65");
        records[2] = Record_Test("03/01/21", "F1A3", "12:00", "60M", "35");
        Charger(records);
        w->Recompter_Tableau("144 Mhz", QStringLiteral(" Départements sur "));
        Ouvrir(2);
        Verifier_Tableau(*w, "144 Mhz");
        w->QSLR_A_Click();
        w->Enregistrer_Click();
        ASSERT_FALSE(w->Etat.Mode_Edition);
        EXPECT_EQ(Car(Lire_Fichier_Test(Fichier_Log())[1], 135), '3');
        EXPECT_EQ(Fond_De(w->Dpt[65]), c.case_65);
        Verifier_Tableau(*w, "144 Mhz");
    }
}

// An edit that changes only the locator shows the squares of the QSO's band; on an HF band, which
// has no squares, the board stays on départements.
TEST_F(Liste_Log, LEditionDuSeulLocatorMontreLesCarresHorsHF)
{
    const struct {
        const char *bande;
        bool carres;
        QString titre;
    } cas[] = {{"144 Mhz", true, QStringLiteral(" 1 moyens carrés dans le carré JN")},
               {"14 Mhz", false, QStringLiteral(" 1 Départements sur 14 Mhz")}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bande);
        auto records = Records(3);
        records[1] = Record_Test("02/01/21", "F1A2", "12:00", c.bande, "65");
        Charger(records);
        w->Recompter_Tableau("144 Mhz", QStringLiteral(" Départements sur "));
        Ouvrir(2);
        w->Locator_A->setText(QStringLiteral("JN23KB"));
        w->Enregistrer_Click();
        ASSERT_FALSE(w->Etat.Mode_Edition);
        EXPECT_EQ(w->Option1_1->isChecked(), !c.carres);
        EXPECT_EQ(w->Bande_DDFM->Texte(), QString::fromLatin1(c.bande));
        EXPECT_EQ(w->Frame3->title(), c.titre);
        w->Option1_1->Selectionner();
    }
}

// An imported QSO holds values longer than their entry fields: recorded with only a QSL box
// changed, it keeps every one of them exactly; a field the operator retypes is taken as typed.
TEST_F(Liste_Log, LEditionGardeLesValeursImporteesEntieres)
{
    Champs_QSO c;
    c.date = "02/01/21";
    c.indicatif = "F1A2";
    c.debut = "12:00";
    c.fin = "12:07";
    c.departement = "123";
    c.locator = "JN18EU12";
    c.bande = "14 Mhz";
    c.mode = "CONTESTIA";
    c.rst_envoye = "599001234";
    c.rst_recu = "5990012345";
    c.qth = "SAINT-REMY-EN-BOUZEMO";
    c.prenom = "JEAN-CHRISTOPHE-MARIE";
    c.etat_qsl = "1";
    c.activite = "0";
    c.remarques = "remarque en minuscules";
    auto records = Records(3);
    records[1] = Construire_Enregistrement(c);
    Charger(records);
    Ouvrir(2);
    w->QSLR_A->setText(QStringLiteral("X"));
    w->Enregistrer_Click();
    ASSERT_FALSE(w->Etat.Mode_Edition);
    std::string attendu = records[1];
    attendu[134] = '3';
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log())[1], attendu);

    Ouvrir(2);
    w->Mode_A->Texte(QStringLiteral("PSK31"));
    w->Enregistrer_Click();
    ASSERT_FALSE(w->Etat.Mode_Edition);
    attendu.replace(59, 9, Cadre("PSK31", 9));
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log())[1], attendu);
}

// Remarks are upper-cased with the accented letters of the code page.
TEST_F(Liste_Log, RemarquesEnMajusculesAccentuees)
{
    const struct {
        const char *tape, *enregistre; // Windows-1252 bytes
    } cas[] = {{"ch\xe2teau fort", "CH\xc2TEAU FORT"},
               {"\xe9t\xe9 \xe0 l'\xeele", "\xc9T\xc9 \xc0 L'\xceLE"},
               {"gar\xe7on \x9cuvre \xff", "GAR\xc7ON \x8cUVRE \x9f"},
               {"\xfc\xf6\xe4 \xdf \xb5 \xf7", "\xdc\xd6\xc4 \xdf \xb5 \xf7"}};
    for (const auto &k : cas) {
        Charger(Records(3));
        Ouvrir(2);
        w->Remarques_A->setText(Vers_QString(k.tape));
        w->Enregistrer_Click();
        ASSERT_FALSE(w->Etat.Mode_Edition);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Fichier_Log())[1], 169, 30), Cadre(k.enregistre, 30)) << k.tape;
    }
    // Typed in the field, a small accented letter shows as its capital.
    Charger(Records(3));
    Ouvrir(2);
    w->Remarques_A->clear();
    w->Remarques_A->setFocus();
    for (const QChar c : QString::fromUtf8("été œ ß")) {
        QKeyEvent e(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w->Remarques_A, &e);
    }
    EXPECT_EQ(w->Remarques_A->text(), QString::fromUtf8("ÉTÉ Œ ß"));
}

} // namespace

namespace {

// The log sorted while the edit is open moves the QSO: the edit follows it. A QSO gone from the
// list (another station's log loaded meanwhile) is refused and nothing is written.
TEST_F(Liste_Log, LEditionSuitLeQSODeplaceOuDisparu)
{
    auto records = Records(6);
    std::reverse(records.begin(), records.end()); // QSO 2 is F1A5, dated 5 January
    Charger(records);
    Ouvrir(2);
    w->Date_Click();
    EXPECT_TRUE(w->Etat.Mode_Edition);
    w->Prenom_A->setText(QStringLiteral("Paul"));
    w->Enregistrer_Click();
    auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 6u);
    EXPECT_EQ(Records_Liste(), fichier);
    EXPECT_EQ(Mid(fichier[4], 11, 4), "F1A5");
    EXPECT_EQ(Mid(fichier[4], 111, 4), "Paul");
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 5);

    Ouvrir(3);
    const auto autre = Records(2);
    Charger(autre);
    w->Prenom_A->setText(QStringLiteral("Marc"));
    w->Enregistrer_Click();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(w->Etat.Mode_Edition);
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), autre);
    EXPECT_EQ(Records_Liste(), autre);
}

} // namespace
