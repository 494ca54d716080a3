/*
 * Checks that previousGame yields nothing on a freshly opened table and, after a played game,
 * converts the table's kept record into a record. The led-Joker code 54 becomes 52, while every
 * other trick entry, winner, kitty, discard, trump, bid and Napoleon value is copied. The
 * face-card counts must sum to 20 and at least one bid must be nonzero. The record must come back
 * unchanged through npfBytes and parseNpf.
 */
#include "net/net_record.h"
#include "tests/net/net_fixture.h"

using namespace tarvello;
using namespace tarvello::net_testing;

TEST(NetPreviousGame, NothingUntilAGameHasEnded) {
    TableGame n;
    openTable(n, 0);
    EXPECT_FALSE(previousGame(n));
}

TEST(NetPreviousGame, TheKeptGameAsARecordWithTheJokerAs52) {
    Lockstep table({false, false, false, false, false}, 77);
    ASSERT_TRUE(table.playGame());
    TableGame& n = table.host();
    // A led Joker calling hearts, as the table's record may hold it.
    n.intMaeFu[4][2] = 54;
    // Row 13 column 3 is read back as the record's adjutantCard, expected below as 52.
    n.intMaeFu[13][3] = 52;
    const auto p = previousGame(n);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->record.tricks[4][2], 52);
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(p->record.winners[t], n.intMaeTurnWinner[t]);
        for (int s = 0; s < 5; ++s)
            if (!(t == 4 && s == 2)) EXPECT_EQ(p->record.tricks[t][s], n.intMaeFu[t][s]);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p->record.kitty[k], n.intMaeFu[11][k]);
        EXPECT_EQ(p->record.discards[k], n.intMaeFu[12][k]);
    }
    EXPECT_EQ(p->record.trump, n.intMaeFu[13][0]);
    EXPECT_EQ(p->record.bid, n.intMaeFu[13][1]);
    EXPECT_EQ(p->record.napoleon, n.intMaeFu[13][2]);
    EXPECT_EQ(p->record.adjutantCard, 52);
    EXPECT_TRUE(FuHasYamafuda(p->record));
    int faceCards = 0;
    for (int16_t f : p->faceCards) faceCards += f;
    EXPECT_EQ(faceCards, 20);
    int bids = 0;
    for (int16_t b : p->bids) bids += b != 0;
    EXPECT_GE(bids, 1);
    // What the file holds reads back as the same record.
    const auto back = parseNpf(npfBytes(p->record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p->record);
}
