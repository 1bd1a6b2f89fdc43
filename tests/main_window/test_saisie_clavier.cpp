// A whole QSO typed with the keyboard alone into the started main window: every key goes to the
// widget that holds the window's focus, as the operator's keys do, from the call sign to the
// record button.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/notice.h"
#include "platform/registre.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using namespace Reglages;

class Saisie_Clavier : public Test_Fenetre_Principale
{
protected:
    // A station on 144 Mhz whose log holds F6ABC twice (the second time with a first name, in
    // 35 and IN98 with its QSL confirmed, ended at 12:07) and F4KLM in 2b; F5NOM is in the
    // nomenclature.
    void Demarrer(bool date_automatique)
    {
        std::string jean = Record_Test("12/05/19", "F6ABC", "12:00", "144 Mhz", "35", "IN98DC", '4');
        jean.replace(110, 15, Cadre("Jean", 15));
        jean.replace(29, 7, Cadre("12:07", 7));
        Installer_Station("F1AAA", "JN18DQ",
                          {Record_Test("03/01/18", "F6ABC", "12:00", "144 Mhz", "35", "IN98DC"), jean,
                           Record_Test("21/06/20", "F4KLM", "12:00", "144 Mhz", "2b", "JN41MW", '3')});
        Ecrire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")), {"F5NOM      77 JN18KN"});
        Ecrire_Section("F1AAA", Cle::Bande_Utilisee, "10");
        Ecrire_Section("F1AAA", Cle::Separateur, Base_Registre::Vrai);
        Ecrire_Section("F1AAA", Cle::Heure_UTC, Base_Registre::Vrai);
        Ecrire_Section("F1AAA", Cle::Date_Automatique, date_automatique ? Base_Registre::Vrai : Base_Registre::Faux);
        w = std::make_unique<DDFM>();
        w->Form_Load();
        w->show();
        QApplication::setActiveWindow(w.get());
        actif = QTest::qWaitForWindowActive(w.get());
        Notice::Journal().clear(); // the loading notice
    }
    void TearDown() override
    {
        w.reset();
        Test_Fenetre_Principale::TearDown();
    }
    QWidget *Focus() const { return w->focusWidget(); }
    void Taper(const QString &texte) { QTest::keyClicks(Focus(), texte); }
    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Focus(), k, m); }
    void Entree() { Touche(Qt::Key_Return); }
    // The field that awaits input: light green, enabled, with the focus.
    void Attend(QWidget *c, const char *quoi)
    {
        EXPECT_EQ(Focus(), c) << quoi;
        EXPECT_TRUE(c->isEnabled()) << quoi;
        EXPECT_EQ(Fond_De(c), Couleurs::Vert_Clair) << quoi;
    }
    std::unique_ptr<DDFM> w;
    bool actif = false;
};

} // namespace

