// Where control stands in the event loops, as the keyboard reads it to tell when a key's handling
// has ended, and what is posted and not yet delivered.
#include "platform/boucles.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The loops' turns noted as the keyboard notes them, from the event dispatcher's signals.
struct Tours_Notes {
    QMetaObject::Connection a, b;
    Tours_Notes()
    {
        auto *d = QAbstractEventDispatcher::instance();
        a = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] { Noter_Tour(Position_Actuelle(0)); });
        b = QObject::connect(d, &QAbstractEventDispatcher::awake, [] { Noter_Tour(Position_Actuelle(0)); });
    }
    ~Tours_Notes()
    {
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
};

// A key handed over in the loop of a box, the box answered: control comes back from it only once
// the code that showed the box has returned to the loop outside. The box's loop, asked to leave,
// events let run by that code, and the loop of a window it opens next (a new loop, even at the
// box's own address), are still part of it.
TEST(Boucles, ControlComesBackFromAKeyOnlyOnceTheCodeThatShowedTheBoxHasReturned)
{
    Tours_Notes tours;
    std::vector<std::pair<std::string, bool>> vus;
    Position_Boucles remise;
    QObject contexte;
    // Looked at from a call the loop delivers, as the keyboard looks.
    auto voir = [&](const char *ou) { vus.emplace_back(ou, Revenu_De(remise, Position_Actuelle(1))); };

    QEventLoop principale;
    QTimer::singleShot(0, &contexte, [&] {
        for (int i = 0; i < 2; ++i) {
            // The same box twice, the second one standing where the first stood.
            QEventLoop boite;
            QTimer::singleShot(0, &contexte, [&] {
                if (i == 0) {
                    remise = Position_Actuelle(1); // the key that answers the box
                    boite.quit();
                    voir("the box's loop, asked to leave");
                    return;
                }
                voir("a window opened after the box");
                boite.quit();
            });
            boite.exec();
        }
        QTimer::singleShot(0, &contexte, [&] { voir("events let run after the box"); });
        QCoreApplication::processEvents();
        QTimer::singleShot(0, &contexte, [&] {
            voir("the main loop's own turn");
            principale.quit();
        });
    });
    principale.exec();

    const std::vector<std::pair<std::string, bool>> attendus = {
        {"the box's loop, asked to leave", false},
        {"a window opened after the box", false},
        {"events let run after the box", false},
        {"the main loop's own turn", true},
    };
    EXPECT_EQ(vus, attendus);
}

// The cases one by one, each from a position taken in a loop's own turn.
TEST(Boucles, PumpsAndNestedLoopsAreInsideTheKeyOuterLoopsAndTheTopLevelAreNot)
{
    Tours_Notes tours;
    QObject contexte;
    struct Vu {
        std::string ou;
        bool revenu;
    };
    std::vector<Vu> vus;

    // Handed over at the top level (a test's own pump): a handler's pump and loop are inside it, a
    // loop the top level starts afterwards is not.
    Position_Boucles remise;
    QTimer::singleShot(0, &contexte, [&] {
        remise = Position_Actuelle(1);
        QTimer::singleShot(0, &contexte, [&] { vus.push_back({"a pump in the handler", Revenu_De(remise, Position_Actuelle(1))}); });
        QCoreApplication::processEvents();
        QEventLoop dedans;
        QTimer::singleShot(0, &contexte, [&] {
            vus.push_back({"a loop in the handler", Revenu_De(remise, Position_Actuelle(1))});
            dedans.quit();
        });
        dedans.exec();
    });
    QCoreApplication::processEvents();
    QEventLoop apres;
    QTimer::singleShot(0, &contexte, [&] {
        vus.push_back({"a loop the top level starts afterwards", Revenu_De(remise, Position_Actuelle(1))});
        apres.quit();
    });
    apres.exec();
    vus.push_back({"the top level", Revenu_De(remise, Position_Actuelle(0))});

    ASSERT_EQ(vus.size(), 4u);
    EXPECT_FALSE(vus[0].revenu) << vus[0].ou;
    EXPECT_FALSE(vus[1].revenu) << vus[1].ou;
    EXPECT_TRUE(vus[2].revenu) << vus[2].ou;
    EXPECT_TRUE(vus[3].revenu) << vus[3].ou;
}

// Posted events wait until a loop delivers them; those posted to the object left out and the
// deferred deletions (delivered only back in the loop they were asked in) are not counted.
TEST(Boucles, PostedEventsAreCountedUntilDelivered)
{
    QCoreApplication::processEvents();
    QObject un, sauf;
    const int avant = Evenements_Postes_En_Attente(&sauf);
    QMetaObject::invokeMethod(&un, [] {}, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&un, [] {}, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&sauf, [] {}, Qt::QueuedConnection);
    (new QObject)->deleteLater();
    EXPECT_EQ(Evenements_Postes_En_Attente(&sauf), avant + 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Evenements_Postes_En_Attente(&sauf), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
