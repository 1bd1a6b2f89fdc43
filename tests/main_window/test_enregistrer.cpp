// The record button on a new QSO: the record built from the entry fields, append or insertion,
// the nomenclature question, the export rule, the periodic backup and the failures that must
// lose nothing.
#include "main_window/ddfm_log_test.h"
#include "log/chargement_log.h"
#include "support/reglages_test.h"

#include "interchange/export_adif.h"
#include "interchange/export_adif_fenetre.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/reglages.h"
#include "main_window/gestion_erreur.h"
#include "platform/pannes.h"

#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

struct Saisie {
    std::string date = "09/07/21", indicatif = "F5XYZ", debut = "14:25", fin = "23:59", departement = "75",
                locator = "JN18DU", bande = "144 Mhz", mode = "SSB", rste = "59", rstr = "57", qth = "PARIS",
                prenom = "Jean", distance = "12", azimut = "45", remarques = "tropo fb";
    int activite = 0;
};

// The record of the default Saisie, recorded at 14:30 UTC.
const std::string Record_Attendu = "09/07/21  "
                                   "F5XYZ       "
                                   "14:25  "
                                   "14:30  "
                                   "75   "
                                   "JN18DU  "
                                   "144 Mhz   "
                                   "SSB      "
                                   "59        "
                                   "57        "
                                   "PARIS                 "
                                   "Jean                    "
                                   "1 "
                                   "                  "
                                   "12    "
                                   "45  "
                                   "0   "
                                   "TROPO FB                      "
                                   "*";

class Enregistrement : public Fenetre_Log
{
protected:
    void Saisir(const Saisie &s)
    {
        auto t = [](const std::string &x) { return Vers_QString(x); };
        w->Date_A->setText(t(s.date));
        w->Indicatif_A->setText(t(s.indicatif));
        w->Debut_A->setText(t(s.debut));
        w->Fin_A->setText(t(s.fin));
        w->Depart_A->setText(t(s.departement));
        w->Locator_A->setText(t(s.locator));
        w->Bande_A->Texte(t(s.bande));
        w->Mode_A->Texte(t(s.mode));
        w->RSTE_A->setText(t(s.rste));
        w->RSTR_A->setText(t(s.rstr));
        w->QTH_A->setText(t(s.qth));
        w->Prenom_A->setText(t(s.prenom));
        w->Distance_A->setText(t(s.distance));
        w->Azimut_A->setText(t(s.azimut));
        w->Activ_A->Selectionner(s.activite);
        w->Remarques_A->setText(t(s.remarques));
        w->Etat.Indicatif_Saisi = s.indicatif;
        w->Etat.Departement_Saisi = s.departement;
        w->Etat.Departement_Nomenclature = s.departement;
        w->Etat.Locator_Nomenclature_Origine = s.locator;
        w->Etat.Bande_Tableau = s.bande;
    }
};

TEST_F(Enregistrement, DateAutomatiqueAjouteLeQSOEtLeSelectionne)
{
    Charger(Records(3));
    Saisir({});
    w->Enregistrer_Click();

    EXPECT_EQ(Record_Attendu.size(), 199u);
    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 4u);
    EXPECT_EQ(fichier[3], Record_Attendu);
    ASSERT_EQ(Lignes_Liste().size(), 4u);
    EXPECT_EQ(Lignes_Liste()[3], "    4 " + Record_Attendu);
    EXPECT_EQ(Records_Liste(), fichier);
    EXPECT_EQ(w->Liste_QSO->Index(), 3);
    EXPECT_EQ(Ligne_Selectionnee(), "    4 " + Record_Attendu);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 4);
    EXPECT_EQ(Nombre_QSO(), 4);
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 4")); // the QSO just recorded, selected
    EXPECT_EQ(w->NB_Debug->text(), QStringLiteral("13"));
    // Ready for the next QSO.
    EXPECT_TRUE(w->Indicatif_A->text().isEmpty());
    EXPECT_TRUE(w->Indicatif_A->isEnabled());
    EXPECT_TRUE(w->Date_A->text().isEmpty());
    EXPECT_TRUE(w->Fin_A->text().isEmpty());
    EXPECT_EQ(w->RSTE_A->text(), QStringLiteral("59"));
    EXPECT_FALSE(w->Enregistrer->isEnabled());
    EXPECT_FALSE(w->Effacer->isEnabled());
    EXPECT_TRUE(w->Etat.Clic_Liste_Actif);
    EXPECT_TRUE(svc->messages.empty());
}