TEST_F(Saisie_Clavier, ManualDateQsoFromCallSignToRecordButton)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(false);
    Attend(w->Indicatif_A, "start");
    EXPECT_EQ(Fond_De(w->Bande_A), Couleurs::Jaune_Clair);

    Taper(QStringLiteral("f6abc"));
    EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F6ABC"));
    Entree();
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Contacté le 12/05/19"));
    EXPECT_EQ(w->Prenom_A->text(), QStringLiteral("Jean"));
    EXPECT_EQ(Fond_De(w->Indicatif_A), Couleurs::Jaune_Clair);
    Attend(w->Depart_A, "département");

    // A refusal keeps the text and the focus.
    Taper(QStringLiteral("351"));
    Entree();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Attention 2 caracteres pour le departement")});
    EXPECT_EQ(w->Depart_A->text(), QStringLiteral("351"));
    Attend(w->Depart_A, "département refused");
    Touche(Qt::Key_Backspace);
    Entree();
    EXPECT_EQ(Fond_De(w->Distance_A), Couleurs::Rouge_Clair); // the estimate from 35
    EXPECT_TRUE(Notice::Journal().empty());                    // 35 is worked on 144 Mhz
    Attend(w->Locator_A, "locator");

    Taper(QStringLiteral("in98dc"));
    Entree();
    EXPECT_EQ(w->Locator_A->text(), QStringLiteral("IN98DC"));
    EXPECT_EQ(svc->messages.size(), 1u); // IN98 is worked: no new-square message
    EXPECT_EQ(Fond_De(w->Distance_A), Couleurs::Jaune_Clair);
    Attend(w->Mode_A, "mode");

    // The mode is typed over the proposed one and comes out in capitals.
    Touche(Qt::Key_A, Qt::ControlModifier);
    Taper(QStringLiteral("cw"));
    EXPECT_EQ(w->Mode_A->Texte(), QStringLiteral("CW"));
    Entree();
    EXPECT_EQ(Lire_Section("F1AAA", Cle::Mode_Utilise), QStringLiteral("2"));
    EXPECT_EQ(Fond_De(w->Mode_A), Couleurs::Jaune_Clair);
    Attend(w->Activ_A, "award");

    Entree();
    Attend(w->Date_A, "date");
    Taper(QStringLiteral("140519"));
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("14/05/19"));
    Entree();
    Attend(w->Debut_A, "start");
    Taper(QStringLiteral("2130"));
    Entree();
    Attend(w->Fin_A, "end");
    EXPECT_EQ(w->Fin_A->text(), QStringLiteral("21:30"));
    Taper(QStringLiteral("+"));
    EXPECT_EQ(w->Fin_A->text(), QStringLiteral("21:30"));
    Attend(w->RSTR_A, "report received");
    Entree();
    EXPECT_TRUE(w->Enregistrer->isEnabled());
    Attend(w->Prenom_A, "first name");
    Entree();
    Attend(w->QTH_A, "QTH");
    Taper(QStringLiteral("rennes"));
    Entree();
    Attend(w->Remarques_A, "remarks");
    Taper(QStringLiteral("fb"));
    Entree();
    EXPECT_EQ(Focus(), w->Enregistrer);

    // Enter on the record button records the QSO (the nomenclature question is answered Oui).
    Entree();
    const std::vector<std::string> log = Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(Champ_Net(log[2], Col::Indicatif), "F6ABC");
    EXPECT_EQ(Champ_Net(log[2], Col::Date), "14/05/19");
    EXPECT_EQ(Champ_Net(log[2], Col::Mode), "CW");
    EXPECT_EQ(Champ_Net(log[2], Col::QTH), "RENNES");
    EXPECT_EQ(Champ_Net(log[2], Col::Remarques), "FB");
    EXPECT_EQ(w->Liste_QSO->Nombre(), 4);
    Attend(w->Indicatif_A, "next QSO");
}

TEST_F(Saisie_Clavier, AutomaticDateNewDepartementAndSquare)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    Taper(QStringLiteral("f5nom"));
    Entree();
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Nouvel indicatif"));
    EXPECT_EQ(w->Depart_A->text(), QStringLiteral("77"));
    EXPECT_EQ(w->Locator_A->text(), QStringLiteral("JN18KN"));
    EXPECT_FALSE(w->Distance_A->text().isEmpty());
    Attend(w->Depart_A, "département");

    // Over the nomenclature's 77: Corsica, never worked on 144 Mhz.
    Touche(Qt::Key_A, Qt::ControlModifier);
    Taper(QStringLiteral("2a"));
    Entree();
    EXPECT_EQ(w->Depart_A->text(), QStringLiteral("2a"));
    ASSERT_FALSE(Notice::Journal().empty());
    EXPECT_EQ(Notice::Journal().back(), std::make_pair(QStringLiteral("Nouveau département "), QStringLiteral("le 2a")));
    EXPECT_EQ(Fond_De(w->Dpt[96]), Couleurs::Rouge_Clair);
    EXPECT_EQ(Fond_De(w->Azimut_A), Couleurs::Rouge_Clair);
    Attend(w->Locator_A, "locator");
    EXPECT_EQ(w->Locator_A->text(), QStringLiteral("JN18KN"));

    Touche(Qt::Key_A, Qt::ControlModifier);
    Taper(QStringLiteral("jn42"));
    Entree();
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Attention 6 caracteres pour le locator"));
    Attend(w->Locator_A, "locator refused");
    Taper(QStringLiteral("aa"));
    Entree();
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Attention nouveau moyen carré le JN42"));
    Attend(w->Mode_A, "mode");

    // The mode kept, the award confirmed: date and start time from the UTC clock.
    Entree();
    Entree();
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("09/07/21"));
    EXPECT_EQ(w->Debut_A->text(), QStringLiteral("14:30"));
    Attend(w->RSTE_A, "report sent");
    EXPECT_EQ(w->RSTE_A->cursorPosition(), 2);
    for (int i = 0; i < 5; ++i) // report, report, first name, QTH, remarks
        Entree();
    EXPECT_EQ(Focus(), w->Enregistrer);
}

