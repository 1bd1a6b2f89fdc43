// The in-memory log and the list that shows it share one selection: a line selected from another
// window is the list's highlighted line and runs the list's Click, as the operator's click does.
#include "support/test_support.h"

#include "log/log_en_memoire.h"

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