// The board counts the QSO just recorded and shows its band: colours, caption and band list
// agree, whatever band the board showed before.
TEST_F(Enregistrement, LeTableauMontreLaBandeDuQSOAvecSonCompte)
{
    Charger(Records(3)); // 75 on 144 Mhz
    w->Etat.Bande_Tableau = "144 Mhz";
    w->Bande_DDFM->Texte(QStringLiteral("144 Mhz"));
    for (const char *bande : {"144 Mhz", "1.8 Mhz"}) {
        SCOPED_TRACE(bande);
        Saisie s;
        s.bande = bande;
        s.departement = "29";
        Saisir(s);
        w->Enregistrer_Click();
        const bool vhf = std::string(bande) == "144 Mhz";
        EXPECT_EQ(w->Frame3->title(), vhf ? QStringLiteral(" 2 Départements sur 144 Mhz")
                                          : QStringLiteral(" 1 Départements sur 1.8 Mhz"));
        EXPECT_EQ(w->Bande_DDFM->Texte(), QString::fromLatin1(bande));
        EXPECT_EQ(w->Etat.Bande_Tableau, bande);
        EXPECT_EQ(w->Etat.Nombre_Contactes, vhf ? 2 : 1);
        EXPECT_EQ(Fond_De(w->Dpt[29]), Couleurs::QSL_1);
        EXPECT_EQ(Fond_De(w->Dpt[75]), vhf ? Couleurs::QSL_1 : Couleurs::Fond_Fenetre());
    }
}

TEST_F(Enregistrement, HeureDeFinDeLHorlogeUTCOuLocale)
{
    for (bool utc : {true, false}) {
        w->Cocher_Option(w->Mnu_UTC_Oui, w->Mnu_UTC_Non, utc);
        Saisir({});
        w->Enregistrer_Click();
        const auto fichier = Lire_Fichier_Test(Fichier_Log());
        ASSERT_FALSE(fichier.empty());
        EXPECT_EQ(Mid(fichier.back(), 30, 7), utc ? "14:30  " : "16:30  ") << utc;
    }
}

TEST_F(Enregistrement, DateManuelleInsereDansLOrdreSansExporter)
{
    Charger({Record_Test("01/01/21", "F1AAA"), Record_Test("01/03/21", "F1BBB"), Record_Test("01/05/21", "F1CCC")});
    w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, false);
    w->Cocher_Option(w->Mnu_Exp_Oui, w->Mnu_Exp_Non, true);
    Saisie s;
    s.date = "01/02/21";
    s.fin = "14:40";
    s.activite = 1; // DFF: both exports were it automatic
    s.qth = "DFF 75FA001";
    Saisir(s);
    w->Enregistrer_Click();

    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 4u);
    EXPECT_EQ(Mid(fichier[0], 11, 5), "F1AAA");
    EXPECT_EQ(Mid(fichier[1], 1, 39), "01/02/21  F5XYZ       14:25  14:40  75 ");
    EXPECT_EQ(Mid(fichier[2], 11, 5), "F1BBB");
    EXPECT_EQ(Records_Liste(), fichier);
    EXPECT_EQ(Left(Lignes_Liste()[3], 6), "    4 ");
    EXPECT_EQ(w->Liste_QSO->Index(), 1);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 2);
    EXPECT_EQ(Nombre_QSO(), 4);
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("01/02/21"));
    EXPECT_TRUE(svc->messages.empty()); // nothing exported, no award-program message
}

