// A whole QSO typed with the keyboard alone into the started main window: every key goes to the
// widget that holds the window's focus, as the operator's keys do, from the call sign to the
// record button.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/notice.h"
#include "platform/registre.h"

#include "qsl/qsl_fenetre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

using namespace Reglages;

// The operator's fingers: a burst typed one key every 3 ms, whatever the program is doing. As the
// window system does, each key goes, when an event loop of the program takes it, to whatever has
// the keyboard then: the modal window that is up (a message box, a notice), else the focused
// field. '\r' is Return, '\b' Backspace.
class Operateur : public QObject
{
public:
    explicit Operateur(QWidget *fenetre) : fenetre_(fenetre) {}
    void Taper(const QString &touches)
    {
        reste_ += touches;
        Programmer();
    }
    bool Fini() const { return reste_.isEmpty(); }

private:
    // A new timer for each key, so that the next key comes while the one before waits in a box.
    void Programmer() { QTimer::singleShot(3, this, [this] { Suivante(); }); }
    void Suivante()
    {
        if (reste_.isEmpty())
            return;
        const QChar c = reste_.front();
        reste_.remove(0, 1);
        if (!reste_.isEmpty())
            Programmer();
        QWidget *cible = QApplication::activeModalWidget();
        if (cible)
            cible = cible->focusWidget() ? cible->focusWidget() : cible;
        else
            cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre_->focusWidget();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(cible, Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(cible, Qt::Key_Backspace);
        else
            QTest::keyClick(cible, c.toLatin1());
    }
    QWidget *fenetre_;
    QString reste_;
};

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
    // Message boxes shown for real, answered by the keys typed into them. A box still up after
    // this many milliseconds is closed, so that a key that never reached it fails the test
    // instead of hanging it.
    void Boites_Reelles(int delai_ms)
    {
        svc->vraies_boites = true;
        auto depart = std::make_shared<QElapsedTimer>();
        depart->start();
        garde_.setInterval(100);
        QObject::connect(&garde_, &QTimer::timeout, [depart, delai_ms] {
            if (depart->elapsed() > delai_ms)
                if (QWidget *m = QApplication::activeModalWidget(); qobject_cast<QMessageBox *>(m))
                    m->close();
        });
        garde_.start();
    }
    // Types a burst ahead through notices at their real length (2 s), with real boxes, and
    // gives the log once it holds that many records and every key has been typed.
    std::vector<std::string> Taper_En_Avance(const QString &rafale, std::size_t records, int delai_ms)
    {
        Boites_Reelles(delai_ms);
        svc->duree_notice = 2000;
        Operateur operateur(w.get());
        operateur.Taper(rafale);
        const QString log = Chemin(QStringLiteral("F1AAA.log"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Lire_Fichier_Test(log).size() == records && operateur.Fini(); }, delai_ms + 5000));
        QTest::qWait(50);
        return Lire_Fichier_Test(log);
    }
    std::unique_ptr<DDFM> w;
    bool actif = false;
    QTimer garde_;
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
    EXPECT_FALSE(w->RSTE_A->hasSelectedText());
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
    EXPECT_EQ(w->Etat.Bande_Saisie, "432 Mhz");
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
// box proposes, the CW reports' tone typed after the "59" at rest (the caret waits behind it,
// nothing selected: "9" gives "599", "7" gives "597") and the date and times typed in full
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
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("QSO numéro 4")); // the QSO just recorded
    qso({"f5nom", "", "", "cw", "DFCF", "", "0815", "", "9", "7", "paul", "77001", "chateau"});
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 3 Départements sur 144 Mhz"));
    qso({"f4klm", "2b", "jn41mw", "fm", "QSO", "", "1200", "", "", "", "", "ajaccio", ""});

    const std::vector<std::string> log = Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")));
    // Inserted in date and time order after the three QSOs of the log.
    const std::vector<std::string> attendu = {
        "15/06/24  F5NOM       08:15  08:15  77   JN18KN  144 Mhz   CW       599       597       DFCF 77001            "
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
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->Mode_A->Texte() == QStringLiteral("CW"); }, 5000));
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
        ASSERT_TRUE(w->Etat.Mode_Edition);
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
        EXPECT_FALSE(w->Etat.Mode_Edition);

        std::string attendu = avant;
        attendu.replace(22, 14, Cadre(c.debut_enregistre, 7) + Cadre(c.fin_enregistree, 7));
        attendu.replace(68, 10, Cadre("57", 10));
        EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log")))[1], attendu);
    }
}

