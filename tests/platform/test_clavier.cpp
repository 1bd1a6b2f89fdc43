// The keyboard's rule with keys from the window system, as a busy machine hands them over: all the
// keys of a burst come in before the first is handled, addressed to the window that had the
// keyboard when they were typed. Each must be handed over once the one before is done, and go
// where Qt itself sends a key at that moment.
#include "support/test_support.h"

#include "platform/evenements.h"
#include "platform/widgets/clavier.h"
#include "platform/widgets/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

class Clavier_Systeme : public Test_Tervane
{
protected:
    // A burst typed into a window: each key pressed and released, all of them queued by the window
    // system before the program takes the first. "↓" is Down, "⎋" Escape, "\r" Return, "④" F4.
    static void Taper(QWidget *fenetre, const QString &touches)
    {
        QWindow *w = fenetre->windowHandle();
        for (const QChar c : touches) {
            int cle = 0;
            QString texte;
            if (c == QChar(0x2193))
                cle = Qt::Key_Down;
            else if (c == QChar(0x238B))
                cle = Qt::Key_Escape, texte = QStringLiteral("\x1b");
            else if (c == QLatin1Char('\r'))
                cle = Qt::Key_Return, texte = QStringLiteral("\r");
            else if (c == QChar(0x2463))
                cle = Qt::Key_F4;
            else
                cle = Qt::Key_A + (c.unicode() - 'a'), texte = c;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    w, type, cle, Qt::NoModifier, texte);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    static bool Tout_Livre()
    {
        return QTest::qWaitFor([] { return Etat_Du_Clavier() == Etat_Clavier::Libre; }, 5000);
    }
    static bool Activer(QWidget *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w);
    }
};

