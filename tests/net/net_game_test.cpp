/*
 * Tests the network table one step at a time, using the fixture's helpers. The steps covered are
 * the host's deal and how it spreads the cards, a client taking a sent deal, the computer
 * Napoleon's adjutant card and discards, the gate for played cards, and whole games on five
 * machines in lockstep. Each case writes its deal in card notation and brings the table to the
 * step under test with bidOnly or toFirstTrick. It then checks both what the step returns and what
 * the table shows afterwards. Several cases send an accepted message again and expect it to be
 * refused.
 */
#include <set>

#include "tests/net/net_fixture.h"
#include "tests/support/card_notation.h"

using namespace tarvello;
using namespace tarvello::net_testing;

TEST(NetDeal, EveryCardOnceAndTheHandsFromTheirPositions) {
    // The deal must be a full permutation under both club legend settings. 53 distinct codes
    // between 0 and 52 means each appears exactly once. Seat s gets positions s*10 to s*10+9, and
    // the kitty gets positions 50 to 52.
    for (int rule2 : {0, 1}) {
        TableGame n;
        n.g.intRule[rule::kClubLegend] = static_cast<int16_t>(rule2);
        n.g.strTimeText = "21:07:45";
        openTable(n, 0);
        startGame(n);
        arrayHaifu(n);
        EXPECT_EQ(n.strJokyo, NetStatus::Dealing);
        std::set<int> seen(std::begin(n.intHaifuJun), std::end(n.intHaifuJun));
        EXPECT_EQ(seen.size(), 53u);
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), 52);
        for (int seat = 0; seat < 5; ++seat)
            for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(n.g.intTefuda[seat][slot], n.intHaifuJun[seat * 10 + slot]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(n.g.intFu[kFuKitty][k], n.intHaifuJun[50 + k]);
    }
}

TEST(NetDeal, TheClubLegendDrawsTheKittyFromTheLowCards) {
    // The spread of "21:07:45" is 21 + 70 + 4500 = 4591, plus k = the games
    // dealt so far mod 6. The legend applies when that is not a multiple of 3.
    TableGame n;
    n.g.intRule[rule::kClubLegend] = 1;
    n.g.strTimeText = "21:07:45";
    openTable(n, 0);
    int legendDeals = 0;
    for (int game = 0; game < 6; ++game) {
        startGame(n);
        arrayHaifu(n);
        // Games 0 to 5 give 4591 to 4596, whose remainders mod 3 are 1, 2, 0, 1, 2, 0. So games 2
        // and 5 are dealt without the legend, and the other four with it. The test checks nothing
        // about those two plain deals.
        const bool legend = (4591 + game) % 3 != 0;
        bool low = true;
        for (int k = 0; k < 3; ++k) low = low && n.intHaifuJun[50 + k] < 16;
        if (legend) {
            EXPECT_TRUE(low) << game;
        }
        legendDeals += legend;
        // Puts the table back to waiting, as a finished game would leave it, so the same table can
        // start the next game and the game count behind k goes up.
        n.strJokyo = NetStatus::Waiting;
    }
    EXPECT_EQ(legendDeals, 4);
}

TEST(NetDeal, TheSmallNumberMakesTwoGamesOfTheSameSecondDiffer) {
    TableGame a;
    a.g.strTimeText = "10:00:00";
    openTable(a, 0);
    startGame(a);
    arrayHaifu(a);
    // Both games share the time text "10:00:00", so only the count of games dealt differs between
    // them. The two orders must still differ.
    const auto first = std::to_array(a.intHaifuJun);
    a.strJokyo = NetStatus::Waiting;
    startGame(a);
    arrayHaifu(a);
    EXPECT_NE(first, std::to_array(a.intHaifuJun));
}