// Three QSOs typed ahead in one burst, at the speed of a practised operator, from the first key
// of the first one, through the notices at their real length: the new prefix DL then the new
// square JO31 (the Return typed for that warning closes it); the new prefix TK, the new
// département 2a and the new square JN42 (closed by the space bar), then the nomenclature
// question (Return: Oui, as nothing is replaced); the new prefix G with no warning after it.
// Every key lands where it would have landed had the program answered at once.
TEST_F(Saisie_Clavier, QsosTypedAheadThroughNoticesAndWarningsAreRecordedAsMeant)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    ASSERT_TRUE(actif);
    const std::vector<std::string> lignes =
        Taper_En_Avance(QStringLiteral("dl1xyz\r\rjo31aa\r\rcw\r\r\r\rhans\ressen\r\r\r"
                                       "tk5xy\r2a\rjn42aa\r ssb\r\r\r\r\rajaccio\r\r\r\r"
                                       "g4abc\r\r\rfm\r\r\r\r\r\r\r\r"),
                        6, 15000);
    ASSERT_EQ(lignes.size(), 6u);
    const std::vector<std::string> attendu = {
        "09/07/21  DL1XYZ      14:30  14:30       JO31AA  144 Mhz   CW       59        59        ESSEN                 "
        "hans                    1                   374   45  0                                 *",
        "09/07/21  TK5XY       14:30  14:30  2a   JN42AA  144 Mhz   SSB      59        59        AJACCIO               "
        "                        1                   867   147 0                                 *",
        "09/07/21  G4ABC       14:30  14:30               144 Mhz   FM       59        59                              "
        "                        1                   ?     ?   0                                 *"};
    EXPECT_EQ(std::vector<std::string>(lignes.begin() + 3, lignes.end()), attendu);
    // The warnings and the question, each once, in order; nothing else was asked.
    ASSERT_EQ(svc->messages.size(), 3u);
    EXPECT_EQ(svc->messages[0].texte, QStringLiteral("Attention nouveau moyen carré le JO31"));
    EXPECT_EQ(svc->messages[1].texte, QStringLiteral("Attention nouveau moyen carré le JN42"));
    EXPECT_TRUE(svc->messages[2].texte.startsWith(QStringLiteral("Remplacer ou ajouter dans la nomenclature")));
    EXPECT_FALSE(svc->messages[2].refus_par_defaut) << "nothing to replace: adding is the default";
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt"))).size(), 2u);
    std::vector<QString> notices;
    for (const auto &n : Notice::Journal())
        notices.push_back(n.first);
    EXPECT_EQ(notices, (std::vector<QString>{QStringLiteral("Nouveau prefixe "), QStringLiteral("Nouveau prefixe "),
                                             QStringLiteral("Nouveau département "), QStringLiteral("Nouveau prefixe ")}));
    Attend(w->Indicatif_A, "next QSO");
}