// A window with a drop-down list and a default button, which Escape closes.
struct Fenetre_Liste {
    Fiche fenetre;
    QComboBox *liste = new QComboBox(&fenetre);
    QPushButton *bouton = new QPushButton(QStringLiteral("Afficher"), &fenetre);
    Fenetre_Liste()
    {
        liste->addItems({"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "14 Mhz"});
        bouton->move(0, 40);
        bouton->setDefault(true);
        liste->setFocus();
    }
};

// Every key typed while a drop-down list is open belongs to the list, whether the list was opened
// from code (a click) or by a key of the same burst, in a modeless or a modal window: Escape
// closes the list alone, the arrows and Return choose an entry, and no button of the window is
// pressed.
TEST_F(Clavier_Systeme, KeysTypedWhileADropDownListIsOpenBelongToTheList)
{
    const QString echap = QString(QChar(0x238B));
    const QString bas2 = QString(QChar(0x2193)) + QChar(0x2193) + QLatin1Char('\r');
    const QString f4 = QString(QChar(0x2463));
    const struct {
        const char *nom;
        bool modale;
        bool par_la_touche;
        QString touches;
        int entree;
    } cas[] = {
        {"Escape, modeless window, list clicked open", false, false, echap, 0},
        {"arrows and Return, modeless window, list clicked open", false, false, bas2, 2},
        {"Escape, modal window, list clicked open", true, false, echap, 0},
        {"arrows and Return, modal window, list clicked open", true, false, bas2, 2},
        {"Escape right after the key that opens the list", false, true, f4 + echap, 0},
        {"arrows and Return right after the key that opens the list", true, true, f4 + bas2, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre_Liste f;
        f.fenetre.setModal(c.modale);
        ASSERT_TRUE(Activer(&f.fenetre));
        f.liste->setFocus();
        QSignalSpy clics(f.bouton, &QPushButton::clicked);
        if (!c.par_la_touche) {
            f.liste->showPopup();
            ASSERT_TRUE(QApplication::activePopupWidget());
        }
        Taper(&f.fenetre, c.touches);
        ASSERT_TRUE(Tout_Livre());
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_TRUE(f.fenetre.isVisible()) << "the window stays open";
        EXPECT_EQ(f.liste->currentIndex(), c.entree);
        EXPECT_EQ(clics.count(), 0);
        // The list closed, the next Escape is the window's.
        Taper(&f.fenetre, echap);
        ASSERT_TRUE(Tout_Livre());
        EXPECT_FALSE(f.fenetre.isVisible());
    }
}

// The keys typed right after the key that opens a window from a menu (a menu's entry, reached from
// the menu bar by the keyboard) go to that window, even when the window system's word that the
// main window has the keyboard (the menu closing gives it back there) comes after the window was
// shown; and the keys typed after the one that opens a modal box go to the box, then back to the
// window that opened it.
TEST_F(Clavier_Systeme, KeysAfterTheOneThatOpensAWindowGoThereWhateverTheWindowSystemSaysLate)
{
    QMainWindow principale;
    auto *champ = new Champ(&principale);
    principale.setCentralWidget(champ);
    QMenu *imprimer = principale.menuBar()->addMenu(QStringLiteral("Imprimer"));
    QAction *entree = imprimer->addAction(QStringLiteral("le log de la station"));
    Fiche fenetre;
    auto *saisie = new Champ(&fenetre);
    // The menu has closed and given the keyboard back to the main window in the window system,
    // which says so only once the entry has shown its window.
    QObject::connect(entree, &QAction::triggered, &fenetre, [&] {
        fenetre.Montrer();
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
            principale.windowHandle(), Qt::ActiveWindowFocusReason);
    });
    QString dans_la_boite;
    QObject::connect(saisie, &Champ::entree, saisie, [&] {
        Fiche boite;
        auto *reponse = new Champ(&boite);
        QObject::connect(reponse, &Champ::entree, &boite, [&] {
            dans_la_boite = reponse->text();
            boite.accept();
        });
        boite.Montrer_Modal();
    });
    ASSERT_TRUE(Activer(&principale));
    champ->setFocus();

    // F10 puts the keyboard on the bar, Return opens "Imprimer", Return runs its first entry.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        principale.windowHandle(), QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        principale.windowHandle(), QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier);
    Taper(&principale, QStringLiteral("\r\rab\rcd\ref"));
    ASSERT_TRUE(Tout_Livre());
    EXPECT_EQ(dans_la_boite, QStringLiteral("CD"));
    EXPECT_EQ(saisie->text(), QStringLiteral("ABEF"));
    EXPECT_TRUE(champ->text().isEmpty());
}

// A key that answers a box belongs, with what follows it, to the code that showed the box: the
// window that code opens once the box has returned (here after letting pending events run for a
// few turns, as code that waits on a page, a printer or a progress does) takes the keys typed
// after the answer, whether it is modal or not; then the window behind gets the rest once that
// window has closed. The window behind, given the keyboard back when the box closes (by the
// window system, whose word may come late, or by the keyboard itself), is no window the key
// opened: the keys wait meanwhile.
TEST_F(Clavier_Systeme, AWindowOpenedOnceABoxHasReturnedTakesTheKeysTypedAfterTheAnswer)
{
    for (const bool modale : {true, false})
    for (const int tours : {1, 2, 5, 20})
    for (const bool mot_tardif : {false, true}) {
        SCOPED_TRACE(std::string(modale ? "a modal window" : "a modeless window") + " after " +
                     std::to_string(tours) + " turn(s) of events" +
                     (mot_tardif ? ", the window system saying late that the window behind has the keyboard" : ""));
        Fiche fenetre;
        auto *texte = new Champ(&fenetre);
        ASSERT_TRUE(Activer(&fenetre));
        texte->setFocus();
        QString nom;
        Fiche dialogue;
        auto *saisie = new Champ(&dialogue);
        QObject::connect(saisie, &Champ::entree, &dialogue, [&] {
            nom = saisie->text();
            dialogue.accept();
        });
        // The window is closed from outside (its close box): a question, then for Oui a window
        // of its own. The operator types the answer and what follows in one burst.
        QTimer::singleShot(0, &fenetre, [&] {
            Fiche question;
            auto *reponse = new Champ(&question);
            QObject::connect(reponse, &Champ::entree, &question, &QDialog::accept);
            QTimer::singleShot(0, &question, [&] { Taper(&question, QStringLiteral("\rab\rcd")); });
            question.Montrer_Modal();
            if (question.result() != QDialog::Accepted)
                return;
            if (mot_tardif)
                QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
                    fenetre.windowHandle(), Qt::ActiveWindowFocusReason);
            for (int i = 0; i < tours; ++i)
                QCoreApplication::processEvents();
            if (modale)
                dialogue.Montrer_Modal();
            else
                dialogue.Montrer();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !nom.isEmpty(); }, 5000));
        ASSERT_TRUE(Tout_Livre());
        EXPECT_EQ(nom, QStringLiteral("AB"));
        EXPECT_EQ(texte->text(), QStringLiteral("CD"));
    }
}

