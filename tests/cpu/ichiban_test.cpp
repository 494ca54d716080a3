/*
 * Checks IchibanCard, which rates the cards down on the table and returns the highest power among
 * them. It also sets each card's power and the same-suit flag. Plain powers run from 1 for the 2
 * to 13 for the ace. The cases place the trump 2 under same-two at 28, the left bower at 29, the
 * right bower at 30, the Joker at 31, the Mighty at 32, よろめき at 33 and よろめき返し at 34.
 * partnerWinsTrick and intDare read the same table.
 */
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

namespace {

struct PowerCase {
    const char* name;
    Table table;
    // The highest power IchibanCard returns for the whole table.
    int best;         // IchibanCard
    const char* card; // a card whose power the case is about
    // The power expected for that card after IchibanCard has run.
    int power;
};

}  // namespace

TEST(IchibanCard, RatesTheCardsOnTheTable) {
    const PowerCase cases[] = {
        {"first trick: no same-two", Table().turn(0).led(0, "H5 H2 HA H3"), 13, "H2", 1},
        {"later trick, all of the lead suit: the 2 beats its ace", Table().led(0, "H5 H2 HA H3"), 14, "H2", 14},
        {"a Joker on the table cancels same-two", Table().led(0, "H5 Jo H2"), 31, "H2", 1},
        {"trumps led and followed: the trump 2 beats the trump ace", Table().trump(kHeart).led(0, "H5 H2 HA"), 28,
         "H2", 28},
        {"the trump 2 under same-two stays below the right bower", Table().trump(kHeart).led(0, "H2 HJ"), 30, "H2",
         28},
        {"spade trump: the Mighty is 32, the spade K 26", Table().led(0, "SK SA"), 32, "SK", 26},
        {"clubs trump: the spade J is the left bower", Table().trump(kClub).led(0, "D3 SJ"), 29, "SJ", 29},
        {"hearts trump: the diamond J is the left bower, the heart J the right",
         Table().trump(kHeart).led(0, "DJ HJ"), 30, "DJ", 29},
        {"no trump: jacks are plain", Table().trump(kNoTrump).led(0, "D3 SJ CJ"), 2, "SJ", 0},
        {"the Mighty and the heart Q: よろめき", Table().led(0, "C5 SA HQ"), 33, "HQ", 33},
        {"and the diamond Q: よろめき返し", Table().led(0, "C5 SA HQ DQ"), 34, "DQ", 34},
        {"よろめき返し off", Table().rule(1, 1).led(0, "C5 SA HQ DQ"), 33, "DQ", 0},
        {"the Mighty left from the last trick still makes the heart Q 33", Table().stale(4, "SA").led(0, "C5 HQ"), 33,
         "HQ", 33},
        {"a card left from the last trick is not on the table", Table().stale(3, "HA").led(0, "H5"), 4, "HA", 13},
        {"a network game sees no card", Table().network().led(0, "H5 HA"), 0, "HA", 13},
    };
    // Each case is copied so that IchibanCard gets a writable table to store powers in.
    for (PowerCase c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IchibanCard(c.table.state()), c.best);
        EXPECT_EQ(c.table.state().cardPower(card(c.card)), c.power);
    }
}

// bSameSuit is 1 only when every card down is of the lead suit and this is not the first trick.
// Once it is set, the 2 outranks the ace.
TEST(IchibanCard, SameSuitFlagFollowsTheCardsOnTheTable) {
    Table later;
    later.led(0, "H5 H2");
    IchibanCard(later.state());
    EXPECT_EQ(later.state().bSameSuit, 1);

    Table broken;
    broken.led(0, "H5 D2");
    IchibanCard(broken.state());
    EXPECT_EQ(broken.state().bSameSuit, 0);

    Table first;
    first.turn(0).led(0, "H5 H2");
    IchibanCard(first.state());
    EXPECT_EQ(first.state().bSameSuit, 0);
}

// The answer depends on who is looking. The Napoleon counts his adjutant as a partner only once
// the adjutant is revealed. An allied seat counts a hidden adjutant as a friend. A network table
// never reports a partner.
TEST(PartnerWinsTrick, GoesByTheCyanMarks) {
    struct Case {
        const char* name;
        Table table;
        bool expected;
    };
    const Case cases[] = {
        {"the hidden adjutant knows the Napoleon", Table().adjutant(1).led(0, "HA"), true},
        {"an allied seat takes the hidden adjutant for a friend",
         Table().adjutant(1).led(0, "H3 HA"), true},
        {"the Napoleon does not know his hidden adjutant", Table().napoleon(2).adjutant(1).led(0, "H3 HA"), false},
        {"the Napoleon knows him once revealed", Table().napoleon(2).revealedAdjutant(1).led(0, "H3 HA"), true},
        {"an allied seat against the Napoleon winning", Table().led(0, "HA H3"), false},
        {"an allied seat against the revealed adjutant", Table().revealedAdjutant(1).led(0, "H3 HA"), false},
        {"the hidden adjutant against an allied seat", Table().adjutant(2).led(0, "H3 HA"), false},
        {"a network game never sees a partner", Table().network().adjutant(1).led(0, "HA"), false},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(partnerWinsTrick(c.table.state()), c.expected);
    }
}

// Returns the seat whose hand holds the card, and 0 when no hand does.
TEST(IntDare, FindsTheHolder) {
    Table t;
    t.hand(3, "C2 SA").hand(1, "Jo");
    EXPECT_EQ(intDare(t.state(), card("SA")), 3);
    EXPECT_EQ(intDare(t.state(), kJoker), 1);
    EXPECT_EQ(intDare(t.state(), card("HA")), 0) << "a card nobody holds, e.g. a discard";
}