// Every field the entry chain checks is checked again by the record button, with the chain's
// own message: a value typed or changed after its field was confirmed is refused and nothing is
// recorded nor cut to fit; the refused field gets the focus.
TEST_F(Enregistrement, ControlesRefusesNeChangentRien)
{
    Charger(Records(2));
    const auto modifie = [](auto changer) {
        Saisie s;
        changer(s);
        return s;
    };
    const struct {
        Saisie s;
        const char *message;
    } cas[] = {
        {modifie([](Saisie &s) { s.bande = "145 Mhz"; }), "Attention vous ne pouver selectionner que les bandes proposées"},
        {modifie([](Saisie &s) { s.indicatif = "F5XYZ/PORTABLE"; }), "Attention 12 caracteres maxi pour l'indicatif"},
        {modifie([](Saisie &s) { s.departement = "751"; }), "Attention 2 caracteres pour le departement"},
        {modifie([](Saisie &s) { s.locator = "ZZ99ZZ"; }), "Erreur dans la saisie du locator"},
        {modifie([](Saisie &s) { s.locator = "JN18"; }), "Attention 6 caracteres pour le locator"},
        {modifie([](Saisie &s) { s.mode = "OLIVIA8"; }), "Attention 6 caracteres maxi pour le mode de trafic"},
        {modifie([](Saisie &s) { s.date = "9/07/21"; }), "Attention 8 caracteres pour la date (format jj/mm/aa)."},
        {modifie([](Saisie &s) { s.date = "31/04/21"; }), "Attention le format date doit etre jj/mm/aa."},
        {modifie([](Saisie &s) { s.debut = "9:30"; }), "Attention 5 caracteres pour l'heure (format hh:mm)."},
        {modifie([](Saisie &s) { s.debut = "24:00"; }), "Attention le format date doit etre hh:mm"},
        {modifie([](Saisie &s) { s.rste = "599599599"; }), "Attention 8 caracteres maxi pour le report envoyé"},
        {modifie([](Saisie &s) { s.rstr = "599599599"; }), "Attention 8 caracteres maxi pour le report reçu"},
        {modifie([](Saisie &s) { s.prenom = "Jean-Christophe-Marie"; }), "Attention 15 caracteres maxi pour le prenom"},
        {modifie([](Saisie &s) { s.qth = "UNE VILLE AU NOM TRES LONG"; }), "Attention 20 caracteres maxi pour le QTH"},
        {modifie([](Saisie &s) { s.activite = 1; s.qth = "DFF 31FA001"; }), "Le n° du DFF ne correspond pas au n° du departement"},
        {modifie([](Saisie &s) { s.remarques = "remarque de trente cinq caracteres!"; }), "Attention 30 caracteres maxi pour les remarques"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.message);
        svc->messages.clear();
        Saisir(c.s);
        w->Enregistrer->setEnabled(true);
        w->Enregistrer_Click();
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_EQ(svc->messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(w->NB_Debug->text(), QStringLiteral("1"));
        EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()).size(), 2u);
        EXPECT_EQ(Lignes_Liste().size(), 2u);
        EXPECT_EQ(Nombre_QSO(), 2);
        EXPECT_EQ(w->Indicatif_A->text(), Vers_QString(c.s.indicatif));
        EXPECT_TRUE(w->Enregistrer->isEnabled());
    }

    w->show();
    Saisie s;
    s.qth = "UNE VILLE AU NOM TRES LONG";
    Saisir(s);
    w->Enregistrer_Click();
    EXPECT_EQ(w->focusWidget(), w->QTH_A);
    // Mended, the QSO is recorded.
    w->QTH_A->setText(QStringLiteral("PARIS"));
    w->Enregistrer_Click();
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()).size(), 3u);
}

TEST_F(Enregistrement, QuestionDeLaNomenclature)
{
    const std::string question_xx = "Remplacer ou ajouter dans la nomenclature\r\n"
                                    "    F5XYZ Département XX Locator XXXXXX\r\n"
                                    "                   par\r\n"
                                    "    F5XYZ département 75 Locator JN18DU";
    const std::string question_corse = "Remplacer ou ajouter dans la nomenclature\r\n"
                                       "    F5XYZ Département 2a Locator JN41MW\r\n"
                                       "                   par\r\n"
                                       "    F5XYZ département 2a Locator JN41MX";
    const struct {
        const char *nom;
        std::string saisi, dpt_nomenclature, loc_nomenclature, locator;
        Reponse reponse;
        std::string question;        // empty: no question
        std::string ligne_ecrite;    // empty: the nomenclature is unchanged
    } cas[] = {
        {"connu, inchange", "75", "75", "JN18DU", "JN18DU", Reponse::Oui, "", ""},
        {"inconnu, oui", "75", "", "", "JN18DU", Reponse::Oui, question_xx, "F5XYZ      75 JN18DU"},
        {"inconnu, non", "75", "", "", "JN18DU", Reponse::Non, question_xx, ""},
        {"corse inchangee", "96", "96", "JN41MW", "JN41MW", Reponse::Oui, "", ""},
        {"corse autre locator", "96", "96", "JN41MW", "JN41MX", Reponse::Oui, question_corse, "F5XYZ      96 JN41MX"},
        {"etat US", "ny", "", "", "JN18DU", Reponse::Oui, "", ""},
        {"sans departement", "", "", "", "JN18DU", Reponse::Oui, "", ""},
    };
    for (const auto &c : cas) {
        Ecrire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")), {});
        svc->messages.clear();
        svc->reponses = {c.reponse};
        Saisie s;
        s.locator = c.locator;
        Saisir(s);
        w->Etat.Departement_Saisi = c.saisi;
        w->Etat.Departement_Nomenclature = c.dpt_nomenclature;
        w->Etat.Locator_Nomenclature_Origine = c.loc_nomenclature;
        w->Enregistrer_Click();
        const auto textes = Textes_Messages();
        if (c.question.empty()) {
            EXPECT_TRUE(textes.empty()) << c.nom;
        } else {
            ASSERT_EQ(textes.size(), 1u) << c.nom;
            EXPECT_EQ(svc->messages[0].texte, QString::fromStdString(c.question)) << c.nom;
            EXPECT_EQ(svc->messages[0].boutons, Boutons::Oui_Non) << c.nom;
            // Non is the default when Oui would replace what the nomenclature gave.
            EXPECT_EQ(svc->messages[0].refus_par_defaut, !c.dpt_nomenclature.empty()) << c.nom;
        }
        const auto nomenclature = Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")));
        if (c.ligne_ecrite.empty())
            EXPECT_TRUE(nomenclature.empty()) << c.nom;
        else
            EXPECT_EQ(nomenclature, std::vector<std::string>{c.ligne_ecrite}) << c.nom;
    }
}