// A button pressed by its underlined letter, alone in a box or with Alt, is clicked by Qt a moment
// later, once shown pressed: the keys typed after that letter wait for the click. Here a Return
// typed right after "o" would answer the box's default button « Non » if it came before the click
// of « Oui »; it goes instead, with what follows, to the window behind.
TEST_F(Clavier_Systeme, AButtonPressedByItsUnderlinedLetterIsClickedBeforeTheNextKeyGoes)
{
    const struct {
        const char *nom;
        Qt::KeyboardModifiers modificateurs;
    } cas[] = {
        {"its letter alone, which the box takes", Qt::NoModifier},
        {"Alt and its letter, the button's shortcut", Qt::AltModifier},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Fiche fenetre;
        auto *saisie = new Champ(&fenetre);
        auto *suivant = new Champ(&fenetre);
        suivant->move(0, 40);
        ASSERT_TRUE(Activer(&fenetre));
        saisie->setFocus();
        QString reponse;
        QObject::connect(saisie, &Champ::entree, saisie, [&] {
            QMessageBox boite(QMessageBox::Question, QStringLiteral("Orbel_Tervane"),
                              QStringLiteral("Le fichier existe déjà. Voulez-vous le remplacer ?"), QMessageBox::NoButton,
                              &fenetre);
            QAbstractButton *oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
            boite.setDefaultButton(boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole));
            boite.exec();
            reponse = boite.clickedButton() == oui ? QStringLiteral("Oui") : QStringLiteral("Non");
            suivant->setFocus();
        });
        QWindow *w = fenetre.windowHandle();
        auto touche = [w](QEvent::Type type, int cle, Qt::KeyboardModifiers m, const QString &texte) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(w, type, cle, m,
                                                                                               texte);
        };
        Taper(&fenetre, QStringLiteral("x\r"));
        if (c.modificateurs & Qt::AltModifier)
            touche(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
        touche(QEvent::KeyPress, Qt::Key_O, c.modificateurs, QStringLiteral("o"));
        touche(QEvent::KeyRelease, Qt::Key_O, c.modificateurs, QStringLiteral("o"));
        if (c.modificateurs & Qt::AltModifier)
            touche(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
        Taper(&fenetre, QStringLiteral("\rab"));
        ASSERT_TRUE(Tout_Livre());
        EXPECT_EQ(reponse, QStringLiteral("Oui"));
        EXPECT_EQ(saisie->text(), QStringLiteral("X"));
        EXPECT_EQ(suivant->text(), QStringLiteral("AB"));
    }
}

// What holds the next key: the key before still in its handler (a loop of its own, or pending
// events let run in the middle of its work), a notice, the start-up. The key waits, then lands
// where it was meant to, after the hold.
TEST_F(Clavier_Systeme, TheNextKeyWaitsWhileTheKeyBeforeIsBeingHandled)
{
    QWidget fenetre;
    auto *champ = new Champ(&fenetre);
    auto *suivant = new Champ(&fenetre);
    suivant->move(0, 40);
    ASSERT_TRUE(Activer(&fenetre));
    auto attendre = [](int ms, const std::function<void()> &pendant) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            pendant();
    };
    const struct {
        const char *nom;
        Etat_Clavier etat;
        std::function<void()> travail;
    } cas[] = {
        {"a loop of its own", Etat_Clavier::Touche_En_Cours,
         [&] {
             QEventLoop boucle;
             QTimer::singleShot(150, &boucle, &QEventLoop::quit);
             boucle.exec();
         }},
        {"pending events let run", Etat_Clavier::Evenements,
         [&] { attendre(150, [] { Laisser_Evenements_Maintenant(); }); }},
        {"a notice", Etat_Clavier::Notice,
         [&] {
             Retenir_Clavier();
             QTest::qWait(150);
             Relacher_Clavier();
         }},
        {"the start-up", Etat_Clavier::Demarrage,
         [&] {
             Debut_Demarrage_Clavier(&fenetre);
             QTest::qWait(150);
             Fin_Demarrage_Clavier(&fenetre);
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        champ->clear();
        suivant->clear();
        champ->setFocus();
        std::vector<Etat_Clavier> vus;
        QString suivant_pendant;
        QTimer espion;
        QObject::connect(&espion, &QTimer::timeout, [&] {
            vus.push_back(Etat_Du_Clavier());
            suivant_pendant += suivant->text();
        });
        const auto lien = QObject::connect(champ, &Champ::entree, champ, [&] {
            suivant->setFocus();
            espion.start(20);
            c.travail();
            espion.stop();
        });
        Taper(&fenetre, QStringLiteral("x\ryz"));
        ASSERT_TRUE(Tout_Livre());
        QObject::disconnect(lien);
        EXPECT_NE(std::find(vus.begin(), vus.end(), c.etat), vus.end());
        EXPECT_TRUE(suivant_pendant.isEmpty()) << "no key before the hold ends";
        EXPECT_EQ(champ->text(), QStringLiteral("X"));
        EXPECT_EQ(suivant->text(), QStringLiteral("YZ"));
    }
}

} // namespace
