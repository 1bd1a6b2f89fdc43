/*
 * Tests the cancel action of the main window: Annuler_Tout, and the Annuler button that calls it,
 * put the entry line back to its resting state. Each test gets a fresh DDFM with three award
 * names, and Saisie_En_Cours first puts every field into the state of an edit in progress, so the
 * checks can tell what cancelling changed. The band, mode and award settings written before the
 * call decide what is restored, and missing or unusable ones fall back to the first entry of each
 * list. Annuler_Log uses the log fixture to check that the département board follows the restored
 * entry band, whatever band it was left on.
 */
#include "main_window/ddfm_log_test.h"
#include "support/reglages_test.h"

#include "log/reglages.h"

#include <QTest>
#include <functional>

namespace {

class Annuler : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        // Globals are reset before the window is built, so the window does not start from values
        // left by an earlier test.
        Reinitialiser_Globales();
        w = std::make_unique<DDFM>();
        // Three award names give the settings something to pick from: award 1 selects DFCF, and
        // the fallback selects QSO at index 0.
        w->Activ_A->addItems({QStringLiteral("QSO"), QStringLiteral("DFCF"), QStringLiteral("DMF")});
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down, the reverse of the order in
        // SetUp.
        w.reset();
        Test_Tervane::TearDown();
    }
    // Every entry field filled, enabled and green, as in the middle of an edit.
    void Saisie_En_Cours()
    {
        // The casts give every element the same QLineEdit* type, which a braced list needs;
        // Distance_A and Azimut_A are used as they are.
        for (QLineEdit *c : {static_cast<QLineEdit *>(w->Indicatif_A), static_cast<QLineEdit *>(w->Depart_A),
                             static_cast<QLineEdit *>(w->Locator_A), static_cast<QLineEdit *>(w->Date_A),
                             static_cast<QLineEdit *>(w->Debut_A), static_cast<QLineEdit *>(w->Fin_A),
                             static_cast<QLineEdit *>(w->RSTE_A), static_cast<QLineEdit *>(w->RSTR_A),
                             static_cast<QLineEdit *>(w->Prenom_A), static_cast<QLineEdit *>(w->QTH_A),
                             static_cast<QLineEdit *>(w->Remarques_A), static_cast<QLineEdit *>(w->QSLE_A),
                             static_cast<QLineEdit *>(w->QSLR_A), w->Distance_A, w->Azimut_A}) {
            c->setText(QStringLiteral("X"));
            c->setEnabled(true);
            // Light green differs from the light yellow that cancelling gives, so a field left
            // green in the table below (QSLE_A, QSLR_A) shows that cancelling did not touch its
            // colour.
            Fond(c, Couleurs::Vert_Clair);
        }
        for (QWidget *c : {static_cast<QWidget *>(w->Bande_A), static_cast<QWidget *>(w->Mode_A),
                           static_cast<QWidget *>(w->Activ_A)}) {
            c->setEnabled(true);
            Fond(c, Couleurs::Vert_Clair);
        }
        // Bande_A and Indicatif_A start disabled, the opposite of the result expected, so the test
        // sees cancelling enable them again.
        w->Bande_A->setEnabled(false);
        w->Indicatif_A->setEnabled(false);
        // CW and DMF differ both from the restored SSB and DFCF and from the fallbacks AM and QSO,
        // so every outcome is a visible change.
        w->Mode_A->Texte(QStringLiteral("CW"));
        w->Activ_A->Texte(QStringLiteral("DMF"));
        w->Liste_DFCF->show();
        w->Label5->setText(QStringLiteral("Nouvel indicatif"));
        w->Enregistrer->setText(QStringLiteral("Valider"));
        w->Enregistrer->setEnabled(true);
        Fond(w->Enregistrer, Couleurs::Vert_Clair);
        w->Effacer->setEnabled(true);
        Fond(w->Effacer, Couleurs::Vert_Clair);
        // Recherche and Annuler start disabled; the click test relies on Annuler being disabled to
        // show that a first click does nothing.
        w->Recherche->setEnabled(false);
        w->Annuler->setEnabled(false);
        w->Etat.Mode_Edition = true;
    }
    std::unique_ptr<DDFM> w;
};

} // namespace