TEST(NetDeal, AClientTakesOnlyAWholeDealAndOnlyWhileWaiting) {
    TableGame n;
    openTable(n, 2);
    // With no hands and no kitty, dealOrder fills each empty place with the lowest unused code, so
    // order[i] = i. The local seat 2 therefore holds codes 20 to 29.
    const auto good = dealOrder({});
    EXPECT_FALSE(takeDeal(n, good)) << "not waiting for a game";
    n.strJokyo = NetStatus::Waiting;
    auto twice = good;
    // Copying position 8 into position 7 makes one code appear twice and leaves another out.
    twice[7] = twice[8];
    EXPECT_FALSE(takeDeal(n, twice));
    auto outOfRange = good;
    outOfRange[0] = 53;
    EXPECT_FALSE(takeDeal(n, outOfRange));
    // The refused deals must leave the status untouched, so the good deal below is tried from the
    // same waiting state.
    EXPECT_EQ(n.strJokyo, NetStatus::Waiting);
    EXPECT_TRUE(takeDeal(n, good));
    EXPECT_FALSE(takeDeal(n, good)) << "a second copy of the deal";
    TableGame after = n;
    // Even after being set back to Waiting, the copy must still refuse this deal, so the refusal
    // cannot rest on the status alone.
    after.strJokyo = NetStatus::Waiting;  // the game has ended
    EXPECT_FALSE(takeDeal(after, good)) << "the finished game's deal sent again late";
    Dealing(n);
    // After Dealing, bidding opens at seat 0 with no bid yet, and the local seat's name is marked.
    EXPECT_EQ(n.strJokyo, NetStatus::Bidding);
    EXPECT_EQ(n.g.intJunban, 0);
    EXPECT_EQ(n.intSaikoSengen, kNoBidYet);
    EXPECT_TRUE(n.g.view.seat[2].nameRed);
    // The local hand, sorted with the highest code in slot 12.
    EXPECT_EQ(n.g.view.hand[12], tarvello::testing::card("H5"));
    EXPECT_EQ(n.g.view.hand[3], tarvello::testing::card("D9"));
    // The ten cards fill the view up to slot 12, which puts them in slots 3 to 12. Slot 2 stays
    // blank.
    EXPECT_EQ(n.g.view.hand[2], kPicBlank);
}