// The département typed over the one the nomenclature gives, under the notice of the new
// département: the Return typed ahead for the question that comes at the record answers it with
// its default, Non, since Oui would replace the nomenclature's entry.
TEST_F(Saisie_Clavier, ReturnTypedAheadAnswersAReplacingQuestionWithNon)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    ASSERT_TRUE(actif);
    // Call; département 78 over 77 (the notice); the nomenclature's locator JN18KN (the new-square
    // warning, then its Return); mode, award, reports, first name, QTH, remarks; the record; the
    // question.
    const std::vector<std::string> lignes =
        Taper_En_Avance(QStringLiteral("f5nom\r\b\b78\r\r\r\r\r\r\r\r\r\r\r\r"), 4, 8000);

    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_EQ(svc->messages[0].texte, QStringLiteral("Attention nouveau moyen carré le JN18"));
    EXPECT_TRUE(svc->messages[1].texte.startsWith(QStringLiteral("Remplacer ou ajouter dans la nomenclature")));
    EXPECT_TRUE(svc->messages[1].refus_par_defaut);
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt"))),
              std::vector<std::string>{"F5NOM      77 JN18KN"});
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(Champ_Net(lignes[3], Col::Indicatif), "F5NOM");
    EXPECT_EQ(Champ_Net(lignes[3], Col::Departement), "78");
    EXPECT_EQ(Champ_Net(lignes[3], Col::Locator), "JN18KN");
    Attend(w->Indicatif_A, "next QSO");
}

// Return on the focused "Effacer un QSO" asks its question; the Return typed next answers it with
// its default, Non: nothing is deleted.
TEST_F(Saisie_Clavier, ReturnOnTheDeleteButtonAsksAndReturnAgainDeletesNothing)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    ASSERT_TRUE(actif);
    Boites_Reelles(3000);
    w->Liste_QSO->Selectionner(1);
    ASSERT_TRUE(w->Effacer->isEnabled());
    w->Effacer->setFocus();
    Operateur operateur(w.get());
    operateur.Taper(QStringLiteral("\r\r"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return operateur.Fini() && !QApplication::activeModalWidget(); }, 5000));
    QTest::qWait(20);

    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Effacer le QSO avec la station F6ABC ?")});
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F1AAA.log"))).size(), 3u);
    EXPECT_EQ(w->Liste_QSO->Nombre(), 3);
}

// "Gérer les QSL", a top-level entry without a submenu, is reached with Alt and the arrows and
// triggered with Return, along the bar or through the open menus, as the other entries are. With
// no line highlighted it answers with a message box; once the Return typed next has closed it,
// the keyboard is back in the call-sign field instead of staying on the bar. With a line
// highlighted its window opens.
TEST_F(Saisie_Clavier, TopLevelEntryWithoutSubmenuIsTriggeredFromTheKeyboard)
{
    EXIGER_LECTEUR_LOG();
    Demarrer(true);
    ASSERT_TRUE(actif);
    Boites_Reelles(3000);
    auto clavier = [] {
        QWidget *p = QApplication::activePopupWidget();
        return p ? p : QApplication::focusWidget();
    };
    auto atteindre = [&](const std::vector<Qt::Key> &fleches) {
        QTest::keyPress(clavier(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(clavier(), Qt::Key_Alt);
        for (Qt::Key k : fleches)
            QTest::keyClick(clavier(), k);
        return Barre_Clavier::instance().Entree() == w->Mnu_Gerer_QSL;
    };
    const std::vector<Qt::Key> barre(9, Qt::Key_Right);
    const struct {
        const char *nom;
        std::vector<Qt::Key> fleches;
    } chemins[] = {
        {"along the bar", barre},
        {"through the open menus", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                                    Qt::Key_Left, Qt::Key_Left}},
    };
    w->Liste_QSO->Surligner(-1);
    for (const auto &c : chemins) {
        SCOPED_TRACE(c.nom);
        svc->messages.clear();
        ASSERT_TRUE(atteindre(c.fleches));
        Operateur operateur(w.get());
        operateur.Taper(QStringLiteral("\r\r"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return operateur.Fini() && !QApplication::activeModalWidget(); }, 5000));
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Selectionnez d'abord un QSO")});
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_EQ(w->focusWidget(), w->Indicatif_A);
        Taper(QStringLiteral("f"));
        EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("F"));
        w->Indicatif_A->clear();
    }

    w->Liste_QSO->Surligner(2);
    ASSERT_TRUE(atteindre(barre));
    QTest::keyClick(clavier(), Qt::Key_Return);
    ASSERT_TRUE(Fenetre_Chargee<QSL>());
    EXPECT_TRUE(Fenetre<QSL>().isVisible());
    Decharger<QSL>();
}
