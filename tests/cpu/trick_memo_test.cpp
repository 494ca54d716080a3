// A computer player's rating of the trick may be copied back from the last
// one instead of worked out again. Whatever happened in between, the copy
// must leave exactly what a fresh rating would: the whole power table,
// bSameSuit, intBafudaPower and both answers.
#include <cstring>
#include <functional>

#include "core/reset.h"
#include "core/self_play.h"
#include "core/trick.h"
#include "support/random_games.h"
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

namespace {

// Rates a copy of s as it is (the memo free to answer) and a copy that has
// forgotten the memo, and expects the same of both.
void expectSameAsFresh(const GameState& s) {
    GameState memo = s;
    GameState fresh = s;
    fresh.trickMemo.valid = false;
    EXPECT_EQ(IchibanCard(memo), IchibanCard(fresh));
    EXPECT_EQ(partnerWinsTrick(memo), partnerWinsTrick(fresh));
    EXPECT_EQ(std::memcmp(memo.intCardPowerStore, fresh.intCardPowerStore, sizeof memo.intCardPowerStore), 0);
    EXPECT_EQ(std::memcmp(memo.intBafudaPower, fresh.intBafudaPower, sizeof memo.intBafudaPower), 0);
    EXPECT_EQ(memo.bSameSuit, fresh.bSameSuit);
}

struct Between {
    const char* name;
    std::function<void(GameState&)> change;
};

}  // namespace

TEST(TrickRatingMemo, AnswersAsAFreshRatingWhateverHappenedSince) {
    const Between changes[] = {
        {"nothing", [](GameState&) {}},
        {"the power table rebuilt for the winner", [](GameState& s) { ImaIchiban(s); }},
        {"the power table rebuilt plain", [](GameState& s) { BuildCardPower(s); }},
        {"one power written", [](GameState& s) { s.cardPower(card("H2")) = 14; }},
        {"a power outside the written rows", [](GameState& s) { s.cardPower(70) = 5; }},
        {"a card left from the last trick becomes the Mighty", [](GameState& s) { s.intBafuda[4] = kMighty; }},
        {"the next card goes down", [](GameState& s) {
             s.intBafuda[3] = card("HQ");
             s.view.seat[3].table = card("HQ");
         }},
        {"a place cleared", [](GameState& s) { s.view.seat[1].table = kPicBlank; }},
        {"the first trick", [](GameState& s) { s.intTurn = 0; }},
        {"the lead suit named anew", [](GameState& s) { s.intDaifudaSuit = kDiamond; }},
        {"the trump changed", [](GameState& s) { s.intSengenSuit = kNoTrump; }},
        {"よろめき返し switched off", [](GameState& s) { s.intRule[rule::kYoromekiGaeshi] = 1; }},
        {"a network game", [](GameState& s) { s.bNetPlay = true; }},
        {"the same-two flag changed by hand", [](GameState& s) { s.bSameSuit = 1 - s.bSameSuit; }},
        {"another seat asks", [](GameState& s) { s.intJunban = 4; }},
        {"the adjutant shows himself", [](GameState& s) { s.view.seat[2].roleCyan = true; }},
    };
    const Table tables[] = {
        Table().led(0, "H5 H2 HA"),
        Table().stale(4, "SA").led(0, "C5 HQ DQ"),
        Table().trump(kNoTrump).led(1, "D3 SJ"),
        Table().network().led(0, "H5 H2"),
    };
    for (const Table& start : tables) {
        for (const Between& between : changes) {
            SCOPED_TRACE(between.name);
            Table table = start;
            GameState& s = table.state();
            IchibanCard(s);
            between.change(s);
            expectSameAsFresh(s);
        }
    }
}

namespace {

// Checks the rating at every card played, in the middle of the play step.
class CheckingHost : public QuietHost {
public:
    explicit CheckingHost(const GameState& s) : s_(s) {}
    void Sound(int, int) override {
        ++checks;
        expectSameAsFresh(s_);
    }
    int checks = 0;

private:
    const GameState& s_;
};

}  // namespace

TEST(TrickRatingMemo, AnswersAsAFreshRatingThroughWholeGames) {
    GameState s;
    s.strTimeText = "09:41:27";
    MenuReset(s);
    tarvello::testing::defaultRulesNoHuman(s);
    CheckingHost host(s);
    for (int game = 0; game < 20; ++game) {
        NextGameReset(s);
        ASSERT_TRUE(playWholeGame(s, host));
        ++s.intGameCount;
    }
    EXPECT_GT(host.checks, 20 * 50);
}
