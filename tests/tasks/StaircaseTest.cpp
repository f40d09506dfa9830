/*
 * Plays short strings of hits and misses through a fresh monitor and checks where its response
 * window, reversal count and ace flag end up.
 */
#include "tasks/base/ResponseWindowMonitor.h"

#include <gtest/gtest.h>

TEST(Staircase, MovesCountsReversalsAndAcesOnlyAtTheFloor) {
    const struct {
        std::string_view trials; // + and - are targets, x is a missed non-target
        int window, reversals;
        bool aced;
    } cases[] = {
        {"++-+", 167, 2, false}, {"--------------", 1100, 0, false}, {"++++", 100, 0, false},
        {"+++++", 100, 0, true}, {"++++x+", 100, 0, false},
    };
    for (const auto& [trials, window, reversals, aced] : cases) {
        // With "++-+" the window goes 166, 133, 100, 200, 167 and turns twice. Two hits reach the
        // floor of 100 and three more in a row there make an ace; a missed non-target breaks that
        // run.
        ResponseWindowMonitor monitor({166, -33, 100, 100, 1100, /*aceAt*/ 3, /*maxReversals*/ 2});
        for (const char trial : trials)
            trial == 'x' ? monitor.ProcessNonTarget(false) : monitor.ProcessTarget(trial == '+');
        SCOPED_TRACE(trials);
        EXPECT_EQ(monitor.ResponseWindow(), window);
        EXPECT_EQ(monitor.Reversals(), reversals);
        EXPECT_EQ(monitor.IsAtMaxReversals(), reversals == 2);
        EXPECT_EQ(monitor.HasAced(), aced);
    }
}