TEST(NetAdjutant, TheComputerNapoleonsCardByTrump) {
    struct Case {
        const char* name;
        int trump;
        const char* held;  // among the Napoleon's ten dealt cards
        const char* kitty;
        const char* named;
    };
    // Each case gives seat 1 the cards ranked ahead of the expected one, so the choice falls to
    // the next. When all are held, the Mighty (suit trump) or the Joker (no trump) is named even
    // though the Napoleon holds it himself.
    const Case cases[] = {
        {"the Mighty when free", kHeart, "Jo HJ DJ C2 C3 C4 C5 C6 C7 C8", "CQ C9 C10", "SA"},
        {"spades never ask for the Mighty", kSpade, "HJ C2 C3 C4 C5 C6 C7 C8 C9 C10", "CQ CK CA", "Jo"},
        {"then the Joker", kHeart, "SA HJ C2 C3 C4 C5 C6 C7 C8 C9", "CQ CK CA", "Jo"},
        {"then the left bower", kHeart, "SA Jo HJ C2 C3 C4 C5 C6 C7 C8", "CQ CK CA", "DJ"},
        {"then the right bower", kClub, "SA Jo SJ C2 C3 C4 C5 C6 C7 C8", "CQ CK CA", "CJ"},
        {"all four held: the Mighty, playing alone", kHeart, "SA Jo HJ DJ C2 C3 C4 C5 C6 C7", "CQ CK CA", "SA"},
        {"a card in the kitty counts as not held", kHeart, "SA HJ DJ C2 C3 C4 C5 C6 C7 C8", "Jo CK CA", "Jo"},
        {"no trump: the Joker", kNoTrump, "SA HQ C2 C3 C4 C5 C6 C7 C8 C9", "CQ CK CA", "Jo"},
        {"no trump: the Mighty", kNoTrump, "Jo HQ C2 C3 C4 C5 C6 C7 C8 C9", "CQ CK CA", "SA"},
        {"no trump: the heart Q", kNoTrump, "Jo SA C2 C3 C4 C5 C6 C7 C8 C9", "CQ CK CA", "HQ"},
        {"no trump: the heart A", kNoTrump, "Jo SA HQ C2 C3 C4 C5 C6 C7 C8", "CQ CK CA", "HA"},
        {"no trump: the diamond A", kNoTrump, "Jo SA HQ HA C2 C3 C4 C5 C6 C7", "CQ CK CA", "DA"},
        {"no trump: all held, the Joker", kNoTrump, "Jo SA HQ HA DA C2 C3 C4 C5 C6", "CQ CK CA", "Jo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGame n = dealtTable(0, dealOrder({{1, c.held}}, c.kitty));
        // No trump is bid with 4 as the suit argument. Every other case passes its suit constant
        // unchanged.
        bidOnly(n, 1, bidValue(13, c.trump == kNoTrump ? 4 : c.trump));
        EXPECT_EQ(cardName(intCPUFukukanSentaku(n)), c.named);
    }
}

TEST(NetAdjutant, TheDecisionNamesTheCardAndTheLocalNapoleonTakesTheKitty) {
    const auto order = dealOrder({{2, "HJ C2 C3 C4 C5 C6 C7 C8 C9 C10"}}, "Jo CK CA");
    struct Case {
        const char* card;
        int trump;
        const char* text;
    };
    // The same HJ gets a bower name under a heart trump and a plain suit-and-rank name under no
    // trump. So the shown text depends on the trump as well as on the card.
    const Case texts[] = {
        {"SA", kHeart, "マイティ"},   {"Jo", kHeart, "ジョーカー"}, {"HJ", kHeart, "正ジャック"},
        {"DJ", kHeart, "裏ジャック"}, {"HJ", kNoTrump, "ハートのJ"}, {"C10", kClub, "クラブの10"},
        {"SQ", kClub, "スペードのQ"},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(c.text);
        TableGame n = dealtTable(0, order);
        bidOnly(n, 2, bidValue(13, c.trump == kNoTrump ? 4 : c.trump));
        ASSERT_TRUE(FukukanKettei(n, card(c.card)));
        EXPECT_EQ(n.g.view.adjutant, c.text);
        EXPECT_EQ(n.strJokyo, NetStatus::Discarding);
        // Once the card is decided the table is discarding, and a repeated decision is refused.
        EXPECT_FALSE(FukukanKettei(n, card(c.card))) << "a second copy";
    }

    TableGame napoleon = dealtTable(2, order);
    bidOnly(napoleon, 2, bidValue(13, kHeart));
    ASSERT_TRUE(FukukanKettei(napoleon, kMighty));
    EXPECT_TRUE(holds(napoleon.g, 2, tarvello::kJoker)) << "the kitty joins the local Napoleon's hand";
    // On the Napoleon's own machine the kitty goes after his ten cards, starting at slot 10.
    EXPECT_EQ(napoleon.g.intTefuda[2][10], tarvello::kJoker);
    TableGame other = dealtTable(3, order);
    bidOnly(other, 2, bidValue(13, kHeart));
    ASSERT_TRUE(FukukanKettei(other, kMighty));
    EXPECT_FALSE(holds(other.g, 2, tarvello::kJoker)) << "the other machines keep his ten until the discards";
    for (const TableGame* n : {&napoleon, &other})
        for (int k = 0; k < 3; ++k) EXPECT_EQ(n->g.view.kitty[k], kPicBlank) << "the kitty has left its spots";
}

TEST(NetDiscards, TheComputerNapoleonsThreeDiscards) {
    struct Case {
        const char* name;
        int trump;
        const char* hand;  // the ten dealt cards
        const char* kitty;
        const char* discards;
    };
    // The Napoleon holds thirteen cards at this point, his ten plus the kitty. The expected
    // discards follow the order the case names describe. In the case with fewer than three side
    // cards, C2 is the only side card (SA is kept as the Mighty), so the two lowest trumps H2 and
    // H3 complete the three.
    const Case cases[] = {
        {"the lowest cards of the side suits", kHeart, "C3 C4 C5 H2 H3 D9 DK SA Jo S4", "CQ C9 D10", "C3 C4 C5"},
        {"no trump, no 2, no Joker, no Mighty, no left bower", kHeart, "C2 D2 DJ H3 H4 H5 H6 SA Jo S2",
         "S3 H7 H8", "S3 C2 D2"},
        {"under no trump only the 2s, the Joker and the Mighty stay", kNoTrump, "C2 C3 D2 DJ SA Jo S2 H2 HK HA",
         "C4 CQ CK", "C3 C4 CQ"},
        {"fewer than three: the lowest side card, then the lowest trumps", kHeart,
         "H2 H3 H4 H5 H6 H7 H8 H9 HJ HK", "HA SA C2", "C2 H2 H3"},
        {"never the Joker, the Mighty or a bower while another card remains", kHeart,
         "Jo SA HJ DJ H2 H3 H4 H5 H6 H7", "H8 H9 C2", "C2 H2 H3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto order = dealOrder({{4, c.hand}}, c.kitty);
        TableGame n = dealtTable(0, order);
        bidOnly(n, 4, bidValue(13, c.trump == kNoTrump ? 4 : c.trump));
        ASSERT_TRUE(FukukanKettei(n, kMighty));
        const auto three = ArrayComFusefuda(n);
        std::string shown;
        // Joins the card names with single spaces so they can be compared with the case text.
        for (int16_t d : three) shown += (shown.empty() ? "" : " ") + cardName(d);
        EXPECT_EQ(shown, c.discards);
        ASSERT_TRUE(acceptsDiscards(n, 4, three));
        arrayFusefudaHyoji(n, three);
        int held = 0;
        // Counts the filled slots: thirteen cards less the three discards leaves ten.
        for (int16_t x : n.g.intTefuda[4]) held += x != kEmpty;
        EXPECT_EQ(held, 10) << "his ten and the kitty, less the three";
        for (int16_t d : three) EXPECT_FALSE(holds(n.g, 4, d));
    }
}

TEST(NetDiscards, OnlyTheNapoleonsThreeDifferentCardsAreTaken) {
    const auto order = dealOrder({{1, "C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ"}}, "CQ CK CA");
    TableGame n = dealtTable(0, order);
    bidOnly(n, 1, bidValue(12, kClub));
    // C2 and C4 come from his dealt hand and CQ from the kitty; all three are clubs he holds once
    // the kitty is his.
    const std::array<int16_t, 3> fine{card("C2"), card("CQ"), card("C4")};
    EXPECT_FALSE(acceptsDiscards(n, 1, fine)) << "before the adjutant card";
    ASSERT_TRUE(FukukanKettei(n, kMighty));
    EXPECT_FALSE(acceptsDiscards(n, 2, fine)) << "not the Napoleon";
    // Refused in turn: a repeated card, a card he does not hold, and an empty slot.
    EXPECT_FALSE(acceptsDiscards(n, 1, {card("C2"), card("C2"), card("C4")}));
    EXPECT_FALSE(acceptsDiscards(n, 1, {card("C2"), card("D2"), card("C4")})) << "not his card";
    EXPECT_FALSE(acceptsDiscards(n, 1, {card("C2"), kEmpty, card("C4")}));
    EXPECT_TRUE(acceptsDiscards(n, 1, fine));
    arrayFusefudaHyoji(n, fine);
    EXPECT_EQ(n.strJokyo, NetStatus::Turn);
    EXPECT_EQ(n.g.intJunban, 1) << "the Napoleon leads";
    EXPECT_TRUE(holds(n.g, 1, card("CK")));
    EXPECT_FALSE(holds(n.g, 1, card("CQ")));
    // CQ sits second among the discards and is shown face up in kitty spot 1. C2, in spot 0, shows
    // its back.
    EXPECT_EQ(n.g.view.kitty[1], card("CQ")) << "a face card face up";
    EXPECT_EQ(n.g.view.kitty[0], kCardBack);
    EXPECT_FALSE(acceptsDiscards(n, 1, fine)) << "a second copy";
}

TEST(NetCards, TheGateKeepsEachSeatToOneCardATrick) {
    TableGame n = dealtTable(0, dealOrder({{0, "C3 C10 H2 HA D5 D6 D7 D8 D9 S2"},
                                         {1, "Jo C2 C4 CA H3 H4 D2 S3 S4 S5"}},
                                        "CQ C9 D10"));
    // The Napoleon is seat 0 and discards D5, D6 and the kitty's D10, keeping C9 and CQ from the
    // kitty.
    toFirstTrick(n, 0, bidValue(13, kHeart), "SA", "D5 D6 D10");
    struct Case {
        const char* name;
        int trick;
        int seat;
        const char* card;
    };
    const Case refused[] = {
        {"another trick", 1, 0, "C3"}, {"not its turn", 0, 1, "C2"}, {"not in its hand", 0, 0, "C4"},
        {"a discarded card", 0, 0, "D5"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(recordCard(n, c.trick, c.seat, card(c.card)));
    }
    EXPECT_FALSE(recordCard(n, 0, 0, 56)) << "no suit beyond the four";
    EXPECT_FALSE(recordCard(n, 0, 0, 53)) << "he holds no Joker";
    // C9 was in the kitty, yet it counts as his after the discards.
    ASSERT_TRUE(recordCard(n, 0, 0, card("C9"))) << "a kitty card";
    EXPECT_FALSE(recordCard(n, 0, 0, card("C3"))) << "a second card in the same trick";
    arrayBafudaHyoji(n, 0, 0, card("C9"));
    // Seat 1 holds C2, C4 and CA, so after a club lead a heart is refused, while the Joker and a
    // club are both allowed.
    EXPECT_FALSE(recordCard(n, 0, 1, card("H3"))) << "clubs must be followed";
    EXPECT_TRUE(acceptsCard(n, 0, 1, tarvello::kJoker));
    EXPECT_TRUE(acceptsCard(n, 0, 1, card("C2")));
}

TEST(NetWholeGames, FiveMachinesKeepTheSameGame) {
    struct Case {
        const char* name;
        std::array<bool, 5> people;
        int rule2;
        int rule14;
    };
    // Seat 0 is always false because the host's own seat is played by the computer. The cases mix
    // human seats with both rule settings.
    const Case cases[] = {
        {"all computers", {false, false, false, false, false}, 0, 0},
        {"one person", {false, false, true, false, false}, 1, 0},
        {"two people", {false, true, false, false, true}, 0, 1},
        {"four people", {false, true, true, true, true}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed and time text make each case replay the same games.
        Lockstep table(c.people, 1234, "08:15:30", c.rule2, c.rule14);
        int napoleons[5] = {};
        for (int game = 0; game < 12; ++game) {
            SCOPED_TRACE(game);
            ASSERT_TRUE(table.playGame());
            table.expectSameRecord();
            const TableGame& h = table.host();
            // Every card once, fifty in the tricks and three discarded, and
            // all twenty face cards counted.
            std::set<int> seen;
            // Rows 0 to 9 hold the ten tricks, five cards each, and row 12 holds the three
            // discards. Together that is 53 cards, each once.
            for (int t = 0; t < 10; ++t)
                for (int s = 0; s < 5; ++s) seen.insert(h.intMaeFu[t][s]);
            for (int k = 0; k < 3; ++k) seen.insert(h.intMaeFu[12][k]);
            EXPECT_EQ(seen.size(), 53u);
            int faceCards = 0;
            for (int16_t y : h.intMaeYakufuda) faceCards += y;
            EXPECT_EQ(faceCards, 20);
            // Row 13 holds the contract: column 2 is the Napoleon's seat, column 1 is the bid
            // number (at least 11 here), and column 0 is the trump, which must not be no trump
            // while rule14 is 1.
            const int napoleon = h.intMaeFu[13][2];
            ASSERT_GE(napoleon, 0);
            ASSERT_LE(napoleon, 4);
            ++napoleons[napoleon];
            EXPECT_GE(h.intMaeFu[13][1], 11);
            if (c.rule14 == 1) {
                EXPECT_NE(h.intMaeFu[13][0], kNoTrump);
            }
        }
        // Twelve games with at least sixty bids means at least five bids a game on average.
        EXPECT_GE(table.bidsSeen, 12 * 5);
        EXPECT_GT(*std::max_element(napoleons, napoleons + 5), 0);
    }
}
