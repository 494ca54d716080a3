/*
 * Tests the bidding stage of the network table on bare TableGame values from the fixture, with no
 * windows or sockets. The bid dialog is opened on a table with a given highest bid and checked for
 * its minimums, enabled suits and arrow wrap. The computer's limit is derived from evaluation
 * points by cpuSengenMax, and intCPUSengen and computerBid pick a bid against that limit. applyBid
 * moves the turn, writes the labels and history and refuses illegal bids; NapoleonKettei,
 * WhatDoServer and WhatDoClient then decide what follows. Bid values order count first, then suit:
 * the case comments give 13 hearts as 17, 14 no trump as 24 and 15 hearts as 27.
 */
#include "tests/net/net_fixture.h"

using namespace tarvello;
using namespace tarvello::net_testing;

namespace {

// The rule is set before openTable so that it is already in place when the table opens; in the
// cases below, 1 forbids no trump. Status and highest bid are then forced to Bidding and
// `highest`.
TableGame biddingAt(int highest, int rule14 = 0) {
    TableGame n;
    n.g.intRule[rule::kNoTrumpBid] = static_cast<int16_t>(rule14);
    openTable(n, 0);
    n.strJokyo = NetStatus::Bidding;
    n.intSaikoSengen = static_cast<int16_t>(highest);
    return n;
}

}  // namespace

TEST(NetBidDialog, MinimumsAndTheTwentyOneCutOff) {
    struct Case {
        const char* name;
        int highest;
        int rule14;
        std::array<int, 5> least;
        std::array<bool, 5> enabled;
    };
    // Higher suits beat equal counts. After 13 hearts, clubs, diamonds and hearts need 14 but
    // spades and no trump may stay at 13. Nothing goes past 20, so after 20 spades only no trump
    // can still bid 20, and with no trump forbidden every suit is off.
    const Case cases[] = {
        {"first bid", kNoBidYet, 0, {11, 11, 11, 11, 11}, {true, true, true, true, true}},
        {"after 13 hearts", bidValue(13, 2), 0, {14, 14, 14, 13, 13}, {true, true, true, true, true}},
        {"after 13 no trump", bidValue(13, 4), 0, {14, 14, 14, 14, 14}, {true, true, true, true, true}},
        {"after 20 spades", bidValue(20, 3), 0, {21, 21, 21, 21, 20}, {false, false, false, false, true}},
        {"after 20 clubs", bidValue(20, 0), 0, {21, 20, 20, 20, 20}, {false, true, true, true, true}},
        {"no trump forbidden", kNoBidYet, 1, {11, 11, 11, 11, 11}, {true, true, true, true, false}},
        {"after 20 spades, no trump forbidden", bidValue(20, 3), 1, {21, 21, 21, 21, 20}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BidDialog d = openBidDialog(biddingAt(c.highest, c.rule14));
        for (int suit = 0; suit < 5; ++suit) {
            EXPECT_EQ(d.intSaiteiMaisu[suit], c.least[suit]) << suit;
            EXPECT_EQ(d.count[suit], c.least[suit]) << suit;
            EXPECT_EQ(d.enabled[suit], c.enabled[suit]) << suit;
            // choose returns the minimum bid for an enabled suit and -1 for a disabled one;
            // d.count starts at the minimum, so it matches intSaiteiMaisu on opening.
            EXPECT_EQ(d.choose(suit), c.enabled[suit] ? bidValue(c.least[suit], suit) : -1) << suit;
        }
    }
}

TEST(NetBidDialog, ArrowsWrapBetweenTheMinimumAndTwenty) {
    BidDialog d = openBidDialog(biddingAt(bidValue(13, 2)));  // hearts start at 14
    d.down(2);
    EXPECT_EQ(d.count[2], 20) << "▼ at the minimum goes round to 20";
    d.up(2);
    EXPECT_EQ(d.count[2], 14) << "▲ at 20 goes back to the minimum";
    d.up(2);
    d.up(2);
    EXPECT_EQ(d.count[2], 16);
    d.down(2);
    EXPECT_EQ(d.count[2], 15);
    EXPECT_EQ(d.choose(2), bidValue(15, 2));

    // After 20 spades clubs start at 21, beyond the arrows' range; up then down must leave that
    // box as it was.
    BidDialog cut = openBidDialog(biddingAt(bidValue(20, 3)));
    cut.up(0);
    cut.down(0);
    EXPECT_EQ(cut.count[0], 21) << "a suit that cannot be bid keeps its box";
}

TEST(NetBidDialog, TheSuitFormOffersTheFourSuitsOnly) {
    const BidDialog d = openSuitDialog();
    EXPECT_TRUE(d.suitOnly);
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(d.choose(suit), suit);
    // Suit 4, no trump, is not offered by the suit form.
    EXPECT_EQ(d.choose(4), -1);
}

TEST(NetCpuBid, FewestCardsOfItsSuitThatStillBeatTheHighest) {
    struct Case {
        int limit;
        int current;
        int bid;
    };
    // The computer bids the fewest cards of its limit's suit that beat the current bid. It passes
    // against its own limit, opens with 11 when nobody has bid, and with a limit of 0 it only
    // passes.
    const Case cases[] = {
        {bidValue(15, 2), bidValue(13, 2), bidValue(14, 2)},  // 27 against 17 bids 22
        {bidValue(15, 2), bidValue(14, 4), bidValue(15, 2)},  // against 24 bids 27
        {bidValue(15, 2), bidValue(15, 2), kPass},            // against its own limit passes
        {bidValue(15, 2), kNoBidYet, bidValue(11, 2)},        // opens with 11
        {bidValue(12, 4), kNoBidYet, bidValue(11, 4)},
        {bidValue(20, 4), bidValue(20, 3), bidValue(20, 4)},
        {0, kNoBidYet, kPass},                                // never bids
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " against " << c.current);
        TableGame n = biddingAt(c.current);
        n.intCpuSengenMax[2] = static_cast<int16_t>(c.limit);
        EXPECT_EQ(intCPUSengen(n, 2, c.current), c.bid);
    }
}