TEST_F(Saisie_Clavier, TypedBandIsTakenAsTypedAndRefusedOutsideTheList)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    w->Bande_A->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    Taper(QStringLiteral("432 mhz"));
    EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("432 mhz")); // no completion rewrites it
    Entree();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées")});
    EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("144 Mhz"));
    // The call-sign field stays as it was: enabled, awaiting input.
    EXPECT_TRUE(w->Indicatif_A->isEnabled());
    EXPECT_EQ(Fond_De(w->Indicatif_A), Couleurs::Vert_Clair);

    Touche(Qt::Key_A, Qt::ControlModifier);
    Taper(QStringLiteral("432 Mhz"));
    Entree();
    EXPECT_EQ(G().Bande_Saisie, "432 Mhz");
    EXPECT_EQ(Fond_De(w->Bande_A), Couleurs::Jaune_Clair);
    Attend(w->Indicatif_A, "call sign after the band");
    // Leaving the band field picks nothing behind the handler's back.
    QApplication::processEvents();
    Attend(w->Indicatif_A, "call sign, events run");

    // The arrow picks the next band as a click does: the call sign waits for its confirmation.
    w->Bande_A->setFocus();
    Touche(Qt::Key_Down);
    EXPECT_EQ(w->Bande_A->Texte(), QStringLiteral("1.3 Ghz"));
    EXPECT_FALSE(w->Indicatif_A->isEnabled());
    EXPECT_EQ(Fond_De(w->Bande_A), Couleurs::Vert_Clair);
    Entree();
    Attend(w->Indicatif_A, "call sign after the picked band");
}

// Three QSOs typed at speed with the keyboard alone, each mode and award typed over the one the
// box proposes, the CW reports completed after the "59" and the date and times typed in full
// with their separators: the records are exactly what was typed.
TEST_F(Saisie_Clavier, ThreeQsosTypedAtSpeedAreRecordedAsTyped)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(false); // the default awards: QSO, DFCF, ...; the first mode, AM
    ASSERT_TRUE(actif);
    auto qso = [&](const QStringList &champs) {
        // One text per field of the chain, each confirmed by Enter, then Enter on the record button.
        for (const QString &t : champs) {
            Taper(t);
            Entree();
        }
        EXPECT_EQ(Focus(), w->Enregistrer) << champs.join(QLatin1Char('|')).toStdString();
        Entree();
    };
    // call, département, locator, mode, award, date, start, end, RST sent, RST received, first
    // name, QTH, remarks.
    qso({"f6abc", "35", "in98dc", "ssb", "", "15/06/24", "21:30", "", "", "", "", "rennes", ""});
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 5"));
    qso({"f5nom", "", "", "cw", "DFCF", "", "0815", "", "9", "9", "paul", "77001", "chateau"});
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 3 Départements sur 144 Mhz"));
    qso({"f4klm", "2b", "jn41mw", "fm", "QSO", "", "1200", "", "", "", "", "ajaccio", ""});

    const std::vector<std::string> log = Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")));
    // Inserted in date and time order after the three QSOs of the log.
    const std::vector<std::string> attendu = {
        "15/06/24  F5NOM       08:15  08:15  77   JN18KN  144 Mhz   CW       599       599       DFCF 77001            "
        "paul                    1                   45    108 1   C. CHATEAU                    *",
        "15/06/24  F4KLM       12:00  12:00  2b   JN41MW  144 Mhz   FM       59        59        AJACCIO               "
        "                        1                   918   142 0                                 *",
        "15/06/24  F6ABC       21:30  21:30  35   IN98DC  144 Mhz   SSB      59        59        RENNES                "
        "Jean                    1                   303   259 0                                 *"};
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.end()), attendu);
    EXPECT_EQ(Lire_Section("F1AAA", Cle::Mode_Utilise), QStringLiteral("3"));
    EXPECT_EQ(Lire_Section("F1AAA", Cle::Activite), QStringLiteral("0"));
}

