// The strong computer player: legal, deterministic, blind to hidden cards,
// and right where one card is plainly best.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_engine.h"
#include "core/hand.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "core/trick.h"
#include "cpu/deal_sampler.h"
#include "cpu/search_world.h"
#include "cpu/strong_player.h"
#include "support/random_games.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::card;
using testing::cards;

// A game of the characters, stopped where `stop` first holds.
GameState gameUntil(uint32_t seed, const std::function<bool(const GameState&)>& stop) {
    GameState s;
    s.random = UniformSource(seed);
    s.strTimeText = "12:34:56";
    MenuReset(s);
    testing::defaultRulesNoHuman(s);
    QuietHost host;
    GameOpenWithSettings(s, host);
    for (int tick = 0; tick < 5000 && !host.finished && !stop(s); ++tick) onTimer1(s, host);
    return s;
}

StrongOptions quick(uint64_t seed = 3) { return StrongOptions{.seed = seed, .playouts = 60, .timeLimitMs = 0}; }

TEST(StrongPlayer, EveryDecisionIsLegalAtEveryRuleOption) {
    // Strong seats everywhere on a tiny budget: every bid, adjutant card,
    // discard and card of thousands of games goes through the engine's
    // checks (a choice it had to replace is a failure).
    struct Rules { const char* name; int index; int value; };
    const Rules kRules[] = {
        {"defaults", 0, 0},           {"no よろめき返し", 1, 1}, {"クラブ伝説", 2, 1},
        {"spade 3 calls the Joker", 3, 1}, {"no no-trump", 14, 1},
    };
    StrongPlayer player(StrongOptions{.seed = 9, .playouts = 2, .timeLimitMs = 0});
    for (const Rules& r : kRules) {
        SCOPED_TRACE(r.name);
        testing::RandomGames games;
        games.games = 400;
        games.seed = 17;
        games.rules = [&](GameState& s) {
            s.intRule[r.index] = static_cast<int16_t>(r.value);
            for (auto& p : s.seatPlayers) p = &player;
        };
        const testing::RandomGamesReport report = testing::playRandomGames(games);
        EXPECT_EQ(report.played, 400);
        EXPECT_EQ(report.failedGames, 0) << (report.failures.empty() ? "" : report.failures.front());
    }
}

TEST(StrongPlayer, SameSeedSameDecisionWhateverTheHiddenCards) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        GameState a = gameUntil(seed, [&](const GameState& s) {
            return s.intPhase == Phase::Playing && s.intTurn == static_cast<int>(seed % 8) && s.intBafudaMaisu == 2;
        });
        if (a.intPhase != Phase::Playing) continue;
        const int me = a.intJunban;
        const int p = (me + 1) % 5, q = (me + 2) % 5;
        const int x = std::countr_zero(handBits(a, p)), y = std::countr_zero(handBits(a, q));
        GameState b = a;
        for (auto& slot : b.intTefuda[p])
            if (slot == x) slot = static_cast<int16_t>(y);
        for (auto& slot : b.intTefuda[q])
            if (slot == y) slot = static_cast<int16_t>(x);
        StrongPlayer one(quick()), two(quick());
        const int16_t chosen = one.card(observe(a, me, Decision::Card));
        EXPECT_EQ(chosen, two.card(observe(b, me, Decision::Card))) << "seed " << seed;
        EXPECT_TRUE(isLegalPlay(a, me, chosen)) << "seed " << seed;
    }
}

// The characters play by fixed rules, so the deal a game really had fits
// every card they played (a lead taken as the first of its kind in a deal
// order nobody sees), while a deal drawn at random seldom does. At most the
// Napoleon's contract can misfit, judged on the cards he kept rather than
// the ten he bid on.
TEST(StrongPlayer, TheRealDealFitsTheCharactersPlayAndARandomOneDoesNot) {
    int games = 0, realFits = 0, randomMisfits = 0;
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        const int turn = static_cast<int>(seed % 9) + 1;
        const GameState s = gameUntil(seed, [turn](const GameState& g) {
            return g.intPhase == Phase::Playing && g.intTurn == turn && g.intBafudaMaisu == 3;
        });
        if (s.intPhase != Phase::Playing) continue;
        const Observation o = observe(s, s.intJunban, Decision::Card);
        SampledDeal real;
        for (int seat = 0; seat < 5; ++seat) real.hands[seat] = handBits(s, seat);
        for (int16_t c : s.intFu[kFuDiscards]) real.discards |= uint64_t{1} << c;
        SearchRandom random(seed);
        GameState w;
        int misfits = 0;
        ASSERT_TRUE(replayForCard(o, real, random, 50, w, misfits));
        EXPECT_LE(misfits, 1) << "seed " << seed;
        realFits += misfits == 0;
        SampledDeal drawn;
        ASSERT_TRUE(sampleDeal(o, random, drawn));
        ASSERT_TRUE(replayForCard(o, drawn, random, 50, w, misfits));
        randomMisfits += misfits;
        ++games;
        // A limit stops the count as soon as it is passed.
        if (misfits > 0) EXPECT_FALSE(replayForCard(o, drawn, random, misfits - 1, w, misfits)) << "seed " << seed;
    }
    ASSERT_GE(games, 100);
    EXPECT_GE(realFits, games * 3 / 4);
    EXPECT_GE(randomMisfits, games * 2);
}