TEST_F(Enregistrement, ExportSelonLeDiplome)
{
    // No award program is installed: the multi-activities export says so; the award keyword
    // found in the QTH, whose program is not set up, is passed over without a word.
    w->Cocher_Option(w->Mnu_Exp_Oui, w->Mnu_Exp_Non, true);
    const QString pas_de_logiciel = QStringLiteral("Pas de logiciel de gestion de ce diplôme installé sur cet ordinateur ");
    const struct {
        int activite;
        const char *qth;
        int messages;
    } cas[] = {{1 /* DFF */, "DFF 75FA001", 1},
               {2 /* PC */, "PARIS", 1},
               {3 /* DMI */, "DMI 0571", 0},
               {0 /* QSO */, "PARIS", 0}};
    for (const auto &c : cas) {
        svc->messages.clear();
        Saisie s;
        s.activite = c.activite;
        s.qth = c.qth;
        Saisir(s);
        w->Enregistrer_Click();
        int n = 0;
        for (const auto &m : svc->messages)
            n += m.texte == pas_de_logiciel;
        EXPECT_EQ(n, c.messages) << c.activite << " " << c.qth;
    }
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()).size(), 4u);
}

TEST_F(Enregistrement, SansDiplomeLeRecordPorteMoinsUn)
{
    Saisie s;
    s.activite = -1;
    Saisir(s);
    w->Enregistrer_Click();
    EXPECT_EQ(Textes_Messages(), std::vector<std::string>{"Debug : Activation_A = -1"});
    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 1u);
    EXPECT_EQ(Mid(fichier[0], 165, 4), "-1  ");
}

TEST_F(Enregistrement, SauvegardePeriodique)
{
    const QString prefixe = Chemin(QStringLiteral("sauve/F6ABC"));
    QDir().mkpath(Chemin(QStringLiteral("sauve")));
    for (const char *f : {"F6ABC_Activite.txt", "F6ABC_Absent.txt"})
        Ecrire_Fichier_Test(Chemin(QString::fromLatin1(f)), {"x"});
    Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, prefixe);
    const struct {
        const char *nom;
        int fin;
        QString delta;
        std::vector<int> sauvegardes; // the QSO counts (10 to 13) that back up
    } cas[] = {
        {"delta 10", 0, QStringLiteral("10"), {11}},
        {"delta non numerique", 0, QStringLiteral("dix"), {10, 11, 12, 13}},
        {"delta hors de la plage d'un float", 0, QStringLiteral("1e39"), {}},
        {"sauvegarde a la fin", 1, QStringLiteral("10"), {}},
    };
    for (const auto &c : cas) {
        Charger(Records(9));
        QFile::remove(prefixe + QStringLiteral(".bak"));
        G().Sauvegarde_Fin = c.fin;
        G().Delta_Sauvegarde = c.delta;
        G().Numero_Sauvegarde = 1;
        Ecrire_Reglage_Station(Reglages::Cle::Numero_Sauvegarde, QStringLiteral("1"));
        std::vector<int> vues;
        for (int n = 10; n <= 13; ++n) {
            Saisir({});
            w->Enregistrer_Click();
            ASSERT_EQ(Nombre_QSO(), n) << c.nom;
            if (Reglages::Lire_Station_Entier(Reglages::Cle::Numero_Sauvegarde, 0) == n) {
                vues.push_back(n);
                EXPECT_EQ(G().Numero_Sauvegarde, n) << c.nom;
                EXPECT_EQ(Lire_Fichier_Test(prefixe + QStringLiteral(".bak")), Lire_Fichier_Test(Fichier_Log()))
                    << c.nom;
            }
        }
        EXPECT_EQ(vues, c.sauvegardes) << c.nom;
        if (c.sauvegardes.empty())
            EXPECT_FALSE(QFile::exists(prefixe + QStringLiteral(".bak"))) << c.nom;
    }
}