// The keys typed while the "Nouveau département" notice is up are not lost: once it closes they
// reach the locator field, then the mode, in the order typed.
TEST_F(Saisie_Clavier, KeysTypedDuringTheNewDepartementNoticeReachTheNextFields)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(false);
    ASSERT_TRUE(actif);
    Taper(QStringLiteral("f6xyz"));
    Entree();
    Attend(w->Depart_A, "département");
    Taper(QStringLiteral("77"));
    svc->duree_notice = 300;
    QTimer::singleShot(100, [this] {
        QWidget *clavier = QApplication::focusWidget() ? QApplication::focusWidget() : w->Depart_A;
        QTest::keyClicks(clavier, QStringLiteral("jn18kn"));
        QTest::keyClick(clavier, Qt::Key_Return);
        QTest::keyClicks(clavier, QStringLiteral("cw"));
    });
    Entree(); // 77 is new on 144 Mhz: the notice
    ASSERT_FALSE(Notice::Journal().empty());
    EXPECT_EQ(Notice::Journal().back().first, QStringLiteral("Nouveau département "));
    QTest::qWaitFor([this] { return w->Mode_A->Texte() == QStringLiteral("CW"); }, 2000);
    EXPECT_EQ(w->Locator_A->text(), QStringLiteral("JN18KN"));
    EXPECT_EQ(w->Mode_A->Texte(), QStringLiteral("CW"));
    EXPECT_EQ(svc->Textes().back(), QStringLiteral("Attention nouveau moyen carré le JN18"));
    Attend(w->Mode_A, "mode");
}

// An edit records only what the operator changed: Enter on the start time left as recorded
// keeps the recorded end time; a start time that is changed is copied into the end time, as for
// a new QSO.
TEST_F(Saisie_Clavier, AnEditOfTheReportKeepsTheEndTimeUnlessTheStartTimeChanges)
{
    EXIGER_LECTEUR_LOG();
    const struct {
        const char *debut; // typed over the start time ("": left as recorded)
        const char *debut_enregistre, *fin_enregistree;
    } cas[] = {{"", "12:00", "12:07"}, {"1305", "13:05", "13:05"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.debut);
        Demarrer(true);
        ASSERT_TRUE(actif);
        const std::string avant = Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")))[1];
        w->Liste_QSO->Selectionner(1);
        Double_Clic(w->Liste_QSO, 1);
        ASSERT_TRUE(G().Mode_Edition);
        Attend(w->Indicatif_A, "call sign of the edit");
        for (int i = 0; i < 6; ++i) // call, département, locator, mode, award, date
            Entree();
        EXPECT_EQ(Focus(), w->Debut_A);
        if (*c.debut) {
            Touche(Qt::Key_A, Qt::ControlModifier);
            Taper(QString::fromLatin1(c.debut));
        }
        Entree();
        EXPECT_EQ(Focus(), w->Fin_A);
        EXPECT_EQ(w->Fin_A->text(), QString::fromLatin1(c.fin_enregistree));
        Entree();
        Touche(Qt::Key_A, Qt::ControlModifier);
        Taper(QStringLiteral("57"));
        for (int i = 0; i < 5; ++i) // report sent, report received, first name, QTH, remarks
            Entree();
        EXPECT_EQ(Focus(), w->Enregistrer);
        Entree();
        EXPECT_FALSE(G().Mode_Edition);

        std::string attendu = avant;
        attendu.replace(22, 14, Cadre(c.debut_enregistre, 7) + Cadre(c.fin_enregistree, 7));
        attendu.replace(68, 10, Cadre("57", 10));
        EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")))[1], attendu);
    }
}
