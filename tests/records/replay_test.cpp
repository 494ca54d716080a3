/*
 * Exercises the record replay logic without any window. A fixture record is loaded into a
 * GameState with putRecord, ReplayOpen builds the ReplayView (rows, roles, kitty, trump, bid), and
 * each ReplayNext call advances one step, updating the view and reporting to a SoundSink. The
 * helpers turn a view into a role string and count the face cards a seat should have won, so the
 * view can be checked against the record itself. Tests cover the opening layout, the full walk,
 * when the adjutant role shows, settlement sounds and clicks that arrive while a sound is playing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/record_fixtures.h"
#include "records/replay.h"
#include "tests/support/card_notation.h"

using namespace tarvello;

namespace {

// Sound sink that logs each (code, count) call in order and, if whilePlaying is set, runs it from
// inside Sound, so a test can call ReplayNext again while a sound is in progress.
struct RecordingSound : SoundSink {
    std::vector<std::pair<int, int>> calls;
    std::function<void()> whilePlaying;
    void Sound(int code, int count) override {
        calls.emplace_back(code, count);
        if (whilePlaying) whilePlaying();
    }
};

GameState loaded(const NpfRecord& r) {
    GameState s;
    putRecord(s, r);
    return s;
}

// Builds one token per seat: the role text, a '+' when roleCyan is set, then a space. Five seats
// with only seat 1 cyan give "? ナ+ ? ? ? ".
std::string roles(const ReplayView& v) {
    std::string out;
    for (const auto& seat : v.seat) out += seat.role + (seat.roleCyan ? "+" : "") + " ";
    return out;
}

// Counts the face cards a seat took: every card of each trick it won, plus the three discards when
// it won trick 0, since the discards go with the first trick.
int faceCardsWonBy(const NpfRecord& r, int seat) {
    int n = 0;
    for (int t = 0; t < 10; ++t) {
        if (r.winners[t] != seat) continue;
        for (int16_t c : r.tricks[t]) n += isFaceCard(c);
        if (t == 0)
            for (int16_t c : r.discards) n += isFaceCard(c);
    }
    return n;
}

}  // namespace

TEST(Replay, OpensWithEachSeatsCardsInAscendingOrder) {
    GameState s = loaded(fixtures::heartGame());
    const ReplayView v = ReplayOpen(s);
    const std::vector<Card> seat4 = tarvello::testing::cards("CJ D4 D5 DQ DK H3 H5 H9 HJ Jo");  // the network Joker last
    EXPECT_TRUE(std::equal(seat4.begin(), seat4.end(), v.seat[4].row));
    for (const auto& seat : v.seat)
        for (int k = 1; k < 10; ++k) EXPECT_LT(seat.row[k - 1], seat.row[k]);
    EXPECT_EQ(roles(v), "? ナ+ ? ? ? ");
    EXPECT_EQ(s.intJunban, 1);
    EXPECT_EQ(v.kitty[1], kJoker);
    EXPECT_EQ(v.adjutantCard, tarvello::testing::card("HQ"));
    EXPECT_EQ(v.trumpMark, kHeart);
    EXPECT_EQ(v.bid, 13);

    GameState typed = loaded(fixtures::noTrumpSolo());
    const ReplayView backs = ReplayOpen(typed);
    for (int16_t k : backs.kitty) EXPECT_EQ(k, kCardBack);
}

TEST(Replay, StepsThroughAWholeGameInFiftyOneClicks) {
    for (auto make : {fixtures::heartGame, fixtures::noTrumpSolo, fixtures::adjutantDiscarded}) {
        const NpfRecord r = make();
        GameState s = loaded(r);
        ReplayView v = ReplayOpen(s);
        RecordingSound sound;
        int clicks = 0;
        ReplayStep step = ReplayStep::Shown;
        // The 60-click cap ends the loop if ReplayNext never leaves Shown.
        while (step == ReplayStep::Shown && clicks < 60) {
            const int trick = s.intTurn, seat = s.intJunban;
            // Read before the click. With five cards already down, this click settles the trick
            // and leads the next one, so the seat captured here is not the one that plays.
            const bool settles = s.intBafudaMaisu == 5;
            step = ReplayNext(s, v, sound);
            ++clicks;
            if (step != ReplayStep::Shown) break;
            if (!settles) {
                EXPECT_EQ(v.seat[seat].table, plainCard(r.tricks[trick][seat]));
            }
            // The winner's face changes when the fifth card is down.
            if (s.intBafudaMaisu == 5) {
                EXPECT_EQ(v.seat[r.winners[s.intTurn]].expression, Expression::Pleased);
            }
        }
        // The 50 plays take 50 clicks, each settlement sharing a click with the next trick's lead.
        // The last settlement is the 51st click, which returns Finished.
        EXPECT_EQ(clicks, 51);
        EXPECT_EQ(step, ReplayStep::Finished);
        int total = 0;
        for (int seat = 0; seat < 5; ++seat) {
            EXPECT_EQ(v.seat[seat].count, faceCardsWonBy(r, seat)) << seat;
            total += v.seat[seat].count;
            for (int16_t c : v.seat[seat].row) EXPECT_EQ(c, kPicBlank);
        }
        // The counts of all five seats together must come to 20 face cards.
        EXPECT_EQ(total, 20);
        // Each card play sounds code 0 with count 1.
        EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), std::make_pair(0, 1)), 50);
        // Clicking after the end keeps returning Finished.
        EXPECT_EQ(ReplayNext(s, v, sound), ReplayStep::Finished);
    }
}

TEST(Replay, RevealsTheAdjutantWhenTheCardAppears) {
    // clicksBefore is the number of clicks made before the one expected to change the roles. It is
    // 0 for noTrumpSolo, because there the Napoleon leads the adjutant card on the first click.
    const struct { const char* name; NpfRecord (*make)(); int clicksBefore; std::string before, after; } cases[] = {
        // Trick 0 led by B; trick 1 led by D (winner of trick 0); trick 2 by E; C plays the heart Q third.
        {"adjutant revealed", fixtures::heartGame, 13, "? ナ+ ? ? ? ", "連 ナ+ 副+ 連 連 "},
        {"the Napoleon plays it himself", fixtures::noTrumpSolo, 0, "ナ+ ? ? ? ? ", "ナ+ 連 連 連 連 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = loaded(c.make());
        ReplayView v = ReplayOpen(s);
        SilentSound quiet;
        for (int i = 0; i < c.clicksBefore; ++i) ReplayNext(s, v, quiet);
        EXPECT_EQ(roles(v), c.before);
        ReplayNext(s, v, quiet);
        EXPECT_EQ(roles(v), c.after);
    }
    // When the adjutant card was laid away it never appears in a trick, so after the whole record
    // only the Napoleon's role is known.
    GameState s = loaded(fixtures::adjutantDiscarded());
    ReplayView v = ReplayOpen(s);
    SilentSound quiet;
    while (ReplayNext(s, v, quiet) == ReplayStep::Shown) {}
    EXPECT_EQ(roles(v), "? ? ? ? ナ+ ");
}

TEST(Replay, ATrickWonByTheHiddenAdjutantSoundsAsTheAllies) {
    NpfRecord r = fixtures::heartGame();
    r.winners[0] = 2;  // seat C, whose heart Q only appears in trick 2
    r.winners[1] = 1;  // the Napoleon
    GameState s = loaded(r);
    ReplayView v = ReplayOpen(s);
    RecordingSound sound;
    // Eleven clicks play trick 0, settle it together with the lead of trick 1, finish trick 1 and
    // settle it, so exactly two settlements have sounded.
    for (int i = 0; i < 11; ++i) ReplayNext(s, v, sound);
    // SK CQ DQ in the trick and CT SQ among the discards.
    EXPECT_EQ(v.seat[2].count, 5);
    EXPECT_EQ(v.seat[1].count, 2);  // SA SJ
    std::vector<std::pair<int, int>> settles;
    for (const auto& call : sound.calls)
        if (call.first != 0) settles.push_back(call);
    // Settlement calls carry a nonzero code and the number of face cards won, in the order the
    // tricks were settled.
    EXPECT_EQ(settles, (std::vector<std::pair<int, int>>{{2, 5}, {1, 2}}));
}

TEST(Replay, AClickWhileASoundPlaysIsIgnored) {
    GameState s = loaded(fixtures::heartGame());
    ReplayView v = ReplayOpen(s);
    RecordingSound sound;
    int nested = 0;
    // Each sound re-enters ReplayNext. Those nested calls must return Ignored and leave the replay
    // where it was, so the outer loop still sees exactly 50 Shown steps and 20 face cards in all.
    sound.whilePlaying = [&] {
        if (ReplayNext(s, v, sound) == ReplayStep::Ignored) ++nested;
    };
    int clicks = 0;
    while (ReplayNext(s, v, sound) == ReplayStep::Shown) ++clicks;
    EXPECT_EQ(clicks, 50);
    EXPECT_GT(nested, 50);
    int total = 0;
    for (const auto& seat : v.seat) total += seat.count;
    EXPECT_EQ(total, 20);
}