TEST(NetCpuBid, LimitsFromTheEvaluationPoints) {
    struct Case {
        const char* name;
        std::array<int16_t, 5> points;  // club, diamond, heart, spade, no trump
        bool noTrump;
        int limit;
    };
    // Below 300 points there is no limit, and 300 gives 12 in the suit (value 13 for spades). The
    // count steps up at 550 and 780 and is capped at 20 from 800 on. Among equal points the first
    // suit wins, and no trump points count only when noTrump is true.
    const Case cases[] = {
        {"299 never bids", {299, 0, 0, 0, 0}, true, 0},
        {"300 in spades: 12 spades", {0, 0, 0, 300, 0}, false, 13},
        {"the first of equal suits", {350, 350, 350, 350, 0}, true, bidValue(13, 0)},
        {"a later suit only when strictly higher", {400, 401, 0, 0, 0}, true, bidValue(14, 1)},
        {"no trump when allowed", {500, 0, 0, 0, 600}, true, bidValue(17, 4)},
        {"no trump forbidden", {500, 0, 0, 0, 600}, false, bidValue(15, 0)},
        {"549", {0, 549, 0, 0, 0}, true, bidValue(15, 1)},
        {"550", {0, 550, 0, 0, 0}, true, bidValue(16, 1)},
        {"779", {0, 0, 779, 0, 0}, true, bidValue(18, 2)},
        {"780", {0, 0, 780, 0, 0}, true, bidValue(19, 2)},
        {"800 and more", {0, 0, 0, 1200, 0}, true, bidValue(20, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sixth slot is zero-filled because cpuSengenMax reads a six-entry points array.
        int16_t points[6] = {c.points[0], c.points[1], c.points[2], c.points[3], c.points[4], 0};
        EXPECT_EQ(cpuSengenMax(points, c.noTrump), c.limit);
    }
}

TEST(NetBidding, OnlySeatThreeBidsAndTheTurnComesBackToIt) {
    TableGame n = dealtTable(1, dealOrder({}));
    // The turn starts at seat 0: three passes, seat 3 bids 13 hearts, then the four others pass.
    // That is eight entries, and the turn comes back round to seat 3.
    const int bids[] = {kPass, kPass, kPass, bidValue(13, 2), kPass, kPass, kPass, kPass};
    for (int v : bids) {
        EXPECT_FALSE(biddingOver(n));
        ASSERT_TRUE(applyBid(n, n.g.intJunban, v));
    }
    EXPECT_EQ(n.g.intJunban, 3);
    EXPECT_TRUE(biddingOver(n));
    // The client side asks for the Napoleon to be decided only once biddingOver holds.
    EXPECT_EQ(WhatDoClient(n).kind, ClientStep::Kind::DecideNapoleon);
    ASSERT_TRUE(NapoleonKettei(n));
    EXPECT_EQ(n.g.intNapoleon, 3);
    EXPECT_EQ(n.g.intSengenSuit, kHeart);
    EXPECT_EQ(n.g.intSengenMaisu, 13);
    EXPECT_EQ(n.strJokyo, NetStatus::NamingAdjutant);
    EXPECT_EQ(n.g.view.seat[3].role, "ナ");
    EXPECT_TRUE(n.g.view.seat[3].roleCyan);
    EXPECT_EQ(n.g.view.bidCount, "13枚");
    for (int seat : {0, 1, 2, 4}) EXPECT_EQ(n.g.view.seat[seat].role, "？");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(n.intSengenRireki[i][0], bids[i]);
    EXPECT_EQ(n.intRirekiCount, 8);
}

TEST(NetBidding, LabelsCommentAndTheBidRebuiltFromThem) {
    TableGame n = dealtTable(0, dealOrder({}));
    ASSERT_TRUE(applyBid(n, 0, bidValue(14, 2)));
    // A bid shows the suit's first letter and the count; a pass shows an empty role and "-".
    // bidFromLabels reads the value back from those labels alone.
    EXPECT_EQ(n.g.view.seat[0].role, "ハ");
    EXPECT_EQ(n.g.view.seat[0].count, "14");
    EXPECT_EQ(n.g.view.centreMessage, "ハートで14枚");
    EXPECT_EQ(bidFromLabels(n, 0), bidValue(14, 2));
    ASSERT_TRUE(applyBid(n, 1, kPass));
    EXPECT_EQ(n.g.view.seat[1].role, "");
    EXPECT_EQ(n.g.view.seat[1].count, "-");
    EXPECT_EQ(n.g.view.centreMessage, "パス");
    EXPECT_EQ(bidFromLabels(n, 1), kPass);
    ASSERT_TRUE(applyBid(n, 2, bidValue(14, 4)));
    EXPECT_EQ(n.g.view.centreMessage, "ノートランプで14枚");
    EXPECT_EQ(bidFromLabels(n, 2), bidValue(14, 4));
    // The no trump 14 beats the 14 hearts, so seat 2 becomes the highest bidder.
    EXPECT_EQ(n.intSaikoSengen, bidValue(14, 4));
    EXPECT_EQ(n.intSengensya, 2);
}

TEST(NetBidding, BidsASeatMayNotMakeAreIgnored) {
    TableGame n = dealtTable(0, dealOrder({}));
    ASSERT_TRUE(applyBid(n, 0, bidValue(13, 2)));
    struct Case {
        const char* name;
        int seat;
        int v;
    };
    const Case refused[] = {
        {"not its turn", 2, bidValue(14, 0)},
        {"not above the highest", 1, bidValue(13, 2)},
        {"below the highest", 1, bidValue(13, 0)},
        {"past 20 no trump", 1, kHighestBid + 1},
        {"a negative value", 1, -5},
    };
    // After seat 0's bid the turn is at seat 1. Each refused bid must leave the turn and the
    // history count of 1 untouched.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(applyBid(n, c.seat, c.v));
        EXPECT_EQ(n.g.intJunban, 1);
        EXPECT_EQ(n.intRirekiCount, 1);
    }
    TableGame forbidden = dealtTable(0, dealOrder({}));
    forbidden.g.intRule[rule::kNoTrumpBid] = 1;
    EXPECT_FALSE(applyBid(forbidden, 0, bidValue(12, 4))) << "no trump forbidden by the rules";
    EXPECT_TRUE(applyBid(forbidden, 0, bidValue(12, 3)));
}

TEST(NetBidding, AComputerAtTheHostSeatEndsARoundOfPasses) {
    TableGame n = dealtTable(0, dealOrder({}));
    // With every computer limit at 0 and at most 250 points in any suit, no seat would bid on its
    // own limit.
    for (auto& limit : n.intCpuSengenMax) limit = 0;
    const int16_t points[6] = {100, 90, 250, 250, 120, 0};  // hearts is its best suit
    std::copy(std::begin(points), std::end(points), n.g.intCpuParam[0]);
    EXPECT_EQ(computerBid(n, 0), kPass) << "the first round is the others' to open";
    // After a whole round of passes the turn is back at seat 0. Only the host's seat must then
    // open, at the minimum 11 in its best suit; other seats still pass.
    for (int seat = 0; seat < 5; ++seat) ASSERT_TRUE(applyBid(n, seat, computerBid(n, seat)));
    EXPECT_EQ(n.g.intJunban, 0);
    EXPECT_EQ(computerBid(n, 0), bidValue(11, 2));
    EXPECT_EQ(computerBid(n, 3), kPass) << "only the host's seat";
}

TEST(NetBidding, HostAndClientStepsFollowTheTurn) {
    TableGame host = dealtTable(0, dealOrder({}));
    // Seats 0 and 2 are people and the rest are computers. The host acts itself for seat 0, drives
    // the computer at seat 1, and only waits while seat 2's person bids on another machine.
    const std::array<bool, 5> people{true, false, true, false, false};
    EXPECT_EQ(WhatDoServer(host, people).kind, HostStep::Kind::Local);
    ASSERT_TRUE(applyBid(host, 0, bidValue(12, 1)));
    HostStep next = WhatDoServer(host, people);
    EXPECT_EQ(next.kind, HostStep::Kind::Computer);
    EXPECT_EQ(next.action, SeatAction::Bid);
    EXPECT_EQ(next.seat, 1);
    ASSERT_TRUE(applyBid(host, 1, kPass));
    EXPECT_EQ(WhatDoServer(host, people).kind, HostStep::Kind::Nothing) << "seat 2's person bids from afar";

    // On a client at seat 2 there is nothing to do until the turn reaches its own seat.
    TableGame client = dealtTable(2, dealOrder({}));
    ASSERT_TRUE(applyBid(client, 0, bidValue(12, 1)));
    EXPECT_EQ(WhatDoClient(client).kind, ClientStep::Kind::Nothing);
    ASSERT_TRUE(applyBid(client, 1, kPass));
    EXPECT_EQ(WhatDoClient(client).kind, ClientStep::Kind::Local);
    EXPECT_EQ(WhatDoClient(client).action, SeatAction::Bid);
}
