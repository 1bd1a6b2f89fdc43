#include "main_window/ddfm_log_test.h"

#include "log/marques_qsl.h"
#include "qsl/listes_qsl.h"
#include "qsl/multi_qsl.h"
#include "qsl/qsl_fenetre.h"
#include "qsl/qsl_ne_nr.h"
#include "qsl/select_qso.h"
#include "qsl/etiquettes.h"

#include <QCoreApplication>
#include <QTest>

namespace {

std::string Qso(const std::string &date, const std::string &indicatif, char etat, const std::string &dpt = "35")
{
    return Record_Test(date, indicatif, "12:00", "144 Mhz", dpt, "IN88AA", etat);
}

std::vector<int> Numeros(const std::vector<std::string> &lignes)
{
    std::vector<int> n;
    for (const auto &l : lignes)
        n.push_back(Numero_De_Ligne(l));
    return n;
}

// Ticks or clears the box of line i, as a click on it does.
void Cocher(Modele_Coches &coches, int i, bool coche)
{
    coches.setData(coches.index(i), coche ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

} // namespace

// The QSL window open on a log of six QSOs, the first selected: shown by the stand-in main window,
// or by the real one (opened from its menu "Gérer les QSL") for the tests that use its menus or
// its board.
template <class Fenetre_Principale> class Listes_QSL_Log : public Fenetre_Principale
{
protected:
    void SetUp() override
    {
        Fenetre_Principale::SetUp();
        // QSO n in state etats[n-1] (a blank state is in no list).
        this->Charger({Qso("01/02/21", "F1AAA", '1'), Qso("02/02/21", "F1BBB", '2'), Qso("03/02/21", "F1CCC", '3'),
                       Qso("04/02/21", "F1DDD", '4'), Qso("05/02/21", "F1EEE", ' '), Qso("06/02/21", "F1FFF", '1')});
        Selectionner_QSO(0);
        Ouvrir_QSL();
    }
    // Selects line i of the main window's list; opens the QSL window.
    virtual void Selectionner_QSO(int i) = 0;
    virtual void Ouvrir_QSL() = 0;
    // Names the band the main window's board shows.
    virtual void Bande_Du_Tableau(const QString &bande) = 0;
    void TearDown() override
    {
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Decharger<Multi_QSL>();
        Decharger<QSL_NE_NR>();
        Decharger<QSL>();
        Fenetre_Principale::TearDown();
    }
    template <class T> static bool Fermee()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !Fenetre_Chargee<T>();
    }
    static std::vector<std::string> Liste() { return Fenetre<QSL_NE_NR>().Liste_des_QSL->modele()->Lignes(); }
};

class Listes_QSL : public Listes_QSL_Log<Log_Test>
{
protected:
    void Selectionner_QSO(int i) override { principal->log.Selectionner(i); }
    void Ouvrir_QSL() override { Fenetre<QSL>().Montrer(); }
    void Bande_Du_Tableau(const QString &bande) override { principal->bande_ddfm = bande; }
};

class Listes_QSL_DDFM : public Listes_QSL_Log<Fenetre_Log>
{
protected:
    void Selectionner_QSO(int i) override { w->Liste_QSO->Selectionner(i); }
    void Ouvrir_QSL() override { w->Mnu_Gerer_QSL->trigger(); }
    void Bande_Du_Tableau(const QString &bande) override { w->Bande_DDFM->Texte(bande); }
};

TEST_F(Listes_QSL, EtatsParListeAvecLeurCompte)
{
    const struct {
        QPushButton *QSL::*bouton;
        QString nom;
        std::vector<int> numeros;
    } cas[] = {
        {&QSL::Command1, QStringLiteral("QSL's non envoyées"), {1, 3, 6}},
        {&QSL::Command2, QStringLiteral("QSL's non reçues"), {1, 2, 6}},
        {&QSL::Command3, QStringLiteral("QSL's envoyées mais non reçues"), {2}},
        {&QSL::Command4, QStringLiteral("QSL's reçues mais non envoyées"), {3}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        (Fenetre<QSL>().*c.bouton)->click();
        QSL_NE_NR &l = Fenetre<QSL_NE_NR>();
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Liste des ") + c.nom);
        EXPECT_EQ(l.Label4->text(), c.nom);
        EXPECT_EQ(l.Label5->text(), QString::number(c.numeros.size()));
        EXPECT_EQ(Numeros(Liste()), c.numeros);
        EXPECT_EQ(Liste()[0], Ligne_Marques_QSL(principal->log.Ligne(c.numeros[0] - 1)));
        Verifier_Entete(l.Label3, l.Liste_des_QSL, Colonnes_Marques_QSL("QTH ou Référence"));
        // Another list button while it is open only brings it forward.
        Fenetre<QSL>().Command3->click();
        EXPECT_EQ(Numeros(Liste()), c.numeros);
        l.Command1->click();
        EXPECT_TRUE(Fermee<QSL_NE_NR>());
        EXPECT_FALSE(Fermee<QSL>());
    }
}

TEST_F(Listes_QSL_DDFM, DoubleClicRetrouveLeQSOParSonEnregistrement)
{
    Fenetre<QSL>().Command1->click();
    // Since the list was built a QSO was inserted before QSO 3: it is now number 4.
    auto lignes = Lignes_Liste();
    lignes.insert(lignes.begin() + 1, Ligne_Liste(2, Qso("01/02/21", "G4XYZ", '1')));
    for (std::size_t i = 0; i < lignes.size(); ++i)
        lignes[i] = Ligne_Liste(static_cast<int>(i) + 1, Record_De_Ligne(lignes[i]));
    w->Liste_QSO->modele()->Remplacer(lignes);

    Fenetre<QSL_NE_NR>().Liste_des_QSL->Selectionner(1);  // QSO 3, F1CCC
    QTest::keyClick(Fenetre<QSL_NE_NR>().Liste_des_QSL, Qt::Key_Return);  // as a double-click
    EXPECT_EQ(w->Liste_QSO->Index(), 3);
    EXPECT_EQ(Record_De_Ligne(Ligne_Selectionnee()), Qso("03/02/21", "F1CCC", '3'));
    EXPECT_TRUE(Fermee<QSL_NE_NR>());
    EXPECT_TRUE(Fermee<QSL>());
    EXPECT_TRUE(svc->messages.empty());

    // A QSO gone from the log: told, nothing else changes.
    w->Mnu_Gerer_QSL->trigger();
    Fenetre<QSL>().Command1->click();
    w->Liste_QSO->modele()->Remplacer({Lignes_Liste()[0]});
    Fenetre<QSL_NE_NR>().Liste_des_QSL->Selectionner(2);
    emit Fenetre<QSL_NE_NR>().Liste_des_QSL->double_clic();
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_FALSE(Fermee<QSL_NE_NR>());
    EXPECT_EQ(Record_De_Ligne(Ligne_Selectionnee()), Qso("03/02/21", "F1CCC", '3'));

    // A double-click with no line of the list selected selects nothing and closes both windows.
    Fenetre<QSL_NE_NR>().Liste_des_QSL->Selectionner(-1);
    emit Fenetre<QSL_NE_NR>().Liste_des_QSL->double_clic();
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(Record_De_Ligne(Ligne_Selectionnee()), Qso("03/02/21", "F1CCC", '3'));
    EXPECT_TRUE(Fermee<QSL_NE_NR>());
    EXPECT_TRUE(Fermee<QSL>());

    // Enter on the line the cursor stands on when the list has just received the focus (current,
    // not selected) goes back to that QSO.
    w->Mnu_Gerer_QSL->trigger();
    Fenetre<QSL>().Command1->click();
    auto *l = Fenetre<QSL_NE_NR>().Liste_des_QSL;
    l->selectionModel()->setCurrentIndex(l->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(l->Index(), -1);
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(Record_De_Ligne(Ligne_Selectionnee()), Qso("01/02/21", "F1AAA", '1'));
    EXPECT_TRUE(Fermee<QSL_NE_NR>());
}

TEST_F(Listes_QSL, ImprimerConfieLaListeAuChoixDesQSO)
{
    Fenetre<QSL>().Command2->click();
    const auto lignes = Liste();
    Fenetre<QSL_NE_NR>().Imprimer->click();
    EXPECT_TRUE(Liste_QSL_Preremplie());
    EXPECT_TRUE(Fermee<QSL_NE_NR>());
    EXPECT_TRUE(Fermee<QSL>());
    ASSERT_TRUE(Fenetre_Chargee<Select_QSO>());
    EXPECT_TRUE(Fenetre<Select_QSO>().isVisible());
    EXPECT_EQ(Fenetre<Select_QSO>().Liste_QSO->modele()->Lignes(), lignes);
}

TEST_F(Listes_QSL, RechercheDansLIndicatif)
{
    const std::vector<std::string> liste = {
        Ligne_Liste(1, Qso("01/02/21", "F5ABC", '1')),    Ligne_Liste(2, Qso("01/02/21", "EA/F5ABC", '2')),
        Ligne_Liste(3, Qso("01/02/21", "F5ABC/P", '3')),  Ligne_Liste(4, Qso("01/02/21", "F5ABD", '4')),
        Ligne_Liste(5, Qso("01/02/21", "DL1XY", '1')),
    };
    const struct {
        const char *texte;
        bool non_envoyees;
        std::vector<int> numeros;
    } cas[] = {
        {"F5ABC", false, {1, 2}}, {"F5ABC", true, {1, 3}}, {"5AB", false, {1, 2}}, {"/P", true, {3}},
        {"", false, {1, 2, 5}},   {"", true, {1, 3, 5}},   {"f5abc", false, {}},   {"ABD", true, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Numeros(Recherche_QSL(liste, c.texte, c.non_envoyees)), c.numeros) << c.texte << c.non_envoyees;
}

// The multiple QSL window open on the first of four QSOs, the board on 144 Mhz.
template <class Listes> class Multi_Log : public Listes
{
protected:
    void SetUp() override
    {
        Listes::SetUp();
        Principal()->Noter_Bande_Tableau("144 Mhz");
        this->Bande_Du_Tableau(QStringLiteral("144 Mhz"));
        this->Charger({Qso("01/02/21", "F5ABC", '1', "75"), Qso("02/02/21", "F5ABC", '2', "75"),
                       Qso("03/02/21", "F5ABC", '3', "75"), Qso("04/02/21", "G4XYZ", '1', "29")});
        this->Selectionner_QSO(0);
        Fenetre<QSL>().Multiple->click();
    }
    Multi_QSL &m() { return Fenetre<Multi_QSL>(); }
};

class Multi : public Multi_Log<Listes_QSL>
{
};

class Multi_DDFM : public Multi_Log<Listes_QSL_DDFM>
{
};

TEST_F(Multi, OuvertureEtRecherche)
{
    EXPECT_EQ(m().Indicatif->text(), QStringLiteral("F5ABC"));  // the selected QSO's call
    EXPECT_TRUE(m().Option2->isChecked());
    EXPECT_FALSE(m().Enregistre->isEnabled());
    m().Recherche->click();
    EXPECT_TRUE(m().Enregistre->isEnabled());
    EXPECT_EQ(Numeros(m().Coches->Lignes()), (std::vector<int>{1, 2}));
    m().Option1->Selectionner();
    EXPECT_TRUE(m().Coches->Lignes().empty());
    EXPECT_EQ(m().Label4->text(), QStringLiteral("envoyées"));
    emit m().Indicatif->entree();
    EXPECT_EQ(Numeros(m().Coches->Lignes()), (std::vector<int>{1, 3}));

    // Same call as the last QSO: the field is left as it is.
    m().Indicatif->setText(QStringLiteral("XX"));
    principal->log.Selectionner(3);
    Fenetre<QSL>().Multiple->click();
    EXPECT_EQ(m().Indicatif->text(), QStringLiteral("XX"));
    EXPECT_TRUE(m().Coches->Lignes().empty());
}

TEST_F(Multi, MajDuLogSansCocheOuPendantUneModification)
{
    m().Recherche->click();
    const auto avant = Lire_Octets(Fichier_Log());
    m().Enregistre->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Selectionnez un ou plusieurs QSO")});
    EXPECT_EQ(Lire_Octets(Fichier_Log()), avant);

    svc->messages.clear();
    Cocher(*m().Coches, 0, true);
    principal->mode_edition = true;
    m().Enregistre->click();
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(Lire_Octets(Fichier_Log()), avant);
    EXPECT_FALSE(Fermee<Multi_QSL>());
}

// "MAJ du log" refused by the disk once the button has been disabled for the rewrite (the log's
// scratch file not synced, a full disk): the box answered, the keyboard is back on the button, not
// on « Imprimer la liste cochée » that follows it. The fault lifted, Return tries again: the QSL
// is marked once and the window closes.
TEST_F(Multi, UneMajRefuseeParLeDisqueGardeLeClavierSurLeBouton)
{
    for (const Panne_Disque &p : Pannes_Disque) {
        SCOPED_TRACE(p.nom);
        if (Fermee<Multi_QSL>()) {
            // The log of SetUp again, the window opened afresh on its first QSO.
            Charger({Qso("01/02/21", "F5ABC", '1', "75"), Qso("02/02/21", "F5ABC", '2', "75"),
                     Qso("03/02/21", "F5ABC", '3', "75"), Qso("04/02/21", "G4XYZ", '1', "29")});
            Selectionner_QSO(0);
            Fenetre<QSL>().Multiple->click();
        }
        m().Recherche->click();
        Cocher(*m().Coches, 0, true);
        m().Enregistre->setFocus();
        const auto avant = Lire_Octets(Fichier_Log());
        const auto lignes_avant = Lire_Fichier_Test(Fichier_Log());
        svc->messages.clear();

        p.installer();
        QTest::keyClick(m().focusWidget(), Qt::Key_Return);
        Lever_Panne_Disque();

        EXPECT_EQ(svc->messages.size(), 1u) << testing::PrintToString(svc->Textes());
        EXPECT_EQ(Lire_Octets(Fichier_Log()), avant);
        EXPECT_EQ(m().focusWidget(), m().Enregistre);

        QTest::keyClick(m().focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(imp->documents.empty());
        // The first QSO's QSL received today, nothing else changed.
        auto attendu = lignes_avant;
        attendu[0].replace(Col::Etat_QSL.debut - 1, 1, "3");
        attendu[0].replace(Col::Date_QSL_Recue.debut - 1, 8, "09/07/21");
        EXPECT_EQ(Lire_Fichier_Test(Fichier_Log()), attendu);
        EXPECT_TRUE(Fermee<Multi_QSL>());
    }
}

TEST_F(Multi_DDFM, MajDuLogApresChangementDuLog)
{
    // Two twin QSOs that differ only in their QSL state, 1 and 2: both are listed.
    Charger({Qso("01/02/21", "F5ABC", '1', "75"), Qso("01/02/21", "F5ABC", '2', "75"),
             Qso("02/02/21", "F5ABC", '1', "75"), Qso("03/02/21", "F5ABC", '3', "75"),
             Qso("04/02/21", "G4XYZ", '1', "29")});
    m().Recherche->click();  // not received: QSOs 1, 2 and 3
    ASSERT_EQ(Numeros(m().Coches->Lignes()), (std::vector<int>{1, 2, 3}));
    Cocher(*m().Coches, 1, true);  // the twin in state 2
    Cocher(*m().Coches, 2, true);
    // Since the search a QSO was inserted first, so that number 2 is now the twin in state 1,
    // and QSO 3 was marked sent by the labels: it is no longer the QSO ticked.
    Charger({Qso("01/01/21", "F5ABC", '1', "75"), Qso("01/02/21", "F5ABC", '1', "75"),
             Qso("01/02/21", "F5ABC", '2', "75"), Qso("02/02/21", "F5ABC", '2', "75"),
             Qso("03/02/21", "F5ABC", '3', "75"), Qso("04/02/21", "G4XYZ", '1', "29")});
    m().Enregistre->click();
    const auto textes = svc->Textes();
    EXPECT_EQ(textes.size(), 1u);
    EXPECT_TRUE(!textes.empty() && textes[0].contains(QStringLiteral("\n3 02/02/21  F5ABC")) &&
                textes[0].count(QLatin1Char('\n')) == 1);
    const auto l = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(l.size(), 6u);
    const char attendus[] = {'1', '1', '4', '2', '3', '1'};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Car(l[i], 135), attendus[i]) << i;
    EXPECT_EQ(Mid(l[2], 146, 8), "09/07/21");
    EXPECT_EQ(Records_Liste(), l);  // the list reloaded from the file
    EXPECT_EQ(w->Liste_QSO->Index(), 5);
    EXPECT_EQ(Fond_De(w->Dpt[75]), Couleurs::QSL_4);
    EXPECT_TRUE(Fermee<Multi_QSL>());
    EXPECT_TRUE(Fermee<QSL>());
}

// "MAJ du log" puts the board back on the départements of its band, whatever it showed.
TEST_F(Multi_DDFM, MajDuLogRemetLeTableauSurLesDepartementsDeSaBande)
{
    w->Recompter_Tableau("144 Mhz", QStringLiteral(" Départements sur "));
    w->Option1_2->Selectionner();
    w->Bande_DDFM->Selectionner(w->Bande_DDFM->findText(QStringLiteral("432 Mhz")));
    ASSERT_FALSE(w->Option1_1->isChecked());
    ASSERT_EQ(w->Bande_DDFM->Texte(), QStringLiteral("432 Mhz"));
    m().Recherche->click();
    Cocher(*m().Coches, 1, true); // QSO 2, its QSL sent: now confirmed
    m().Enregistre->click();
    ASSERT_EQ(Car(Lire_Fichier_Test(Fichier_Log())[1], 135), '4');
    EXPECT_TRUE(w->Option1_1->isChecked());
    EXPECT_EQ(w->Dpt[75]->text(), QString::fromLatin1(Texte_Cellule(75, true)));
    EXPECT_EQ(Fond_De(w->Dpt[75]), Couleurs::QSL_4);
    Verifier_Tableau(*w, "144 Mhz");
}

TEST_F(Multi, FeuilleDeConfirmation)
{
    using Sorte = Appel_Imprimante::Sorte;
    m().Option1->Selectionner();
    m().Imprimer->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Pas de QSO a imprimer")});
    EXPECT_TRUE(imp->documents.empty());

    std::vector<std::string> records;
    for (int k = 1; k <= 24; ++k)
        records.push_back(Qso("01/02/21", "F5ABC", '1'));
    Charger(records);
    m().Recherche->click();
    const std::string signature =
        "    F5ABC confirme les QSO's ci-dessus avec la station F6ABC  signature :";
    const struct {
        int cochees;
        std::size_t lignes;
    } cas[] = {{0, 28}, {1, 28}, {24, 59}};
    for (const auto &c : cas) {
        for (int i = 0; i < 24; ++i)
            Cocher(*m().Coches, i, i < c.cochees);
        imp->appels.clear();
        m().Imprimer->click();
        const auto &d = imp->documents.back();
        ASSERT_EQ(d.size(), c.lignes) << c.cochees;
        EXPECT_TRUE(d[0].startsWith(QStringLiteral("  Date    Indicatif")));
        EXPECT_EQ(Depuis_QString(d.back()), signature);
        for (const auto &a : imp->Appels(Sorte::Ligne)) {
            EXPECT_EQ(a.taille, 7);
            EXPECT_TRUE(a.gras);
        }
        if (c.cochees >= 1)
            EXPECT_EQ(Depuis_QString(d[2]), Left(records[0], 29) + Mid(records[0], 37, 74));
        if (c.cochees == 24) {
            EXPECT_EQ(Depuis_QString(d[27]), signature);
            EXPECT_EQ(d[29], QStringLiteral("-"));
            EXPECT_EQ(d[31], d[0]);
        }
    }
}