// Positions late in real games where the seat plays last to the
// second-to-last trick and, in every deal it could be facing, one card wins
// the game for its side and the other loses it.
TEST(StrongPlayer, FindsTheCardThatWinsTheLastTricks) {
    int positions = 0;
    for (uint32_t seed = 1; seed <= 400 && positions < 6; ++seed) {
        GameState s = gameUntil(seed, [](const GameState& g) {
            return g.intPhase == Phase::Playing && g.intTurn == 8 && g.intBafudaMaisu == 4;
        });
        if (s.intPhase != Phase::Playing || s.intTurn != 8) continue;
        const int me = s.intJunban;
        const Observation o = observe(s, me, Decision::Card);
        SearchRandom random(seed);
        SampledDeal d;
        ASSERT_TRUE(sampleDeal(o, random, d));
        const GameState world = worldForCard(o, d, random);
        std::vector<int16_t> legal;
        for (uint64_t h = o.hand; h != 0; h &= h - 1)
            if (isLegalPlay(world, me, std::countr_zero(h))) legal.push_back(static_cast<int16_t>(std::countr_zero(h)));
        if (legal.size() != 2) continue;
        // Won in every deal, lost in every deal?
        int wins[2] = {};
        const int deals = 40;
        for (int k = 0; k < deals; ++k) {
            ASSERT_TRUE(sampleDeal(o, random, d));
            const GameState w = worldForCard(o, d, random);
            for (int i = 0; i < 2; ++i) {
                GameState x = w;
                playOut(x, me, legal[i]);
                wins[i] += outcomeFor(x, me) >= 1.0;
            }
        }
        int best = -1;
        if (wins[0] == deals && wins[1] == 0) best = 0;
        if (wins[1] == deals && wins[0] == 0) best = 1;
        if (best < 0) continue;
        ++positions;
        StrongPlayer player(quick(seed));
        EXPECT_EQ(player.card(o), legal[best]) << "seed " << seed;
    }
    EXPECT_GE(positions, 2);
}

// First trick, clubs trump: the Napoleon (seat 0) led the heart Q; seats 1
// and 2 followed with hearts. Seat 3, allied and void in hearts, may play
// anything: only the Mighty is plainly wrong, as it would fall to the heart
// Q (よろめき) and hand the Napoleon the trick and the Mighty with it.
TEST(StrongPlayer, KeepsTheMightyFromTheHeartQueen) {
    Observation o;
    o.decision = Decision::Card;
    o.seat = 3;
    o.napoleon = 0;
    o.trump = kClub;
    o.contract = 12;
    o.adjutantCard = card("DA");
    o.hiddenDiscards = 3;
    for (Card c : cards("SA CJ S2 S3 S4 S5 D2 D3 D4 D5")) o.hand |= uint64_t{1} << c;
    const auto led = cards("HQ H3 H4");
    for (int i = 0; i < 3; ++i) o.plays[i] = SeatPlay{static_cast<int8_t>(i), static_cast<int8_t>(led[i])};
    o.playCount = 3;
    o.leadSuit[0] = kHeart;
    StrongPlayer player(StrongOptions{.seed = 5, .playouts = 400, .timeLimitMs = 0});
    const int16_t chosen = player.card(o);
    EXPECT_NE(chosen, card("SA"));
    EXPECT_TRUE(o.hand >> chosen & 1);
}

// A seat player that always answers something it may not do.
class WrongPlayer : public SeatPlayer {
public:
    BidChoice bid(const Observation&) override { return {true, 25, 4}; }
    int16_t adjutantCard(const Observation&) override { return 99; }
    std::array<int16_t, 3> discards(const Observation&) override { return {kJoker, kJoker, kJoker}; }
    int16_t card(const Observation& o) override { return static_cast<int16_t>(std::countr_zero(~o.hand & ((uint64_t{1} << 53) - 1))); }
};

TEST(StrongPlayer, TheEngineRefusesWhatASeatMayNotDo) {
    WrongPlayer wrong;
    GameState s;
    s.strTimeText = "01:02:03";
    MenuReset(s);
    testing::defaultRulesNoHuman(s);
    s.seatPlayers[2] = &wrong;
    QuietHost host;
    ASSERT_TRUE(playWholeGame(s, host));
    // Its bids were passes, its cards the lowest legal ones; the game is whole.
    EXPECT_GT(s.illegalChoiceCount, 0);
    EXPECT_NE(s.intNapoleon, 2);
}

}  // namespace
}  // namespace tarvello