// Band setting 10 gives "144 Mhz" (index 10), award 1 gives "DFCF" and mode 11 gives "SSB", as the
// first checks show.
TEST_F(Annuler, ResetsEveryFieldOfTheEntryLine)
{
    Reglages::Ecrire_Station_Entier(Reglages::Cle::Bande_Utilisee, 10);
    Reglages::Ecrire_Station_Entier(Reglages::Cle::Activite, 1);
    Reglages::Ecrire_Station_Entier(Reglages::Cle::Mode_Utilise, 11);
    // Forty-one identical records in the model make the next QSO number 42, which Frame4's caption
    // shows after the cancel.
    w->Log().Modele().Remplacer(std::vector<std::string>(41, Ligne_Liste(1, Record_Test("01/01/21", "F1AAA"))));
    // Stale board values: after the cancel the caption counts 0 départements and names 144 Mhz, so
    // neither the count 12 nor the 14 Mhz band survives.
    w->Etat.Nombre_Contactes = 12;
    w->Etat.Bande_Tableau = "14 Mhz";
    // Annuler_Tout leaves this flag false (checked below), while a click on the button sets it
    // true, so re-enabling list clicks belongs to the click path.
    w->Etat.Clic_Liste_Actif = false;
    Saisie_En_Cours();
    const QColor jaune = Couleurs::Jaune_Clair, vert = Couleurs::Vert_Clair;

    w->Annuler_Tout();

    EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(w->Etat.Index_Bande, 10);
    EXPECT_EQ(w->Activ_A->Texte(), QStringLiteral("DFCF"));
    EXPECT_EQ(w->Mode_A->Texte(), QStringLiteral("SSB"));
    EXPECT_FALSE(w->Etat.Mode_Edition);
    EXPECT_FALSE(w->Etat.Clic_Liste_Actif);

    const struct {
        const char *nom;
        QWidget *champ;
        const char *texte; // nullptr: a combo, checked above
        QColor couleur;    // invalid: unchanged
        bool actif;
    } table[] = {
        {"Bande_A", w->Bande_A, nullptr, jaune, true},
        {"Indicatif_A", w->Indicatif_A, "", vert, true},
        {"Depart_A", w->Depart_A, "", jaune, false},
        {"Locator_A", w->Locator_A, "", jaune, false},
        {"Mode_A", w->Mode_A, nullptr, jaune, false},
        {"Activ_A", w->Activ_A, nullptr, jaune, false},
        {"Date_A", w->Date_A, "", jaune, false},
        {"Debut_A", w->Debut_A, "", jaune, false},
        {"Fin_A", w->Fin_A, "", jaune, false},
        {"RSTR_A", w->RSTR_A, "59", jaune, false},
        {"RSTE_A", w->RSTE_A, "59", jaune, false},
        {"Prenom_A", w->Prenom_A, "", jaune, false},
        {"QTH_A", w->QTH_A, "", jaune, false},
        {"Remarques_A", w->Remarques_A, "", jaune, false},
        {"QSLE_A", w->QSLE_A, "", vert, false},   // its colour is left alone
        {"QSLR_A", w->QSLR_A, "", vert, false},
        {"Distance_A", w->Distance_A, "", jaune, true}, // enabled state left alone
        {"Azimut_A", w->Azimut_A, "", jaune, true},
    };
    // SCOPED_TRACE names the field of the row, so a failed check says which widget it concerns.
    for (const auto &l : table) {
        SCOPED_TRACE(l.nom);
        if (l.texte)
            EXPECT_EQ(static_cast<QLineEdit *>(l.champ)->text(), QString::fromLatin1(l.texte));
        EXPECT_EQ(Fond_De(l.champ), l.couleur);
        EXPECT_EQ(l.champ->isEnabled(), l.actif);
    }
    // The focus goes to Indicatif_A, which cancelling has just enabled.
    EXPECT_EQ(w->focusWidget(), w->Indicatif_A);

    EXPECT_FALSE(w->Enregistrer->isEnabled());
    EXPECT_EQ(Fond_De(w->Enregistrer), Couleurs::Face_Bouton());
    EXPECT_EQ(w->Enregistrer->text(), QStringLiteral("Valider")); // caption left to the next record
    EXPECT_TRUE(w->Annuler->isEnabled());
    EXPECT_TRUE(w->Recherche->isEnabled());
    EXPECT_EQ(Fond_De(w->Recherche), vert);
    EXPECT_FALSE(w->Effacer->isEnabled());
    EXPECT_EQ(Fond_De(w->Effacer), Couleurs::Face_Bouton());
    EXPECT_TRUE(w->Liste_DFCF->isHidden());
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Indicatif"));
    // 41 records in the log, so the next QSO is number 42.
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 42"));
    // The board shows the entry band restored, not the one it showed: caption, colours and band
    // list name it.
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 0 Départements sur 144 Mhz"));
    EXPECT_EQ(w->Bande_DDFM->Texte(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(w->Etat.Bande_Tableau, "144 Mhz");
    // Option1_1 is checked again, as in the reset of the board.
    EXPECT_TRUE(w->Option1_1->isChecked());
}

// The same window is cancelled twice: first with no settings at all, then with a band out of range
// (99), an award that is not a number ("abc") and a mode of -1. Each case must select index 0 of
// every list.
TEST_F(Annuler, MissingOrUnusableSettingsSelectTheFirstEntries)
{
    for (const bool absents : {true, false}) {
        SCOPED_TRACE(absents ? "absent" : "unusable");
        if (!absents) {
            Ecrire_Reglage_Station(Reglages::Cle::Bande_Utilisee, QStringLiteral("99"));
            Ecrire_Reglage_Station(Reglages::Cle::Activite, QStringLiteral("abc"));
            Reglages::Ecrire_Station_Entier(Reglages::Cle::Mode_Utilise, -1); // a mode typed outside the list
        }
        // The edit state is set again on each pass, so the second pass starts from an edit and not
        // from the result of the first.
        Saisie_En_Cours();
        w->Annuler_Tout();
        EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("1.8 Mhz"));
        EXPECT_EQ(w->Etat.Index_Bande, 0);
        EXPECT_EQ(w->Mode_A->Texte(), QStringLiteral("AM"));
        EXPECT_EQ(w->Activ_A->Texte(), QStringLiteral("QSO"));
        // No records are loaded, so the next QSO is number 1.
        EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 1"));
    }
}

TEST_F(Annuler, ClickCancelsAnEditAndReactivatesListClicks)
{
    w->Etat.Clic_Liste_Actif = false;
    Saisie_En_Cours();
    // A click on a disabled button emits nothing, so edit mode must still be on.
    QTest::mouseClick(w->Annuler, Qt::LeftButton); // disabled: nothing happens
    EXPECT_TRUE(w->Etat.Mode_Edition);
    w->Annuler->setEnabled(true);
    QTest::mouseClick(w->Annuler, Qt::LeftButton);
    EXPECT_FALSE(w->Etat.Mode_Edition);
    // Unlike a direct call to Annuler_Tout, the click also turns list clicks back on.
    EXPECT_TRUE(w->Etat.Clic_Liste_Actif);
    EXPECT_TRUE(w->Indicatif_A->text().isEmpty());
}

// Whatever band the board was left on (that of a QSO opened for editing, of a QSO deleted, or one
// chosen on the board itself), cancelling shows the départements of the entry band it restores.
class Annuler_Log : public Fenetre_Log
{
};

TEST_F(Annuler_Log, TheBoardShowsTheEntryBandRestored)
{
    // The first record, on 144 Mhz for département 75 with the last argument '3', is what colours
    // Dpt[75] Couleurs::QSL_3 once the board is back on 144 Mhz; the other two put 14 Mhz and 432
    // Mhz in the log.
    const std::vector<std::string> records = {Record_Test("01/01/21", "F1AAA", "12:00", "144 Mhz", "75", "", '3'),
                                              Record_Test("02/01/21", "F1BBB", "12:00", "14 Mhz", "65"),
                                              Record_Test("03/01/21", "F1CCC", "12:00", "432 Mhz", "22")};
    const struct {
        const char *cas;
        const char *bande_laissee; // the band the board shows before the entry is cleared
        // The action leaves the board on another band, or clears the entry itself.
        std::function<void()> action;
    } cas[] = {
        {"edit", "14 Mhz",
         [&] {
             // Row 1 is the 14 Mhz record; the double click opens it for editing and moves the
             // board to its band.
             w->Liste_QSO->Selectionner(1);
             w->Liste_QSO_DblClick();
         }},
        {"board band", "432 Mhz",
         [&] { w->Bande_DDFM->Selectionner(w->Bande_DDFM->findText(QStringLiteral("432 Mhz"))); }},
        {"delete", nullptr,
         [&] {
             // Row 2 is the 432 Mhz record; the queued answers are given in turn to the prompts
             // the delete shows.
             w->Liste_QSO->Selectionner(2);
             svc->reponses = {Reponse::Oui, Reponse::Non};
             w->Effacer_Click(); // clears the entry itself
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // The log is loaded again on each pass, so the record deleted in one case is back for the
        // next.
        Charger(records);
        // The band setting is stored as the index of "144 Mhz" in Bande_A's own list, so it does
        // not depend on a fixed number.
        Reglages::Ecrire_Station_Entier(Reglages::Cle::Bande_Utilisee, w->Bande_A->findText(QStringLiteral("144 Mhz")));
        // A first cancel applies the setting, so the entry line is on 144 Mhz before the action
        // changes the board.
        w->Annuler_Click();
        c.action();
        // Only the cases that leave a band are checked on it and then cancelled; the delete case
        // has no band to check and does not need a second cancel.
        if (c.bande_laissee) {
            Verifier_Tableau(*w, c.bande_laissee);
            w->Annuler_Click();
        }
        EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("144 Mhz"));
        EXPECT_TRUE(w->Option1_1->isChecked());
        EXPECT_EQ(Fond_De(w->Dpt[75]), Couleurs::QSL_3);
        // Whatever happened before, the board ends on the restored entry band.
        Verifier_Tableau(*w, "144 Mhz");
    }
}
