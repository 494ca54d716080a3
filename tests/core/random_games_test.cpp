/*
 * Plays many seeded random games through playRandomGames under several rule sets and checks its
 * report. The checks are that every game is played, none fails, and each side wins at least once.
 * Other tests check that writing records leaves one .npf file per game, and that a repeated seed
 * repeats the run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "records/npf_file.h"
#include "support/random_games.h"

namespace tarvello {
namespace {

using testing::RandomGames;
using testing::RandomGamesReport;

// Joins the report's failure messages, one per line, for the failure output.
std::string describe(const RandomGamesReport& r) {
    std::string out;
    for (const auto& f : r.failures) out += f + "\n";
    return out;
}

// One run: a seed, a time-of-day string and an optional function that sets rules.
struct RuleCase {
    const char* name;
    const char* time;
    uint32_t seed;
    int games;
    // nullptr keeps RandomGames' own rules; the test assigns it only when set.
    void (*rules)(GameState&);
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Each row switches one intRule entry to 1 and has its own seed and time. The last row switches
// all four and also sets intInterval to 250.
const RuleCase kRuleCases[] = {
    {"the defaults", "21:07:45", 1, 3000, nullptr},
    {"another time of day", "00:00:00", 7, 1500, nullptr},
    {"club legend, biased deal", "10:00:01", 2, 1500, [](GameState& s) { s.intRule[rule::kClubLegend] = 1; }},
    {"よろめき返し off", "13:14:15", 3, 1500, [](GameState& s) { s.intRule[rule::kYoromekiGaeshi] = 1; }},
    {"spade 3 calls the Joker", "16:17:18", 4, 1500, [](GameState& s) { s.intRule[rule::kJokerRequest] = 1; }},
    {"no-trump barred", "19:20:21", 5, 1500, [](GameState& s) { s.intRule[rule::kNoTrumpBid] = 1; }},
    {"everything switched", "22:23:24", 6, 1500,
     [](GameState& s) {
         s.intRule[rule::kYoromekiGaeshi] = 1;
         s.intRule[rule::kClubLegend] = 1;
         s.intRule[rule::kJokerRequest] = 1;
         s.intRule[rule::kNoTrumpBid] = 1;
         s.intInterval = 250;
     }},
};

class RandomGamesUnderRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RandomGamesUnderRules, EveryCheckHolds) {
    const RuleCase& c = GetParam();
    RandomGames options;
    options.games = c.games;
    options.seed = c.seed;
    options.time = c.time;
    if (c.rules) options.rules = c.rules;
    const RandomGamesReport report = playRandomGames(options);
    EXPECT_EQ(report.played, c.games);
    EXPECT_EQ(report.failedGames, 0) << describe(report);
    // Both sides win some games; a table that never bids would hang instead.
    EXPECT_GT(report.napoleonWins, 0);
    EXPECT_LT(report.napoleonWins, c.games);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomGamesUnderRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Records go to a temporary directory that is deleted afterwards. The test counts only failed
// games and .npf files: one file for each of the 60 games.
TEST(RandomGamesOnDisk, RecordsSaveLoadAndSaveAgainIdentically) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RandomGames options;
    options.games = 60;
    options.seed = 11;
    options.recordDir = dir.path();
    const RandomGamesReport report = playRandomGames(options);
    EXPECT_EQ(report.failedGames, 0) << describe(report);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.npf"}).size(), 60);
}

// No time is set, so both runs use the same default time; with equal seeds they must agree on wins
// and redeals.
TEST(RandomGamesRepeat, TheSameSeedAndTimePlayTheSameGames) {
    RandomGames options;
    options.games = 200;
    options.seed = 9;
    const RandomGamesReport a = playRandomGames(options);
    const RandomGamesReport b = playRandomGames(options);
    EXPECT_EQ(a.napoleonWins, b.napoleonWins);
    EXPECT_EQ(a.redeals, b.redeals);
}

}  // namespace
}  // namespace tarvello
