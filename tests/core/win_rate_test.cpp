/*
 * Checks winRate, which returns a win percentage with Wilson interval bounds, at zero games, at
 * all-win or all-loss records and at a middle rate. margin() is the wider side of the interval
 * around the percent: for 1 win in 20 games the percent is 5.0 and the interval 0.89 to 23.61, so
 * the margin is 18.61, the upper side.
 */
#include <gtest/gtest.h>

#include "core/win_rate.h"

using namespace tarvello;

TEST(WinRate, WilsonIntervalHoldsAtTheEdgesAndPrintsItsWiderSide) {
    struct Case {
        const char* name;
        long won, games;
        double percent, low, high, margin;
    };
    const Case cases[] = {
        {"no win in one game is far from a certain loss", 0, 1, 0.0, 0.0, 79.35, 79.35},
        {"one win in one game is far from a certain win", 1, 1, 100.0, 20.65, 100.0, 79.35},
        {"ten wins in ten games", 10, 10, 100.0, 72.25, 100.0, 27.75},
        {"no games: nothing is known", 0, 0, 0.0, 0.0, 100.0, 100.0},
        {"a mid rate is nearly symmetric", 509, 812, 62.68, 59.31, 65.94, 3.38},
        {"a low rate leans upwards: the margin is the upper side", 1, 20, 5.0, 0.89, 23.61, 18.61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WinRate r = winRate(c.won, c.games);
        EXPECT_NEAR(r.percent, c.percent, 0.01);
        EXPECT_NEAR(r.low, c.low, 0.01);
        EXPECT_NEAR(r.high, c.high, 0.01);
        EXPECT_NEAR(r.margin(), c.margin, 0.01);
        // The interval must contain the percent in every case, including zero games, where it
        // spans 0 to 100.
        EXPECT_LE(r.low, r.percent);
        EXPECT_GE(r.high, r.percent);
    }
}