TEST_F(Enregistrement, LaCopieAdifDeLaSauvegardeTientToutLeLog)
{
    // The export window is open on a range (even a wrong one): the ADIF copy that goes with the
    // periodic backup still holds the whole log, says where it went, and leaves the window.
    const QString dossier = Chemin(QStringLiteral("sauve"));
    QDir().mkpath(dossier);
    for (const char *f : {"F6ABC_Activite.txt", "F6ABC_Absent.txt"})
        Ecrire_Fichier_Test(Chemin(QString::fromLatin1(f)), {"x"});
    Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, dossier + QStringLiteral("/F6ABC"));
    Charger(Records(9));
    G().Sauvegarde_Fin = 0;
    G().Sauvegarde_ADIF = 1;
    G().Delta_Sauvegarde = QStringLiteral("10");
    G().Numero_Sauvegarde = 0;
    auto &f = Fenetre<Export_Adif>();
    f.Montrer();
    f.Option2->Selectionner();
    f.Debut_Ligne->setText(QStringLiteral("5"));
    f.Fin_Ligne->setText(QStringLiteral("4"));

    Saisir({});
    w->Enregistrer_Click();

    const QStringList adi = QDir(dossier).entryList({QStringLiteral("*.adi")}, QDir::Files);
    ASSERT_EQ(adi.size(), 1) << Textes_Messages().size();
    const auto lignes = Lire_Fichier_Test(dossier + QLatin1Char('/') + adi[0]);
    ASSERT_EQ(lignes.size(), 6u + 10u);
    EXPECT_EQ(lignes.back(), Ligne_ADIF(Lire_Fichier_Test(Fichier_Log()).back()));
    ASSERT_FALSE(svc->messages.empty());
    EXPECT_TRUE(svc->messages.back().texte.contains(QStringLiteral("a été sauvegardé"))) << Textes_Messages().back();
    ASSERT_TRUE(Fenetre_Chargee<Export_Adif>());
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_EQ(f.Fin_Ligne->text(), QStringLiteral("4"));
    EXPECT_FALSE(Message_Export_Adif());
    Decharger<Export_Adif>();
}

// The log file cannot be written (a folder stands in its place), or the prefix file is missing:
// the QSO stays in the entry fields, the list and the count are unchanged, the operator is told.
TEST_F(Enregistrement, UnEchecNePerdRien)
{
    // The missing-file window waits for the operator: answered "Quitter" as soon as it shows.
    QString suffixe_signale;
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (!Fenetre_Chargee<Gestion_Erreur>())
            return;
        suffixe_signale = Fenetre<Gestion_Erreur>().Err_Departement->text();
        Fenetre<Gestion_Erreur>().Quitter_Click();
    });
    garde.start(5);
    for (const char *cas : {"ajout", "insertion", "prefixe"}) {
        Charger(Records(2));
        svc->messages.clear();
        w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, std::string(cas) != "insertion");
        if (std::string(cas) == "prefixe") {
            QFile::remove(Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
            w->Etat.Prefixe_Nouveau = "O";
        } else {
            QFile::remove(Fichier_Log());
            QDir().mkpath(Fichier_Log());
        }
        Saisir({});
        w->Enregistrer->setEnabled(true);
        w->Enregistrer_Click();
        if (std::string(cas) == "prefixe") {
            // Told in a message, and the program goes on: the missing-file window would end it.
            EXPECT_TRUE(suffixe_signale.isEmpty());
            EXPECT_EQ(svc->sorties, 0);
            ASSERT_EQ(svc->messages.size(), 1u);
            EXPECT_TRUE(svc->messages[0].texte.startsWith("Le fichier F6ABC_Prefixe.txt est absent"));
        } else {
            EXPECT_FALSE(svc->messages.empty()) << cas;
        }
        EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()).size(), std::string(cas) == "prefixe" ? 2u : 0u) << cas;
        EXPECT_EQ(Lignes_Liste().size(), 2u) << cas;
        EXPECT_EQ(Nombre_QSO(), 2) << cas;
        EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F5XYZ")) << cas;
        EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("tropo fb")) << cas;
        EXPECT_TRUE(w->Enregistrer->isEnabled()) << cas;
        EXPECT_FALSE(w->Etat.Mode_Edition) << cas;
        QDir(Fichier_Log()).removeRecursively();
        QFile::copy(Chemin(QStringLiteral("FXXXX_Prefixe.txt")), Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
        w->Etat.Prefixe_Nouveau.clear();
    }
}

