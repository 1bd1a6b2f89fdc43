// The in-memory log and the list that shows it share one selection: a line selected from another
// window is the list's highlighted line and runs the list's Click, as the operator's click does.
#include "support/log_test.h"

#include "log/log_en_memoire.h"
#include "log/services_principaux.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <memory>

TEST(Log_En_Memoire, SelectionSharedWithTheListAndClickRaisedForEverySelectedLine)
{
    Log_En_Memoire log;
    log.Modele().Remplacer({"    1 A", "    2 B", "    3 C"});
    Liste vue(nullptr, &log.Modele(), &log.Selection());
    std::vector<int> clics;
    QObject::connect(&log, &Log_En_Memoire::clic, [&] { clics.push_back(log.Index()); });

    const struct {
        const char *quoi;
        int position;
        bool selectionner;
        int index;
        std::vector<int> clics;
    } cas[] = {
        {"a line selected: highlighted in the list, Click raised", 1, true, 1, {1}},
        {"the same line again: Click raised again", 1, true, 1, {1, 1}},
        {"highlighted only: no Click", 2, false, 2, {1, 1}},
        {"past the end: nothing selected, no Click", 3, true, -1, {1, 1}},
        {"the last line", 2, true, 2, {1, 1, 2}},
        {"none", -1, true, -1, {1, 1, 2}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.selectionner)
            log.Selectionner(c.position);
        else
            log.Surligner(c.position);
        EXPECT_EQ(log.Index(), c.index);
        EXPECT_EQ(vue.Index(), c.index);
        EXPECT_EQ(log.Ligne(c.index), vue.Ligne(c.index));
        EXPECT_EQ(clics, c.clics);
    }

    // A line chosen in the list is the log's selected line; the list's own Click is its own.
    vue.Selectionner(0);
    EXPECT_EQ(log.Index(), 0);
    EXPECT_EQ(log.Ligne(log.Index()), "    1 A");
    EXPECT_EQ(clics.size(), 3u);
    EXPECT_EQ(log.Ligne(3), "");
    EXPECT_EQ(log.Nombre(), 3);
}

// A line selected from another window is scrolled into view in the list, also when it was the
// selected line already and the operator has scrolled away from it since.
TEST(Log_En_Memoire, TheListScrollsToTheSelectedLineEvenWhenSelectedAgain)
{
    Log_En_Memoire log;
    std::vector<std::string> lignes;
    for (int i = 1; i <= 300; ++i)
        lignes.push_back(std::to_string(i));
    log.Modele().Remplacer(lignes);
    Liste vue(nullptr, &log.Modele(), &log.Selection());
    vue.resize(200, 120);
    vue.show();
    QCoreApplication::processEvents();
    QScrollBar *barre = vue.verticalScrollBar();

    log.Selectionner(150);
    const int position = barre->value();
    EXPECT_GT(position, 0);
    barre->setValue(0);
    log.Selectionner(150);
    EXPECT_EQ(barre->value(), position);
    barre->setValue(0);
    log.Surligner(150);
    EXPECT_EQ(barre->value(), position);
}

// The implementation made last serves while it lives; when it goes, the one before serves again,
// whatever order they go in.
TEST(Services_Principaux, TheLastAliveServes)
{
    EXPECT_EQ(Principal(), nullptr);
    EXPECT_TRUE(Lignes_Log().empty());
    auto premier = std::make_unique<Principal_Test>();
    premier->log.Modele().Remplacer({"    1 A"});
    {
        Principal_Test second;
        EXPECT_EQ(Principal(), &second);
        EXPECT_TRUE(Lignes_Log().empty());
    }
    EXPECT_EQ(Principal(), premier.get());
    EXPECT_EQ(Lignes_Log(), std::vector<std::string>{"    1 A"});
    auto troisieme = std::make_unique<Principal_Test>();
    premier.reset();
    EXPECT_EQ(Principal(), troisieme.get());
    troisieme.reset();
    EXPECT_EQ(Principal(), nullptr);
}
