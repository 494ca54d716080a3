/*
 * Covers the results counters: how a finished game and a finished series add to the 31 saved
 * 16-bit counters, how the seiseki file is parsed, read and written, and how the overall and
 * series figures are formatted. The FinishedGame fixture builds end-of-game states with known
 * face-card counts. The changes helper turns a before/after pair into a map of only the places
 * that moved, so each case states exactly which counters change and by how much. File tests run in
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

#include "core/text_file.h"
#include "settings/results.h"
#include "settings/results_fixture.h"

using namespace tarvello;
using tarvello::testing::FinishedGame;

namespace {

// Reports only the places that differ, as after minus before. An empty map means nothing changed.
std::map<int, int> changes(const Seiseki& before, const Seiseki& after) {
    std::map<int, int> d;
    for (int k = 0; k < kSeisekiCount; ++k)
        if (after[k] != before[k]) d[k] = after[k] - before[k];
    return d;
}

// Joins the values with commas and adds no line end.
QByteArray line(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) {
        if (!out.isEmpty()) out += ',';
        out += QByteArray::number(v);
    }
    return out;
}

// 31 counters 100, 101, ... so each place is recognisable.
QByteArray numberedFile() {
    QByteArray out;
    for (int k = 0; k < kSeisekiCount; ++k) out += (k ? "," : "") + QByteArray::number(100 + k);
    return out + "\r\n";
}

struct GameEndCase {
    const char* name;
    FinishedGame game;
    std::map<int, int> expected;
};

// Builds a game won by the seats in the winners string. Napoleon is always seat 1 bidding 13;
// player is the human's seat.
FinishedGame game(int player, const char* winners, int adjutantCard = kMighty, int adjutant = 3, int trump = kSpade) {
    FinishedGame g;
    g.player = player;
    g.winners = winners;
    g.adjutantCard = adjutantCard;
    g.adjutant = adjutant;
    g.trump = trump;
    return g;
}

// Napoleon is seat 1 bidding 13; the adjutant seat 3 unless he plays alone.
const GameEndCase kGameEndCases[] = {
    {"Napoleon wins, Mighty adjutant", game(1, "1111111111"), {{0, 1}, {3, 20}, {6, 1}, {22, 13}, {9, 1}}},
    {"Napoleon loses, Joker adjutant", game(1, "0000000000", kJoker), {{0, 1}, {22, 13}, {10, 1}}},
    {"solo Napoleon wins with the right bower", game(1, "1111111111", rightBower(kSpade), 1),
     {{15, 1}, {0, 1}, {3, 20}, {6, 1}, {22, 13}, {11, 1}}},
    {"left bower under spades is the club jack", game(1, "1111111111", leftBower(kSpade)),
     {{0, 1}, {3, 20}, {6, 1}, {22, 13}, {12, 1}}},
    {"no bowers in no-trump", game(1, "1111111111", leftBower(kSpade), 3, kNoTrump),
     {{0, 1}, {3, 20}, {6, 1}, {22, 13}, {13, 1}}},
    {"any other adjutant card", game(1, "0000044444", kYoromeki), {{0, 1}, {22, 13}, {13, 1}}},
    {"adjutant counts his whole side's cards", game(3, "1313131313"), {{1, 1}, {4, 20}, {7, 1}, {23, 13}}},
    {"adjutant on the losing side", game(3, "0000000000"), {{1, 1}, {23, 13}}},
    {"allied win", game(0, "0204020402"), {{2, 1}, {5, 20}, {8, 1}, {24, 13}}},
    {"allied loss", game(4, "1111111111"), {{2, 1}, {24, 13}}},
    // Tricks 3 and 4 hold five face cards: 15 for the Napoleon, 5 for the allies.
    {"allied loss with some cards", game(0, "1110011111"), {{2, 1}, {5, 5}, {24, 13}}},
};

}  // namespace

TEST(ResultsGameEnd, AddsTheHumansGameByHisRoleMark) {
    for (const GameEndCase& c : kGameEndCases) {
        SCOPED_TRACE(c.name);
        const GameState s = c.game.build();
        Seiseki before = {}, after = {};
        // Starting each place at its own index, rather than at 0, shows that additions go onto the
        // existing values instead of replacing them.
        for (int k = 0; k < kSeisekiCount; ++k) before[k] = after[k] = static_cast<int16_t>(k);
        GameEndCount(after, s);
        EXPECT_EQ(changes(before, after), c.expected);
    }
}

// Both a game with no human seat and a role mark that is not recognised must leave every counter
// at 0.
TEST(ResultsGameEnd, NoHumanOrUnknownMarkChangesNothing) {
    FinishedGame nobody = game(kNoSeat, "1111111111");
    FinishedGame unknown = game(0, "1111111111");
    unknown.roleOverride = "？";
    for (const FinishedGame& g : {nobody, unknown}) {
        Seiseki c = {};
        GameEndCount(c, g.build());
        EXPECT_EQ(changes(Seiseki{}, c), (std::map<int, int>{}));
    }
}

TEST(ResultsCounters, AnAdditionThatWouldPass32767LeavesTheCounter) {
    Seiseki c = {};
    c[0] = 32767;  // games as Napoleon: full
    c[3] = 32750;  // cards: 32750 + 20 does not fit
    c[6] = 32766;  // wins: one more still fits
    c[22] = 100;
    // Napoleon wins with all 20 cards. Place 0 stays full at 32767 and place 3 cannot take 20
    // more, so both are left as they were. Place 6 reaches exactly 32767, and place 22 still gains
    // 13.
    GameEndCount(c, game(1, "1111111111").build());
    EXPECT_EQ(c[0], 32767);
    EXPECT_EQ(c[3], 32750);
    EXPECT_EQ(c[6], 32767);
    EXPECT_EQ(c[22], 113) << "the update goes on with the next counter";

    // The limit holds downwards too: one below -32768 leaves the counter unchanged.
    int16_t low = -32768;
    addCounter(low, -1);
    EXPECT_EQ(low, -32768);
}

// Rows 0 to 2 count the face cards played by the Napoleon, the adjutant and the allies. Rows 3 to
// 5 count those cards when the trick went to that role's own side.
TEST(ResultsSupport, TalliesFaceCardsByRoleAndByTheWinnersColour) {
    // Every seat plays four face cards; all tricks go to the Napoleon (1).
    GameState s = game(1, "1111111111").build();
    SupportTally(s);
    EXPECT_EQ(s.intSupport[0][1], 4);
    EXPECT_EQ(s.intSupport[3][1], 4);
    EXPECT_EQ(s.intSupport[1][3], 4) << "the adjutant";
    EXPECT_EQ(s.intSupport[4][3], 4) << "won by his own (cyan) side";
    for (int seat : {0, 2, 4}) {
        EXPECT_EQ(s.intSupport[2][seat], 4);
        EXPECT_EQ(s.intSupport[5][seat], 0) << "white seats lost every trick to cyan";
    }

    // The tallies run on over the series; this time the allies take all.
    GameState next = game(1, "0000000000").build();
    // The first game's tallies are copied over, so that the second game adds to them.
    for (int k = 0; k < 6; ++k)
        for (int seat = 0; seat < 6; ++seat) next.intSupport[k][seat] = s.intSupport[k][seat];
    SupportTally(next);
    // Napoleon has played 8 but kept only the first game's 4. Allied seat 2 has played 8 and kept
    // the 4 from this game.
    EXPECT_EQ(next.intSupport[0][1], 8);
    EXPECT_EQ(next.intSupport[3][1], 4);
    EXPECT_EQ(next.intSupport[2][2], 8);
    EXPECT_EQ(next.intSupport[5][2], 4);

    // The per-seat played and kept figures are gathered from the role rows of the tallies.
    HyokaFromSupport(next);
    EXPECT_EQ(next.intHyoka[1][hyoka::kSupportPlayed], 8);
    EXPECT_EQ(next.intHyoka[1][hyoka::kSupportKept], 4);
    EXPECT_EQ(next.intHyoka[2][hyoka::kSupportPlayed], 8);
    EXPECT_EQ(next.intHyoka[2][hyoka::kSupportKept], 4);
}

// The human is seat 2. His 2 complete wins go to place 14, and his six tallies from 10 to 15 go to
// places 16 to 21.
TEST(ResultsSeriesEnd, AddsCompleteWinsAndTheHumansTallies) {
    GameState s = game(2, "1111111111").build();
    s.intHyoka[2][hyoka::kCompleteWins] = 2;
    for (int k = 0; k < 6; ++k) s.intSupport[k][2] = static_cast<int16_t>(10 + k);
    s.intSupport[0][3] = 99;  // another seat's tallies stay out
    Seiseki c = {};
    SeriesEndCount(c, s);
    EXPECT_EQ(changes(Seiseki{}, c),
              (std::map<int, int>{{14, 2}, {16, 10}, {17, 11}, {18, 12}, {19, 13}, {20, 14}, {21, 15}}));
}

TEST(ResultsFile, ParsesWholeShortAndDamagedFiles) {
    struct Case {
        const char* name;
        QByteArray bytes;
        SeisekiRead expected;
        std::map<int, int> values;  // places checked (the rest are checked to be 0 when short)
        int soundFields;
    };
    // Three layouts of the same 31 values: all on one line, one value per CRLF line, and blanks
    // and a tab before each comma.
    QByteArray numbered = numberedFile();
    QByteArray perLine = numbered;
    perLine.replace(',', "\r\n");
    QByteArray spaced = numbered;
    spaced.replace(',', " ,\t");
    const Case cases[] = {
        {"one line", numbered, SeisekiRead::Whole, {{0, 100}, {30, 130}}, 31},
        {"one value a line", perLine, SeisekiRead::Whole, {{0, 100}, {30, 130}}, 31},
        {"blanks around fields", spaced, SeisekiRead::Whole, {{0, 100}, {30, 130}}, 31},
        {"fields after the 31st are ignored", numbered.trimmed() + ",7,8\r\n", SeisekiRead::Whole, {{30, 130}}, 31},
        {"fractions round to even", "2.5,3.5," + numbered.mid(8), SeisekiRead::Whole, {{0, 2}, {1, 4}}, 31},
        {"a fraction too small for a double is 0", "0." + QByteArray(400, '0') + "1," + numbered.mid(4),
         SeisekiRead::Whole, {{0, 0}, {1, 101}}, 31},
        {"too few fields", line({5, 6, 7}) + "\r\n", SeisekiRead::Damaged, {{0, 5}, {2, 7}}, 3},
        {"thirty fields, the last one missing", numbered.left(numbered.lastIndexOf(',')) + "\r\n",
         SeisekiRead::Damaged, {{0, 100}, {29, 129}}, 30},
        {"garbage stops the reading", "5,6,x7,8\r\n", SeisekiRead::Damaged, {{0, 5}, {1, 6}}, 2},
        {"beyond 16 bits", "5,40000,7\r\n", SeisekiRead::Damaged, {{0, 5}}, 1},
        {"an empty field between commas", "5,,7\r\n", SeisekiRead::Damaged, {{0, 5}}, 1},
        {"empty file", "", SeisekiRead::Damaged, {}, 0},
        {"binary", QByteArray("\x81\x00\xff,3", 5), SeisekiRead::Damaged, {}, 0},
    };
    // Every place is first set to 777, so a place the parser does not write would show. Places
    // from the first unsound field onward must come back as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seiseki v;
        for (auto& x : v) x = 777;
        EXPECT_EQ(parseSeiseki(c.bytes, v), c.expected);
        for (auto [k, value] : c.values) EXPECT_EQ(v[k], value) << "place " << k;
        for (int k = c.soundFields; k < kSeisekiCount; ++k) EXPECT_EQ(v[k], 0) << "place " << k;
    }
}

class ResultsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("seiseki.dat");
};

// The values run from -15000 in steps of 1000. The last two are then set to the 16-bit extremes to
// test the sign and width of each field.
TEST_F(ResultsFileTest, RoundTripsAndWritesOneCrLfLine) {
    Seiseki c = {};
    for (int k = 0; k < kSeisekiCount; ++k) c[k] = static_cast<int16_t>(k * 1000 - 15000);
    c[30] = -32768;
    c[29] = 32767;
    ASSERT_TRUE(writeSeiseki(path, c));
    const QByteArray bytes = readFileBytes(path).value();
    EXPECT_TRUE(bytes.startsWith("-15000,-14000,"));
    EXPECT_TRUE(bytes.endsWith(",32767,-32768\r\n"));
    // 30 commas for 31 fields, all on one line ending in CRLF.
    EXPECT_EQ(bytes.count(','), 30);
    Seiseki back;
    EXPECT_EQ(readSeiseki(path, back), SeisekiRead::Whole);
    EXPECT_EQ(changes(c, back), (std::map<int, int>{}));
}

// The file does not exist yet. The figures left in the state must be ignored, and counting starts
// from zeros.
TEST_F(ResultsFileTest, FirstGameEverCreatesTheFileFromZero) {
    GameState s = game(1, "1111111111").build();
    // Whatever the overall window last read (the network results, say) must
    // not leak into the ordinary results.
    for (auto& c : s.intSeiseki) c = 50;
    EXPECT_EQ(GameEndUpdate(s, path), ResultsUpdate::Written);
    Seiseki back;
    ASSERT_EQ(readSeiseki(path, back), SeisekiRead::Whole);
    EXPECT_EQ(changes(Seiseki{}, back), (std::map<int, int>{{0, 1}, {3, 20}, {6, 1}, {22, 13}, {9, 1}}));

    // A second identical game adds on top of the first: 2 games and 13 + 13 bid.
    EXPECT_EQ(GameEndUpdate(s, path), ResultsUpdate::Written);
    readSeiseki(path, back);
    EXPECT_EQ(back[0], 2);
    EXPECT_EQ(back[22], 26);
}

// Player 0 is allied and wins. Only the allied places change: place 2 goes 102 to 103 and place 8
// goes 108 to 109. Places 25 to 30 keep their file values.
TEST_F(ResultsFileTest, KeepsTheCarryNothingCountersAsTheyAre) {
    ASSERT_TRUE(writeFileAtomic(path, numberedFile()));
    GameState s = game(0, "0000000000").build();
    ASSERT_EQ(GameEndUpdate(s, path), ResultsUpdate::Written);
    Seiseki back;
    readSeiseki(path, back);
    for (int k = 25; k <= 30; ++k) EXPECT_EQ(back[k], 100 + k);
    EXPECT_EQ(back[2], 103);
    EXPECT_EQ(back[8], 109);
}

// Without a human, neither update creates the file.
TEST_F(ResultsFileTest, NoHumanLeavesTheFileUntouched) {
    GameState s = game(kNoSeat, "1111111111").build();
    EXPECT_EQ(GameEndUpdate(s, path), ResultsUpdate::NoHuman);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(SeriesEndUpdate(s, path), ResultsUpdate::NoHuman);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The fourth field is unreadable. Both updates refuse, and the bytes on disk stay exactly as
// written.
TEST_F(ResultsFileTest, ADamagedFileIsNeverOverwritten) {
    const QByteArray damaged = "12,7,3,oops\r\n";
    ASSERT_TRUE(writeFileAtomic(path, damaged));
    GameState s = game(1, "1111111111").build();
    EXPECT_EQ(GameEndUpdate(s, path), ResultsUpdate::FileDamaged);
    EXPECT_EQ(SeriesEndUpdate(s, path), ResultsUpdate::FileDamaged);
    EXPECT_EQ(readFileBytes(path).value(), damaged);
}

// A sound line followed by more padding than the data limit allows is rejected as too large before
// it is parsed, so every counter read stays 0.
TEST_F(ResultsFileTest, AFileFarTooLargeIsNeitherReadNorOverwritten) {
    QByteArray huge = numberedFile();
    huge.append(QByteArray(kMaxDataFileBytes, ' '));
    ASSERT_TRUE(writeFileAtomic(path, huge));
    Seiseki back;
    EXPECT_EQ(readSeiseki(path, back), SeisekiRead::TooLarge);
    EXPECT_EQ(changes(Seiseki{}, back), (std::map<int, int>{}));
    GameState s = game(1, "1111111111").build();
    EXPECT_EQ(GameEndUpdate(s, path), ResultsUpdate::FileTooLarge);
    EXPECT_EQ(SeriesEndUpdate(s, path), ResultsUpdate::FileTooLarge);
    // It is read back under kMaxSoundFileBytes, not the data limit, so that the oversized bytes
    // can be compared.
    EXPECT_EQ(readFileBytes(path, nullptr, kMaxSoundFileBytes).value(), huge);
}

TEST_F(ResultsFileTest, AFailedWriteIsReported) {
    GameState s = game(1, "1111111111").build();
    // A path inside folders that do not exist cannot be written.
    EXPECT_EQ(GameEndUpdate(s, dir.filePath("no/such/folder/seiseki.dat")), ResultsUpdate::WriteFailed);
}

TEST(ResultsFigures, FormatsUpToFifteenSignificantDigits) {
    EXPECT_EQ(formatNumber(40.0 / 3.0), "13.3333333333333");
    EXPECT_EQ(formatNumber(200.0 / 3.0), "66.6666666666667");
    EXPECT_EQ(formatNumber(2.0 / 3.0), "0.666666666666667");
    EXPECT_EQ(formatNumber(12.5), "12.5");
    EXPECT_EQ(formatNumber(7.0), "7");
    // Negative zero is shown as 0, without a sign.
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(40000.0), "40000");
}

TEST(ResultsFigures, OverallWindowNumbers) {
    Seiseki c = {};
    c[0] = 3;      // Napoleon games
    // 500 wins times 100 is more than 32767, so the rate must be computed in a wider type.
    c[2] = 1000;   // allied games: more than 327 wins must still give the rate
    c[3] = 40;     // Napoleon side cards
    c[6] = 2;
    c[8] = 500;
    c[9] = 1;
    c[13] = 2;
    c[14] = 4;
    c[15] = 1;
    c[16] = 9;
    c[19] = 6;
    c[22] = 40;
    c[24] = 13000;
    const OverallFigures f = overallFigures(c);
    // The count 3 + 0 + 1000 is 1003. Bids are 40 + 13000 over 1003, and wins are 2 + 500 out of
    // 1003 as a percentage.
    EXPECT_EQ(f.all.count, "1003");
    EXPECT_EQ(f.all.bid, formatNumber(13040.0 / 1003.0));
    EXPECT_EQ(f.all.winRate, formatNumber(50200.0 / 1003.0));
    EXPECT_EQ(f.napoleon.count, "3");
    EXPECT_EQ(f.napoleon.bid, "13.3333333333333");
    EXPECT_EQ(f.napoleon.taken, "13.3333333333333");
    EXPECT_EQ(f.napoleon.winRate, "66.6666666666667");
    EXPECT_EQ(f.napoleon.support, "66.6666666666667");
    EXPECT_EQ(f.allied.winRate, "50");
    EXPECT_EQ(f.allied.bid, "13");
    EXPECT_EQ(f.allied.support, "0") << "no cards counted yet";
    for (const QString* v : {&f.adjutant.count, &f.adjutant.bid, &f.adjutant.taken, &f.adjutant.winRate,
                             &f.adjutant.support})
        EXPECT_EQ(*v, "0") << "no adjutant games: every ratio stays 0";
    EXPECT_EQ(f.adjutantChoice[0], "33.3333333333333");
    EXPECT_EQ(f.adjutantChoice[1], "0");
    EXPECT_EQ(f.adjutantChoice[4], "66.6666666666667");
    EXPECT_EQ(f.completeWins, "4");
    EXPECT_EQ(f.soloGames, "1");

    // Three places of 20000 each would overflow a 16-bit sum.
    Seiseki big = {};
    big[0] = big[1] = big[2] = 20000;
    EXPECT_EQ(overallFigures(big).all.count, "60000") << "summed wide, not in 16 bits";
}

TEST(ResultsFigures, SeriesTable) {
    GameState s;
    s.intRule[rule::kSupportPoints] = 10;  // support
    s.intRule[rule::kLeadPoints] = 1;    // lead
    s.intRule[rule::kCutPoints] = 2;    // cut
    s.intRule[rule::kNapoleonWinPoints] = 5;    // Napoleon win
    s.intRule[rule::kAdjutantWinPoints] = 3;    // adjutant win
    s.intRule[rule::kAlliedWinPoints] = 2;    // allied win
    s.intRule[rule::kCompleteWinPoints] = 10;   // complete win
    // Seat 0: 1 of 3 face cards kept; seat 1: none played.
    const int16_t hyoka0[8] = {3, 1, 4, 2, 1, 0, 2, 1};
    for (int k = 0; k < 8; ++k) s.intHyoka[0][k] = hyoka0[k];
    const std::array<SeriesRow, 15> rows = seriesTable(s);

    const char* captions[15] = {"サポート(％)", "サポート(点)", "台札(回)", "台札(点)", "カット(回)",
                                "カット(点)", "ナポ勝利(回)", "ナポ勝利(点)", "副官勝利(回)", "副官勝利(点)",
                                "連合勝利(回)", "連合勝利(点)", "完全勝利(回)", "完全勝利(点)", "合計(点)"};
    // Support is 1 of 3, or 33.33%, which is a third of the 10 support points: 3.33 when shown to
    // two places. Leads are 4 × 1, cuts 2 × 2, Napoleon wins 1 × 5, allied wins 2 × 2 and complete
    // wins 1 × 10. The total is 3.33 + 4 + 4 + 5 + 0 + 4 + 10 = 30.33.
    const char* seat0[15] = {"33.3333333333333", "3.33", "4", "4", "2", "4", "1", "5",
                             "0", "0", "2", "4", "1", "10", "30.33"};
    for (int r = 0; r < 15; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].caption, QString::fromUtf8(captions[r]));
        // The odd rows and the last row hold points, and the even rows hold counts. Seat 1 has all
        // zeros, so every one of its cells is 0.
        EXPECT_EQ(rows[r].points, r % 2 == 1 || r == 14);
        EXPECT_EQ(rows[r].value[0], QString::fromUtf8(seat0[r]));
        EXPECT_EQ(rows[r].value[1], "0");
    }
    EXPECT_TRUE(rows[14].total);
}