// A QSO of a prefix new on the band, each write of its record failing in turn (the prefix file
// written aside, the log, the prefix file put in place), with either date mode: the prefix file is
// never ahead of the log. A failure before the QSO is in the log leaves both files byte for byte
// and the QSO in the entry; a failure after it leaves the QSO recorded and the prefix file behind,
// which the operator is told how to bring up to date.
TEST_F(Enregistrement, UneEcritureQuiEchoueNeMetJamaisLePrefixeEnAvanceSurLeLog)
{
    const QString prefixe = Chemin(QStringLiteral("F6ABC_Prefixe.txt"));
    for (bool date_auto : {true, false}) {
        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE(std::string(date_auto ? "automatic" : "manual") + " date, write " + std::to_string(n));
            Charger(Records(2));
            QFile::remove(prefixe);
            ASSERT_TRUE(QFile::copy(Chemin(QStringLiteral("FXXXX_Prefixe.txt")), prefixe));
            const auto log_avant = Lire_Octets(Fichier_Log()), prefixe_avant = Lire_Octets(prefixe);
            w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, date_auto);
            Saisir({});
            w->Etat.Prefixe_Nouveau = "O";
            w->Enregistrer->setEnabled(true);
            svc->messages.clear();

            Pannes_Ecriture::Echouer_A(n);
            w->Enregistrer_Click();
            const int ecritures = Pannes_Ecriture::Ecritures();
            Pannes_Ecriture::Echouer_A(0);

            const bool log_ecrit = Lire_Octets(Fichier_Log()) != log_avant;
            const bool prefixe_ecrit = Lire_Octets(prefixe) != prefixe_avant;
            EXPECT_TRUE(log_ecrit || !prefixe_ecrit) << "the prefix file is ahead of the log";
            EXPECT_FALSE(Fichier_Existe(Chemin(QStringLiteral("Temporaire1.txt"))));
            EXPECT_EQ(Records_Liste(), Lire_Fichier_Test(Fichier_Log()));
            if (ecritures < n) {
                // No write left to fail: the QSO and its prefix are recorded.
                EXPECT_TRUE(log_ecrit && prefixe_ecrit);
                EXPECT_TRUE(svc->messages.empty()) << testing::PrintToString(Textes_Messages());
                break;
            }
            ASSERT_EQ(svc->messages.size(), 1u);
            if (log_ecrit) {
                EXPECT_EQ(Nombre_QSO(), 3);
                EXPECT_TRUE(svc->messages[0].texte.startsWith(
                    QStringLiteral("Le QSO est enregistré, mais le fichier F6ABC_Prefixe.txt n'a pas pu être mis à jour")))
                    << svc->messages[0].texte.toStdString();
                EXPECT_TRUE(w->Indicatif_A->text().isEmpty());
            } else {
                EXPECT_EQ(Nombre_QSO(), 2);
                // The prefix file's own refusal, or the log's.
                const QString &texte = svc->messages[0].texte;
                EXPECT_TRUE(texte.contains(QStringLiteral("le QSO n'est pas enregistré, il reste dans la saisie")) ||
                            texte.contains(QStringLiteral("Le log est resté tel qu'il était")))
                    << texte.toStdString();
                EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F5XYZ"));
                EXPECT_TRUE(w->Enregistrer->isEnabled());
            }
        }
        // Each of the three steps (the prefix file written aside, the log, the prefix file put in
        // place) had at least one of its writes fail.
        EXPECT_GT(n, 3);
    }
}

// The log's sync fails and its take-back fails too: the QSO's line is in the log, so the QSO is
// recorded as any other (its number in the list, the entry cleared for the next one) and the
// operator is told that the disk did not confirm it; typing it again would log it twice. A write
// cut short whose beginning cannot be taken back leaves the QSO in the entry, and the operator is
// told that the log ends with its beginning, which the next start sets aside: recorded again
// meanwhile, the QSO is refused the same way, the beginning never ended by a line end that would
// make a QSO of it; once the load of the log has set it aside, the QSO goes in.
TEST_F(Enregistrement, CeQueDitLEnregistrementEstCeQueLeLogTient)
{
    Charger(Records(2));
    Saisir({});
    w->Enregistrer->setEnabled(true);
    svc->messages.clear();
    Pannes_Ecriture::Echouer_Synchronisation_A(1, true);
    Pannes_Ecriture::Echouer_Reprise_A(1, true);
    w->Enregistrer_Click();
    Pannes_Ecriture::Installer_Synchronisations(nullptr);
    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 3u);
    EXPECT_EQ(fichier[2], Record_Attendu);
    EXPECT_EQ(Records_Liste(), fichier);
    EXPECT_EQ(Nombre_QSO(), 3);
    EXPECT_EQ(Ligne_Selectionnee(), "    3 " + Record_Attendu);
    EXPECT_TRUE(w->Indicatif_A->text().isEmpty());
    ASSERT_EQ(svc->messages.size(), 1u) << testing::PrintToString(Textes_Messages());
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("a été écrit, mais le système n'a pas pu confirmer")));

    Charger(Records(2));
    Saisir({});
    w->Enregistrer->setEnabled(true);
    svc->messages.clear();
    const auto log = *Lire_Octets(Fichier_Log());
    {
        Limite_Taille_Fichier limite(log.size() + 50);
        w->Enregistrer_Click();
    }
    Pannes_Ecriture::Installer_Reprises(nullptr);
    for (const char *fois : {"first", "again"}) {
        SCOPED_TRACE(fois);
        EXPECT_EQ(Lire_Octets(Fichier_Log()), log + Record_Attendu.substr(0, 50));
        EXPECT_EQ(Nombre_QSO(), 2);
        EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F5XYZ"));
        EXPECT_TRUE(w->Enregistrer->isEnabled());
        ASSERT_EQ(svc->messages.size(), 1u) << testing::PrintToString(Textes_Messages());
        EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("se termine par le début d'un QSO (50 caractères)")));
        EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("gardé dans ") + Fichier_Log() + QStringLiteral(".partiel")));
        svc->messages.clear();
        w->Enregistrer_Click();
    }
    EXPECT_EQ(Lire_Octets(Fichier_Log()), log + Record_Attendu.substr(0, 50));
    // The next start: the beginning set aside, told, and the QSO recorded at last.
    ASSERT_TRUE(Chargement_Log(QStringLiteral("F6ABC")));
    EXPECT_EQ(Lire_Octets(Fichier_Log()), log);
    EXPECT_EQ(Lire_Octets(Fichier_Log() + ".partiel"), Record_Attendu.substr(0, 50) + "\r\n");
    Saisir({});
    w->Enregistrer->setEnabled(true);
    svc->messages.clear();
    w->Enregistrer_Click();
    EXPECT_EQ(Lire_Octets(Fichier_Log()), log + Record_Attendu + "\r\n");
    EXPECT_EQ(Nombre_QSO(), 3);
}

