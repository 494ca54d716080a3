#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

// The same hand leads differently by role: the allied forces call the Joker
// with the club 3, the adjutant leads trumps, the Napoleon (nobody else holding
// a trump) his first plain card. Each role code goes by its side, role % 3.
TEST(ChooseCard, DispatchesByTheSideOfTheRole) {
    struct Case {
        int role;
        const char* expected;
    };
    const Case cases[] = {
        {kAllied, "C3"},        {kAlliedVsSolo, "C3"},
        {kAdjutant, "H5"},      {kAdjutantRevealed, "H5"},
        {kNapoleonRole, "D9"},  {kSoloNapoleon, "D9"},
        {kSoloNapoleonRevealed, "D9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        Table table;
        table.trump(kHeart).napoleon(0).role(2, c.role).hand(2, "D9 C3 H5").toLead(2);
        EXPECT_EQ(cardName(table.choose()), c.expected);
    }
}

TEST(ChooseCard, FollowsWithTheLeadSuitOfTheTrick) {
    // A Joker lead calling diamonds: the diamond is followed, not the Joker's suit.
    Table table;
    table.jokerCalls(kDiamond).hand(2, "C4 D8").led(0, "Jo H3");
    EXPECT_EQ(cardName(table.choose()), "D8");
}

TEST(ChooseCard, NothingForASeatOffTheTable) {
    Table table;
    table.hand(2, "C4");
    table.state().intJunban = kNoSeat;
    EXPECT_EQ(table.choose(), kEmpty);
}
