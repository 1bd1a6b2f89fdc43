// The option pairs, the clock and the entries of the menu bar handled by the main window.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "main_window/station.h"
#include "qsl/qsl_fenetre.h"

using namespace Reglages;

// Fixture that fixes the station call sign, because option values are stored and read back under a
// section named after it.
class Menus : public Test_Fenetre_Principale
{
protected:
    void SetUp() override
    {
        Test_Fenetre_Principale::SetUp();
        G().Indicatif_Station = "F4ABC";
    }
};

TEST_F(Menus, OptionPairsMarkStoreAndClear)
{
    DDFM w;
    struct Paire {
        const char *nom;
        QAction *oui, *non;
        QString cle;
    };
    // Each pair holds a trace name, its Oui and Non actions and the settings key it writes; only
    // the date pair also changes Label15, the date and the remarks.
    const Paire paires[] = {{"date", w.Mnu_Auto_Oui, w.Mnu_Auto_Non, Cle::Date_Automatique},
                            {"utc", w.Mnu_UTC_Oui, w.Mnu_UTC_Non, Cle::Heure_UTC},
                            {"separateur", w.Mnu_Sep_Oui, w.Mnu_Sep_Non, Cle::Separateur},
                            {"export", w.Mnu_Exp_Oui, w.Mnu_Exp_Non, Cle::Exporter_QSO}};
    // Four pairs, two starting marks and two choices give 16 cases, including choosing the item
    // that is already marked.
    for (const Paire &p : paires)
        for (bool avant : {true, false})
            for (bool choix : {true, false}) {
                SCOPED_TRACE(testing::Message() << p.nom << " was " << avant << ", chose " << (choix ? "Oui" : "Non"));
                w.Cocher_Option(p.oui, p.non, avant);
                // The placeholder texts show whether the trigger touched a field: a pair other
                // than the date leaves Label15 at "?".
                w.Label15->setText("?");
                w.Date_A->setText("01/02/21");
                w.Remarques_A->setText("REMARQUE");

                (choix ? p.oui : p.non)->trigger();

                EXPECT_EQ(p.oui->isChecked(), choix);
                EXPECT_EQ(p.non->isChecked(), !choix);
                // The store keeps the choice as the text "True" or "False", not as a boolean.
                EXPECT_EQ(Lire_Section("F4ABC", p.cle), choix ? "True" : "False");
                const bool date = p.oui == w.Mnu_Auto_Oui;
                EXPECT_EQ(w.Label15->text(), !date ? "?" : choix ? "Date automatique" : "Date manuelle");
                // "Oui" of the automatic date empties the date and the remarks, even when it was on.
                const bool vide = date && choix;
                EXPECT_EQ(w.Date_A->text(), vide ? "" : "01/02/21");
                EXPECT_EQ(w.Remarques_A->text(), vide ? "" : "REMARQUE");
            }

    // A store that cannot be written: told, and each pair keeps its marks.
    for (const Paire &p : paires)
        for (bool avant : {true, false})
            for (bool choix : {true, false}) {
                SCOPED_TRACE(testing::Message() << p.nom << " was " << avant << ", chose " << (choix ? "Oui" : "Non"));
                w.Cocher_Option(p.oui, p.non, avant);
                // Refus_Du_Registre makes the store fail while the action triggers and expects
                // this message, so the marks must stay as set by the starting state.
                Refus_Du_Registre(*svc, [&] { (choix ? p.oui : p.non)->trigger(); }, "L'option n'a pas été changée.");
                EXPECT_EQ(p.oui->isChecked(), avant);
                EXPECT_EQ(p.non->isChecked(), !avant);
            }
}