// The disk refuses the QSO once the record button has been disabled for its write: the log's sync
// fails, or its write (a full disk), whether the QSO is appended (automatic date), inserted in
// date order or an edited one. The box answered, the keyboard is back on the button, never on
// « Annuler la saisie en cours » that follows it: the fault lifted, Return tries again and
// records the QSO once, the entry then ready for the next one.
TEST_F(Enregistrement, UnQSORefuseParLeDisqueGardeLeClavierSurLeBouton)
{
    const struct {
        const char *quoi;
        bool date_auto, edition;
    } saisies[] = {
        {"appended", true, false},
        {"inserted", false, false},
        {"edited", true, true},
    };
    w->show();
    for (const Panne_Disque &p : Pannes_Disque) {
        for (const auto &s : saisies) {
            SCOPED_TRACE(std::string(s.quoi) + ", " + p.nom);
            Charger(Records(2));
            w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, s.date_auto);
            if (s.edition) {
                w->Liste_QSO->Selectionner(1);
                w->Liste_QSO_DblClick();
                ASSERT_TRUE(w->Etat.Mode_Edition);
                w->Remarques_A->setText(QStringLiteral("edite"));
            } else {
                Saisir({});
                w->Enregistrer->setEnabled(true);
            }
            // Return on the last field leaves the keyboard on the button.
            w->Enregistrer->setFocus();
            const auto log = Lire_Octets(Fichier_Log());
            svc->messages.clear();

            p.installer();
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            Lever_Panne_Disque();

            EXPECT_EQ(svc->messages.size(), 1u) << testing::PrintToString(Textes_Messages());
            EXPECT_EQ(Lire_Octets(Fichier_Log()), log);
            EXPECT_EQ(w->focusWidget(), w->Enregistrer);
            EXPECT_TRUE(w->Enregistrer->isEnabled());

            svc->messages.clear();
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(svc->messages.empty()) << testing::PrintToString(Textes_Messages());
            const auto fichier = Lire_Fichier_Test(Fichier_Log());
            ASSERT_EQ(fichier.size(), s.edition ? 2u : 3u);
            EXPECT_EQ(Records_Liste(), fichier);
            if (s.edition) {
                EXPECT_EQ(Champ_Net(fichier[1], Col::Remarques), "EDITE");
            } else {
                EXPECT_EQ(std::count_if(fichier.begin(), fichier.end(),
                                        [](const std::string &l) { return Champ_Net(l, Col::Indicatif) == "F5XYZ"; }),
                          1);
            }
            EXPECT_EQ(w->focusWidget(), w->Indicatif_A);
            EXPECT_TRUE(w->Indicatif_A->text().isEmpty());
        }
    }
}

