/*
 * Checks Itte, the hint for the human seat. It returns a card together with the lines spoken, and
 * stores the card's code as text in strConfig[8]. Off turn, with no human, or with a full trick
 * still waiting, it returns nothing and leaves strConfig[8] as it was. On the first trick it only
 * speaks and clears strConfig[8].
 */
#include <gtest/gtest.h>

#include "cpu/hint.h"
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

using Lines = std::vector<std::string>;

TEST(Itte, SaysNothingOutOfTurn) {
    // Seat 3 is human while seat 2 is to lead, and kNoSeat means no human at all. Neither case may
    // get a hint.
    for (int human : {3, int{kNoSeat}}) {
        Table table;
        table.human(human).hand(2, "D5").toLead(2);
        GameState& s = table.state();
        // Presetting "17" shows whether Itte writes anything.
        s.strConfig[8] = "17";
        const HintAnswer answer = Itte(s);
        EXPECT_EQ(answer.card, kEmpty);
        EXPECT_TRUE(answer.messages.empty());
        EXPECT_EQ(s.strConfig[8], "17");
    }
}

TEST(Itte, SaysNothingWhileAFullTrickWaitsToBeCollected) {
    Table table;
    table.human(0).turn(9).hand(0, "").toLead(0);
    GameState& s = table.state();
    // Five cards down means the trick is complete and must be collected first.
    s.intBafudaMaisu = 5;
    s.strConfig[8] = "17";
    const HintAnswer answer = Itte(s);
    EXPECT_EQ(answer.card, kEmpty);
    EXPECT_TRUE(answer.messages.empty());
    EXPECT_EQ(s.strConfig[8], "17");
}

TEST(Itte, WatchesTheFirstTrick) {
    Table leading, following;
    leading.human(0).turn(0).hand(0, "C4 SA").toLead(0);
    following.human(2).turn(0).hand(2, "C4 SA").led(0, "C9 CK");
    for (Table* table : {&leading, &following}) {
        GameState& s = table->state();
        const HintAnswer answer = Itte(s);
        EXPECT_EQ(answer.card, kEmpty);
        EXPECT_EQ(answer.messages, Lines{"ぺのり「１ターン目は傍観してます」"});
        // The first trick clears the stored hint to empty instead of keeping the old value.
        EXPECT_EQ(s.strConfig[8], "");
    }
}

TEST(Itte, SpeaksFromTheSecondTrickOn) {
    Table table;
    table.human(0).turn(1).hand(0, "H10").led(3, "H5 H9");
    GameState& s = table.state();
    const HintAnswer answer = Itte(s);
    EXPECT_EQ(answer.card, card("H10"));
    // The suit is spoken first and the rank second. The stored text is the card code.
    EXPECT_EQ(answer.messages, (Lines{"ぺのり「ハートの･･･」", "ぺのり「10かな…」"}));
    EXPECT_EQ(s.strConfig[8], "34");
}

TEST(Itte, NamesTheSuitAndThenTheRank) {
    struct Case {
        const char* hand;
        Lines lines;
        const char* stored;
    };
    // An allied seat following hearts with an empty pot plays its only card.
    const Case cases[] = {
        {"H10", {"ぺのり「ハートの･･･」", "ぺのり「10かな…」"}, "34"},
        {"C7", {"ぺのり「クラブの･･･」", "ぺのり「7かな…」"}, "5"},
        {"D2", {"ぺのり「ダイヤの･･･」", "ぺのり「2かな…」"}, "13"},
        {"SJ", {"ぺのり「スペードの･･･」", "ぺのり「Ｊかな･･･」"}, "48"},
        {"HQ", {"ぺのり「ハートの･･･」", "ぺのり「Ｑかな･･･」"}, "36"},
        {"DK", {"ぺのり「ダイヤの･･･」", "ぺのり「Ｋかな…」"}, "24"},
        {"CA", {"ぺのり「クラブの･･･」", "ぺのり「Ａかな…」"}, "12"},
        {"Jo", {"ぺのり「ジョーカーかな…」"}, "52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        Table table;
        table.trump(kClub).human(2).hand(2, c.hand).led(0, "H5 H3");
        GameState& s = table.state();
        const HintAnswer answer = Itte(s);
        EXPECT_EQ(answer.card, card(c.hand));
        EXPECT_EQ(answer.messages, c.lines);
        // The stored text is suit*13 + rank, with the 2 at rank 0 and the A at 12. For example,
        // H10 is 2*13+8 = 34 and CA is 12, while the Joker is stored as 52 and gets a single line.
        EXPECT_EQ(s.strConfig[8], c.stored);
    }
}

TEST(Itte, AsksTheHumansRole) {
    // As the Napoleon's hidden adjutant, the human is told to lead trumps.
    Table table;
    table.trump(kDiamond).adjutant(3).human(3).hand(3, "C4 D9 SA").toLead(3);
    GameState& s = table.state();
    // Itte picks the hint through the seat's role, so a hidden adjutant is told to lead trumps. It
    // also leaves the lead player and the called suit set in the state, as a real lead would.
    EXPECT_EQ(Itte(s).card, card("D9"));
    EXPECT_EQ(s.intDaifudaPlayer, 3);
    EXPECT_EQ(s.intDaifudaSuit, kDiamond);
}
