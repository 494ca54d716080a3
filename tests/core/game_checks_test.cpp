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

int16_t& someHandSlot(GameState& s) {
    for (auto& slot : s.intTefuda[0])
        if (slot != kEmpty) return slot;
    return s.intTefuda[0][0];
}

struct Fault {
    const char* name;
    std::function<void(GameState&)> spoil;
    const char* says;
};

TEST(GameChecks, CardsAccountedCatchesEveryFault) {
    const GameState sound = midGame();
    ASSERT_EQ(sound.intTurn, 3);
    EXPECT_EQ(checkCardsAccounted(sound), "");
    const Fault faults[] = {
        {"a card lost from a hand", [](GameState& s) { someHandSlot(s) = kEmpty; }, "accounted for 0 times"},
        {"a played card back in a hand", [](GameState& s) { someHandSlot(s) = s.intFu[0][1]; }, " is accounted for "},
        {"a value that is no card", [](GameState& s) { someHandSlot(s) = 60; }, "accounted for 0 times"},
        {"a discard recorded twice", [](GameState& s) { s.intFu[kFuDiscards][1] = s.intFu[kFuDiscards][0]; }, "accounted for 2 times"},
        {"a face card too many", [](GameState& s) { ++s.intYakufuda[2]; }, "face cards add up to 21"},
    };
    for (const Fault& f : faults) {
        GameState s = sound;
        f.spoil(s);
        EXPECT_NE(checkCardsAccounted(s).find(f.says), std::string::npos) << f.name << ": " << checkCardsAccounted(s);
    }
}

}  // namespace
}  // namespace tarvello