// A log or prefix file the operator made read-only (mode 444; root could write it all the same)
// takes no QSO recorded with the automatic date: refused with the message its rewrite gives, both
// files byte for byte as they were, the QSO still in the entry.
TEST_F(Enregistrement, UnFichierEnLectureSeuleRefuseLeQSO)
{
    const QString prefixe = Chemin(QStringLiteral("F6ABC_Prefixe.txt"));
    const struct {
        const char *nom;
        QString fichier;
        std::function<void()> reecriture;
    } cas[] = {
        {"log", Fichier_Log(), [&] { Reecriture_Log(*w->Liste_QSO->modele()); }},
        {"prefixe", prefixe,
         [] {
             std::string drapeau, pays, p;
             Modif_Prefixe_Nouveau("F5XYZ", "144 Mhz", drapeau, pays, p);
         }},
    };
    const QFileDevice::Permissions lecture_seule =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Charger(Records(2));
        Saisir({});
        w->Etat.Prefixe_Nouveau = "O"; // the prefix file would have the prefix marked on the band
        w->Enregistrer->setEnabled(true);
        ASSERT_TRUE(QFile::setPermissions(c.fichier, lecture_seule));
        const auto log = Lire_Octets(Fichier_Log()), prefixes = Lire_Octets(prefixe);
        svc->messages.clear();
        w->Enregistrer_Click();

        ASSERT_EQ(svc->messages.size(), 1u) << testing::PrintToString(Textes_Messages());
        const QString refus = svc->messages[0].texte;
        EXPECT_EQ(Lire_Octets(Fichier_Log()), log);
        EXPECT_TRUE(Lire_Octets(prefixe) == prefixes);
        EXPECT_EQ(Lignes_Liste().size(), 2u);
        EXPECT_EQ(Nombre_QSO(), 2);
        EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F5XYZ"));
        EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("tropo fb"));
        EXPECT_TRUE(w->Enregistrer->isEnabled());
        svc->messages.clear();
        c.reecriture();
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_EQ(refus, svc->messages[0].texte);

        QFile::setPermissions(c.fichier, lecture_seule | QFileDevice::WriteOwner);
        w->Etat.Prefixe_Nouveau.clear();
    }
}

// Text pasted into the entry fields follows their rules as typed text does: a text that the log
// cannot hold is refused whole, with a message naming the character, and the field keeps its
// text; tabs and line breaks are left out. The record holds nothing else: 199 columns, no
// substitute byte (0x1A), no tab.
TEST_F(Enregistrement, UnTexteColleQueLeLogNePeutTenirEstRefuse)
{
    Charger(Records(3));
    Saisir({});
    const auto coller = [](Champ *champ, const QString &texte) {
        champ->setEnabled(true);
        QGuiApplication::clipboard()->setText(texte);
        QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    };
    const struct {
        Champ *champ;
        QString refuse, accepte, attendu;
    } cas[] = {
        {w->Indicatif_A, QString::fromUtf8("Иван"), QStringLiteral("f5xyz\r\n"), QStringLiteral("F5XYZ")},
        {w->Prenom_A, QString::fromUtf8("Иван"), QStringLiteral("Jean\t"), QStringLiteral("Jean")},
        {w->QTH_A, QString::fromUtf8("paris 😀"), QStringLiteral("\tparis"), QStringLiteral("PARIS")},
        {w->Remarques_A, QString::fromUtf8("Иван"), QStringLiteral("tropo fb\r\n"), QStringLiteral("TROPO FB")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.champ->objectName().toStdString() + " " + c.attendu.toStdString());
        c.champ->clear();
        svc->messages.clear();
        coller(c.champ, c.refuse);
        EXPECT_TRUE(c.champ->text().isEmpty());
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(svc->messages[0].texte.contains(c.refuse.contains(QStringLiteral("paris"))
                                                        ? QString::fromUtf8("« 😀 » (U+1F600)")
                                                        : QString::fromUtf8("« И » (U+0418)")))
            << svc->messages[0].texte.toStdString();
        coller(c.champ, c.accepte);
        EXPECT_EQ(c.champ->text(), c.attendu);
    }
    svc->messages.clear();
    w->Enregistrer->setEnabled(true);
    w->Enregistrer_Click();
    EXPECT_TRUE(svc->messages.empty());
    const auto fichier = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(fichier.size(), 4u);
    EXPECT_EQ(fichier[3], Record_Attendu);
    EXPECT_EQ(fichier[3].size(), 199u);
    EXPECT_EQ(fichier[3].find_first_of("\x1A\t"), std::string::npos);
}

TEST_F(Enregistrement, LeLogPleinRefuseUnQSODePlus)
{
    std::vector<std::string> lignes(Nombre_QSO_Maximum, Ligne_Liste(1, Record_Test("01/01/21", "F1AAA")));
    w->Liste_QSO->modele()->Remplacer(lignes);
    Saisir({});
    w->Enregistrer_Click();
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(w->Liste_QSO->Nombre(), Nombre_QSO_Maximum);
    EXPECT_TRUE(Lire_Fichier_Test(Fichier_Log()).empty());
    EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F5XYZ"));
}

} // namespace
