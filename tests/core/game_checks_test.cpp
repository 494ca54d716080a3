// The self-play checks must catch what they are there for: a card lost,
// a card twice, a value that is no card, face cards that do not add up.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_checks.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "support/random_games.h"

namespace tarvello {
namespace {

// A computer game stopped between the third and the fourth trick.
GameState midGame() {
    // Ticks the game timer until trick 3 is about to be led with no card on the table yet. The
    // 2000-tick cap keeps the loop from running forever; if that point is never reached, the
    // caller's check on intTurn fails.
    GameState s;
    s.strTimeText = "21:07:45";
    MenuReset(s);
    testing::defaultRulesNoHuman(s);
    QuietHost host;
    GameOpenWithSettings(s, host);
    for (int tick = 0; tick < 2000 && !(s.intTurn == 3 && s.intPhase == Phase::Playing && s.intBafudaMaisu == 0); ++tick)
        onTimer1(s, host);
    return s;
}

// The same game just after its fourth trick is complete, before the cards
// are collected.
GameState trickJustComplete() {
    // Starts from the mid-game position, then ticks on until the phase is TrickComplete, with the
    // cap again bounding the loop. The caller asserts that intTurn is still 3 at that moment.
    GameState s = midGame();
    QuietHost host;
    for (int tick = 0; tick < 2000 && s.intPhase != Phase::TrickComplete; ++tick) onTimer1(s, host);
    return s;
}

// Returns the first filled slot of seat 0's hand, so that a fault lands on a real card. It falls
// back to slot 0 only when every slot is empty.
int16_t& someHandSlot(GameState& s) {
    for (auto& slot : s.intTefuda[0])
        if (slot != kEmpty) return slot;
    return s.intTefuda[0][0];
}

// One way to spoil a sound state: a label for the failure output, the change to apply, and a
// fragment that the checker's report must contain.
struct Fault {
    const char* name;
    std::function<void(GameState&)> spoil;
    const char* says;
};

TEST(GameChecks, CardsAccountedCatchesEveryFault) {
    const GameState sound = midGame();
    ASSERT_EQ(sound.intTurn, 3);
    EXPECT_EQ(checkCardsAccounted(sound), "");
    // Each entry breaks a single rule. For example, the last one raises seat 2's face-card count
    // by one, so the total the checker adds up comes to 21.
    const Fault faults[] = {
        {"a card lost from a hand", [](GameState& s) { someHandSlot(s) = kEmpty; }, "accounted for 0 times"},
        {"a played card back in a hand", [](GameState& s) { someHandSlot(s) = s.intFu[0][1]; }, " is accounted for "},
        {"a value that is no card", [](GameState& s) { someHandSlot(s) = 60; }, "accounted for 0 times"},
        {"a discard recorded twice", [](GameState& s) { s.intFu[kFuDiscards][1] = s.intFu[kFuDiscards][0]; }, "accounted for 2 times"},
        {"a face card too many", [](GameState& s) { ++s.intYakufuda[2]; }, "face cards add up to 21"},
    };
    for (const Fault& f : faults) {
        // Every fault is applied to a fresh copy of the sound state, so faults never pile on one
        // another.
        GameState s = sound;
        f.spoil(s);
        EXPECT_NE(checkCardsAccounted(s).find(f.says), std::string::npos) << f.name << ": " << checkCardsAccounted(s);
    }
}

TEST(GameChecks, CompleteTrickCatchesEveryFault) {
    const GameState sound = trickJustComplete();
    ASSERT_EQ(sound.intPhase, Phase::TrickComplete);
    ASSERT_EQ(sound.intTurn, 3);
    EXPECT_TRUE(checkCompleteTrick(sound).empty()) << ::testing::PrintToString(checkCompleteTrick(sound));
    const Fault faults[] = {
        {"a card short", [](GameState& s) { s.intBafudaMaisu = 4; }, "4 cards make a trick in trick 3"},
        {"a seat that played nothing",
         [](GameState& s) { s.intFu[3][2] = kEmpty; }, "seat 2 played no card in trick 3"},
        {"a record that is not the card played",
         [](GameState& s) { s.intFu[3][1] = s.intFu[3][0]; }, "the record of seat 1 is not its card"},
        {"a seat that played two cards",
         [](GameState& s) {
             // Changes both the record and the table place of seat 1 to the same card, so the
             // record still matches the card played. What remains to catch is one card counted
             // twice.
             s.intFu[3][1] = s.intFu[3][0];
             s.intBafuda[1] = s.intBafuda[0];
         },
         " is accounted for "},
        {"a card kept in the hand as well", [](GameState& s) { someHandSlot(s) = s.intBafuda[4]; }, " is accounted for "},
        {"no winner", [](GameState& s) { s.intIchiban = 5; }, "no winner in trick 3"},
        {"a count label behind", [](GameState& s) { ++s.intYakufuda[3]; }, "seat 3's count label disagrees"},
    };
    for (const Fault& f : faults) {
        GameState s = sound;
        f.spoil(s);
        // checkCompleteTrick returns a list of messages; printing it turns them all into one
        // string that can be searched for the expected fragment.
        const std::string said = ::testing::PrintToString(checkCompleteTrick(s));
        EXPECT_NE(said.find(f.says), std::string::npos) << f.name << ": " << said;
    }
}

}  // namespace
}  // namespace tarvello
