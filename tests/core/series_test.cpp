/*
 * Tests the series length rule. seriesLength treats a length of 0 or less as 0, and
 * seriesEndsWithThisGame checks whether the game now starting is the last. Opening a game shows
 * either "game/length" or unlimited.
 */
#include <gtest/gtest.h>

#include "core/game_engine.h"
#include "core/series.h"
#include "support/random_games.h"
#include "support/table_fixture.h"

using namespace tarvello;

TEST(Series, TheLengthAndItsLastGame) {
    const struct {
        int length;     // intRule[rule::kSeriesLength]
        int played;     // intGameCount: games finished before this one
        int counted;    // seriesLength
        bool lastGame;  // seriesEndsWithThisGame
    } cases[] = {
        {0, 0, 0, false},   {0, 40, 0, false},  {-1, 0, 0, false}, {-3, 5, 0, false},
        {1, 0, 1, true},    {5, 3, 5, false},   {5, 4, 5, true},   {5, 9, 5, true},
        {6, 5, 6, true},    {32767, 0, 32767, false},
    };
    for (const auto& c : cases) {
        GameState s;
        s.intRule[rule::kSeriesLength] = static_cast<int16_t>(c.length);
        s.intGameCount = static_cast<int16_t>(c.played);
        EXPECT_EQ(seriesLength(s), c.counted) << c.length;
        EXPECT_EQ(seriesEndsWithThisGame(s), c.lastGame) << c.length << " after " << c.played;
    }
}

TEST(Series, TheTableCountsTheGamesOfTheSeries) {
    const struct {
        int length;
        int played;
        const char* shown;
    } cases[] = {{0, 3, "無制限"}, {-2, 0, "無制限"}, {5, 0, "1/5"}, {5, 4, "5/5"}};
    for (const auto& c : cases) {
        GameState s;
        s.strTimeText = "10:20:30";
        tarvello::testing::defaultRulesNoHuman(s);
        // The length and game count are set after the default rules are applied.
        s.intRule[rule::kSeriesLength] = static_cast<int16_t>(c.length);
        s.intGameCount = static_cast<int16_t>(c.played);
        tarvello::testing::RecordingHost host;
        GameOpenWithSettings(s, host);
        EXPECT_EQ(s.view.seriesCounter, c.shown) << c.length;
    }
}