TEST_F(Menus, ClockShowsBothTimesAndTheDateOfTheChosenReference)
{
    DDFM w;
    // UTC and local times fall on each side of midnight (23:30 on 9 July, 01:30 on 10 July), so
    // the date label shows which reference is chosen.
    svc->utc = QDateTime(QDate(2021, 7, 9), QTime(23, 30, 12), Qt::UTC);
    svc->local = QDateTime(QDate(2021, 7, 10), QTime(1, 30, 12));
    EXPECT_TRUE(w.Label33->text().isEmpty()) << "empty until the first tick";

    w.Cocher_Option(w.Mnu_UTC_Oui, w.Mnu_UTC_Non, true);
    // The tick handler is called directly, so the test does not wait for the timer.
    w.Timer1_Timer();
    EXPECT_EQ(w.Label37->text(), "23:30 Utc");
    EXPECT_EQ(w.Label34->text(), "01:30 Loc");
    EXPECT_TRUE(w.Label37->isEnabled());
    EXPECT_FALSE(w.Label34->isEnabled());
    EXPECT_EQ(w.Label33->text(), "09/07/21");

    w.Mnu_UTC_Non->trigger();
    w.Timer1_Timer();
    EXPECT_EQ(w.Label37->text(), "23:30 Utc");
    EXPECT_EQ(w.Label34->text(), "01:30 Loc");
    EXPECT_FALSE(w.Label37->isEnabled());
    EXPECT_TRUE(w.Label34->isEnabled());
    EXPECT_EQ(w.Label33->text(), "10/07/21");
}

TEST_F(Menus, ExportOfTheSelectedQso)
{
    DDFM w;
    // The trailing space is part of the expected message text.
    const QString absent = QString::fromUtf8("Pas de logiciel de gestion de ce diplôme installé sur cet ordinateur ");
    w.Mnu_Exporter->trigger();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Selectionnez un QSO a exporter"});

    // A QSO whose QTH holds no award name, with no award program installed: told twice.
    svc->messages.clear();
    // A selected QSO with a QTH that names no award, so the export finds no program for it.
    w.Log().Noter_Ligne_Selectionnee(Ligne_Liste(1, Record_Test("01/02/21", "F1AAA")));
    w.Mnu_Exporter->trigger();
    EXPECT_EQ(svc->Textes(), (std::vector<QString>{absent, absent}));
}

TEST_F(Menus, EntriesOfTheMainWindowItself)
{
    DDFM w;
    // The history is shown as it stands, including its CRLF line endings.
    w.Historique = "ligne 1\r\nligne 2\r\n";
    w.Mnu_Historique->trigger();
    w.Mnu_A_Propos->trigger();
    w.Mnu_Cluster->trigger();
    w.Mnu_Mode_Emploi->trigger();
    const auto textes = svc->Textes();
    // Four entries are triggered but three messages are expected, so the user guide entry adds no
    // message here.
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0], w.Historique);
    EXPECT_EQ(textes[1], QString::fromUtf8("    ORBEL_TERVANE\r\n      révision  6.4.3n"));
    EXPECT_TRUE(textes[2].contains("cluster"));
    EXPECT_EQ(svc->sorties, 0);

    // "Gérer les QSL" asks for a highlighted line first.
    EXPECT_TRUE(w.Mnu_Gerer_QSL->isEnabled());
    svc->messages.clear();
    w.Mnu_Gerer_QSL->trigger();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Selectionnez d'abord un QSO"});
    // The line is put in the model and only highlighted, never selected.
    w.Liste_QSO->modele()->Remplacer({Ligne_Liste(1, Record_Test("01/02/21", "F1AAA"))});
    w.Liste_QSO->Surligner(0);
    w.Mnu_Gerer_QSL->trigger();
    EXPECT_EQ(svc->messages.size(), 1u) << "a highlighted line is enough, even when it was not shown";
    ASSERT_TRUE(Fenetre_Chargee<QSL>());
    EXPECT_TRUE(Fenetre<QSL>().isVisible());
    // The QSL window is unloaded so the station window check that follows starts without it.
    Decharger<QSL>();
    // The station window opens without waiting.
    EXPECT_TRUE(w.Mnu_Carte_Dpt->isEnabled());
    EXPECT_TRUE(w.Mnu_Indicatif->isEnabled());
    w.Mnu_Indicatif->trigger();
    ASSERT_TRUE(Fenetre_Chargee<Station>());
    EXPECT_TRUE(Fenetre<Station>().isVisible());
    // The station window is shown non-modal, so the menu entry returns without waiting for it to
    // close.
    EXPECT_FALSE(Fenetre<Station>().isModal());
}
