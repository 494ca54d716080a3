/*
 * Drives trick resolution, hand clicks, roles, end-of-game texts and face-card counting on a
 * TableGame built with the net test fixture. resolve writes one trick straight into the table's
 * fields and calls arrayTurnSyohai. heartsTable deals a fixed hand to each seat, bids 13 in suit 2
 * for seat 0 and reaches the first trick, and most later tests start from it with a chosen local
 * seat. play, recordCard and arrayBafudaHyoji then move the table through the cards, and the tests
 * read both the game fields and the view that the local machine shows.
 */
#include "tests/net/net_fixture.h"

using namespace tarvello;
using namespace tarvello::net_testing;

namespace {

// Five cards on the table from seat 0 up, led by `leader`, resolved.
struct TrickCase {
    const char* name;
    int trump;
    // Zero-based trick index: the same-two cases show that index 0 is treated as the first trick,
    // where same-two does not win.
    int trick;
    const char* cards;  // seats 0..4
    // Seat whose card in `cards` leads the trick.
    int leader;
    int calledSuit;  // a led Joker's suit
    // Stored in the よろめき返し rule slot; with 1 the diamond Q no longer retakes, so the heart Q's
    // seat wins instead of seat 3.
    int rule1;
    // Expected winning seat, as returned in TrickResult::winner.
    int winner;
    // Expected decision text, compared with TrickResult::comment.
    const char* comment;
};

// Builds a TrickDecision table without any deal: the three kitty cards are fixed to C4 C5 C6 and
// the five table cards are written directly. arrayTurnSyohai then decides the trick from trump,
// trick index, lead suit and rule.
TrickResult resolve(const TrickCase& c) {
    TableGame n;
    openTable(n, 0);
    n.strJokyo = NetStatus::TrickDecision;
    n.g.intSengenSuit = static_cast<int16_t>(c.trump);
    n.g.intTurn = static_cast<int16_t>(c.trick);
    n.g.intRule[rule::kYoromekiGaeshi] = static_cast<int16_t>(c.rule1);
    n.intFusefuda[0] = card("C4");
    n.intFusefuda[1] = card("C5");
    n.intFusefuda[2] = card("C6");
    const auto five = cards(c.cards);
    for (int seat = 0; seat < 5; ++seat) n.g.intBafuda[seat] = five.at(seat);
    n.g.intDaifudaPlayer = static_cast<int16_t>(c.leader);
    const Card led = five.at(c.leader);
    // The lead suit is the card code divided by 13 (code 27 gives suit 2), except that a led Joker
    // takes the case's called suit.
    n.g.intDaifudaSuit = static_cast<int16_t>(led == tarvello::kJoker ? c.calledSuit : led / 13);
    // Marks the trick as full, with all five cards down.
    n.g.intBafudaMaisu = 5;
    return arrayTurnSyohai(n);
}

}  // namespace

// In the Mighty case seat 0 leads the Joker calling suit 2 and seat 1's SA still wins, so the
// Mighty outranks even a led Joker.
TEST(NetTrick, StrengthsOfTheTable) {
    const TrickCase cases[] = {
        {"highest of the lead suit", kSpade, 3, "H5 HA HK H9 D5", 0, 0, 0, 1, "台札スート最高位"},
        {"same-two wins after the first trick", kClub, 3, "H2 HA HK H9 H5", 1, 0, 0, 0, "台札スートセイム２"},
        {"no same-two in the first trick", kClub, 0, "H2 HA HK H9 H5", 1, 0, 0, 1, "台札スート最高位"},
        {"trump 2 under same-two with trumps led", kHeart, 4, "H2 HA HK H9 H5", 1, 0, 0, 0, "切り札のセイム２"},
        {"the right bower beats the trump same-two", kHeart, 4, "H2 HA HJ H9 H5", 1, 0, 0, 2, "正ジャック"},
        {"first trick of trumps: the right bower", kHeart, 0, "H2 HA HJ H9 H5", 1, 0, 0, 2, "正ジャック"},
        {"a Joker breaks same-two", kClub, 3, "H2 HA Jo H9 H5", 1, 0, 0, 2, "ジョーカー"},
        {"a trump takes the lead suit", kDiamond, 5, "S9 S8 D2 SK S3", 0, 0, 0, 2, "切り札の最高位"},
        {"left bower over trumps", kSpade, 5, "S9 CJ S10 SK S3", 0, 0, 0, 1, "裏ジャック"},
        {"Mighty over the Joker", kHeart, 5, "Jo SA H3 H4 H5", 0, 2, 0, 1, "マイティ"},
        {"the heart Q captures the Mighty", kClub, 5, "S5 SA HQ S9 S4", 0, 0, 0, 2, "よろめき"},
        {"the diamond Q takes her back", kClub, 5, "S5 SA HQ DQ S4", 0, 0, 0, 3, "よろめき返し"},
        {"よろめき返し off", kClub, 5, "S5 SA HQ DQ S4", 0, 0, 1, 2, "よろめき"},
        {"a led Joker calling hearts", kSpade, 5, "H3 H4 Jo HA H5", 2, 2, 0, 2, "ジョーカー"},
        {"no trump: lead suit, Mighty, Joker only", kNoTrump, 5, "DA D2 CJ HJ DK", 0, 0, 0, 0, "台札スート最高位"},
    };
    for (const TrickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE tags any failure below with the case name.
        const TrickResult r = resolve(c);
        EXPECT_EQ(r.winner, c.winner);
        EXPECT_EQ(r.comment, c.comment);
    }
}

// Codes 52 to 56 are the Joker and its led forms. Before BuildCardPower, code 52 rates 0 and 53 to
// 56 rate 31. After powers are built from a trump and a lead suit, all five codes rate 31.
TEST(NetTrick, TheLedJokerCodesAllRateAsTheJoker) {
    TableGame n;
    openTable(n, 0);
    for (int code = 52; code <= 56; ++code) EXPECT_EQ(netCardPower(n, code), code == 52 ? 0 : 31) << code;
    n.g.intSengenSuit = kHeart;
    n.g.intDaifudaSuit = kClub;
    BuildCardPower(n.g);
    for (int code = 52; code <= 56; ++code) EXPECT_EQ(netCardPower(n, code), 31) << code;
}

namespace {

// Seat 0 the Napoleon in hearts (13), naming `adjutant` (the Mighty, held
// by seat 2, unless said otherwise) and discarding D5 D6 D10; the first
// trick to lead.
TableGame heartsTable(int local, std::string_view adjutant = "SA") {
    // The kitty is CQ C9 D10. Seat 0 later discards D5 D6 D10, so the face card D10 sits among the
    // discards that go to the first trick's winner.
    TableGame n = dealtTable(local, dealOrder({{0, "C3 C10 H2 HA D5 D6 D7 D8 D9 S2"},
                                             {1, "Jo C2 C4 CA H3 H4 D2 S3 S4 S5"},
                                             {2, "SA C5 C6 H5 H6 D3 D4 S6 S7 S8"},
                                             {3, "HQ DQ C7 C8 H7 H8 DA S9 S10 SJ"},
                                             {4, "CJ CK HJ HK H9 H10 DJ DK SQ SK"}},
                                            "CQ C9 D10"));
    // Seat 0 bids 13 with suit 2, names `adjutant` and discards the three cards, leaving the table
    // at its first lead.
    toFirstTrick(n, 0, bidValue(13, 2), adjutant, "D5 D6 D10");
    return n;
}

}  // namespace

// With the click lock set, the first click only clears it. The second click plays the card and
// sets the lock again until the host's card is shown.
TEST(NetHandClick, TheClickLockTakesASecondClickToAct) {
    TableGame n = heartsTable(0);
    ASSERT_EQ(n.strJokyo, NetStatus::Turn);
    ASSERT_EQ(n.g.intJunban, 0);
    const int slot = 12;  // the spade 2, his highest code
    n.bClickLock = true;
    EXPECT_EQ(handClick(n, slot).kind, HandClick::Kind::LockReleased);
    EXPECT_FALSE(n.bClickLock);
    const HandClick c = handClick(n, slot);
    ASSERT_EQ(c.kind, HandClick::Kind::Play);
    EXPECT_EQ(cardName(c.card), cardName(n.g.intSortTefuda[0][slot]));
    EXPECT_TRUE(n.bClickLock);

    // The host records its card and broadcasts it: clicks meanwhile release
    // the lock, and the next one finds the card already down.
    ASSERT_TRUE(recordCard(n, 0, 0, c.card));
    EXPECT_EQ(handClick(n, 3).kind, HandClick::Kind::LockReleased);
    EXPECT_EQ(handClick(n, 3).kind, HandClick::Kind::Refused);
    // Showing the card clears the lock and passes the turn to seat 1, so a click from seat 0 is
    // then ignored.
    arrayBafudaHyoji(n, 0, 0, c.card);
    EXPECT_FALSE(n.bClickLock);
    EXPECT_EQ(n.g.intJunban, 1);
    EXPECT_EQ(handClick(n, 3).kind, HandClick::Kind::Ignored) << "not the host's turn";
}

// Seat 1 is local. Seat 0's C3 lead requests the Joker under the default rule, so seat 1's club
// and heart are refused and only the Joker plays.
TEST(NetHandClick, FollowSuitAndTheJokerRequest) {
    TableGame n = heartsTable(1);
    play(n, "C3");  // seat 0 leads the club 3: the Joker is requested
    ASSERT_EQ(n.g.intJunban, 1);
    // Finds a card's slot among seat 1's 13 sorted slots, or returns -1 when seat 1 does not hold
    // it.
    const auto slotOf = [&n](std::string_view c) {
        for (int slot = 0; slot < 13; ++slot)
            if (n.g.intSortTefuda[1][slot] == card(c)) return slot;
        return -1;
    };
    EXPECT_EQ(handClick(n, slotOf("C2")).kind, HandClick::Kind::Refused);
    EXPECT_EQ(handClick(n, slotOf("H3")).kind, HandClick::Kind::Refused);
    EXPECT_FALSE(acceptsCard(n, 0, 1, card("C4")));
    const HandClick joker = handClick(n, slotOf("Jo"));
    EXPECT_EQ(joker.kind, HandClick::Kind::Play);
    EXPECT_EQ(joker.card, tarvello::kJoker);

    // With "Jo請求" on the spade 3 the club 3 is an ordinary lead: clubs
    // must be followed, the Joker may be played at any time.
    TableGame spade = heartsTable(1);
    // The same lead with kJokerRequest set to 1, where the club 3 no longer makes a request.
    spade.g.intRule[rule::kJokerRequest] = 1;
    play(spade, "C3");
    EXPECT_TRUE(acceptsCard(spade, 0, 1, card("C4")));
    EXPECT_TRUE(acceptsCard(spade, 0, 1, tarvello::kJoker));
    EXPECT_FALSE(acceptsCard(spade, 0, 1, card("H3")));
}

TEST(NetHandClick, JokerLeadByTheLocalPlayer) {
    // Seat 1 holds the Joker and leads: the suit form decides what it calls.
    TableGame n = dealtTable(1, dealOrder({{1, "Jo C2 C4 CA H3 H4 D2 S3 S4 S5"}}));
    // Seat 1 bids 12 with suit 0 and names SA, which moves the table to Discarding with seat 1 as
    // the local Napoleon.
    bidOnly(n, 1, bidValue(12, 0));
    ASSERT_TRUE(FukukanKettei(n, card("SA")));
    ASSERT_EQ(n.strJokyo, NetStatus::Discarding);
    // The local Napoleon picks three discards, cancels one and picks again.
    EXPECT_EQ(handClick(n, 0).kind, HandClick::Kind::DiscardPicked);
    EXPECT_TRUE(n.cancelVisible);
    EXPECT_EQ(handClick(n, 0).kind, HandClick::Kind::Ignored) << "a picked slot cannot be picked again";
    EXPECT_EQ(handClick(n, 1).kind, HandClick::Kind::DiscardPicked);
    EXPECT_TRUE(cancelDiscard(n));
    EXPECT_EQ(n.intFuseCount, 1);
    EXPECT_NE(n.g.view.hand[1], kPicBlank) << "the card is back in its slot";
    EXPECT_EQ(handClick(n, 2).kind, HandClick::Kind::DiscardPicked);
    // Slots 0, 1 and 2 were picked and the cancel returned slot 1, so the card in slot 0 is the
    // first entry in the finished discards.
    const int16_t first = n.g.intSortTefuda[1][0];
    const HandClick done = handClick(n, 3);
    ASSERT_EQ(done.kind, HandClick::Kind::DiscardsDone);
    EXPECT_EQ(done.discards[0], first);
    EXPECT_EQ(n.strJokyo, NetStatus::Turn);
    EXPECT_FALSE(n.cancelVisible);
    int held = 0;
    // The sorted hand has 13 slots; after three discards ten still hold a card and the rest are
    // kEmpty.
    for (int16_t c : n.g.intSortTefuda[1]) held += c != kEmpty;
    EXPECT_EQ(held, 10) << "the discards left the hand at the third pick";
    for (int16_t c : done.discards) EXPECT_FALSE(holds(n.g, 1, c));

    const int jokerSlot = 12;  // the Joker sorts last
    ASSERT_EQ(n.g.intSortTefuda[1][jokerSlot], tarvello::kJoker);
    // Clicking the Joker on a lead asks for a suit instead of playing it. jokerSuitPicked turns
    // the choice into the led-Joker code, 54 for suit 2.
    const HandClick ask = handClick(n, jokerSlot);
    ASSERT_EQ(ask.kind, HandClick::Kind::AskSuit);
    EXPECT_EQ(n.strJokyo, NetStatus::PickingSuit);
    const HandClick go = jokerSuitPicked(n, kHeart);
    ASSERT_EQ(go.kind, HandClick::Kind::Play);
    EXPECT_EQ(go.card, 54);
    EXPECT_EQ(n.strJokyo, NetStatus::Turn);
    ASSERT_TRUE(recordCard(n, 0, 1, go.card));
    // Once shown, the table slot holds the plain Joker, while the called suit becomes both the
    // lead suit and the lead-suit mark.
    arrayBafudaHyoji(n, 0, 1, go.card);
    EXPECT_EQ(n.g.intDaifudaSuit, kHeart);
    EXPECT_EQ(n.g.intBafuda[1], tarvello::kJoker);
    EXPECT_EQ(n.g.view.leadSuitMark, kHeart);
    EXPECT_FALSE(acceptsCard(n, 0, 2, 53)) << "only a lead may carry the called suit";
}

// Seats 0 and 2 are marked cyan and their counts form the Napoleon side against a bid of 13 out of
// 20 face cards. 20 is a complete Napoleon win and 0 a complete allied win. 10 + 2 = 12 falls
// short of 13, while 10 + 3 meets it.
TEST(TableGameEnd, TheFourDecisionTexts) {
    struct Case {
        int napoleonSide;
        int adjutantSide;
        const char* comment;
    };
    const Case cases[] = {
        {12, 8, "ナポレオン軍完全勝利"},
        {0, 0, "連合軍完全勝利"},
        {10, 2, "連合軍勝利"},   // 12 against a bid of 13
        {10, 3, "ナポレオン軍勝利"},  // exactly the bid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        TableGame n;
        openTable(n, 0);
        n.strJokyo = NetStatus::GameDecision;
        n.g.intSengenMaisu = 13;
        n.g.view.seat[0].roleCyan = true;
        n.g.view.seat[2].roleCyan = true;
        setMaisu(n.g, 0, c.napoleonSide);
        setMaisu(n.g, 2, c.adjutantSide);
        setMaisu(n.g, 1, 20 - c.napoleonSide - c.adjutantSide);  // counted, never used
        // Each decision also writes its text to the centre message and returns the table to
        // Waiting.
        const GameResult r = arraySyohaiKettei(n);
        EXPECT_EQ(r.comment, c.comment);
        EXPECT_EQ(n.g.view.centreMessage, c.comment);
        EXPECT_EQ(n.strJokyo, NetStatus::Waiting);
    }
}

// Joins the shown role label of each seat with commas, seat 0 first, so that a whole row compares
// as one string.
std::string roleLabels(const TableGame& n) {
    std::string shown;
    for (int seat = 0; seat < 5; ++seat) shown += (seat ? "," : "") + n.g.view.seat[seat].role;
    return shown;
}

// Seat 2 holds the named Mighty, so its machine is the only one that shows every role before the
// reveal.
TEST(NetRoles, LabelsBeforeAndAfterTheReveal) {
    // The Napoleon (seat 0) names the Mighty, which seat 2 holds: each
    // machine shows what its player knows.
    const std::pair<int, const char*> before[] = {
        {0, "ナ,？,？,？,？"},
        {1, "ナ,連,？,？,？"},
        {2, "ナ,連,副,連,連"},
    };
    for (const auto& [local, labels] : before) {
        SCOPED_TRACE(local);
        const TableGame n = heartsTable(local);
        EXPECT_EQ(roleLabels(n), labels);
        EXPECT_EQ(n.g.intYakusyoku[0], kNapoleonRole);
        EXPECT_EQ(n.g.intYakusyoku[2], kAdjutant);
        EXPECT_EQ(n.g.intYakusyoku[1], kAllied);
        EXPECT_EQ(n.g.view.adjutant, "マイティ");
        EXPECT_EQ(n.g.view.centreMessage, "副官はマイティ");
    }

    // Once the card is played every machine shows the same: "連" everywhere,
    // the Napoleon "ナ" and the adjutant "副", both cyan.
    for (int local = 0; local < 5; ++local) {
        SCOPED_TRACE(local);
        TableGame n = heartsTable(local);
        // Seat 0's S2 and seat 1's S3 reveal nothing; seat 2's SA does.
        EXPECT_FALSE(play(n, "S2 S3").revealed);
        EXPECT_TRUE(play(n, "SA").revealed);
        EXPECT_EQ(n.g.view.centreMessage, "副官発覚！");
        EXPECT_EQ(roleLabels(n), "ナ,連,副,連,連");
        EXPECT_TRUE(n.g.view.seat[0].roleCyan);
        EXPECT_TRUE(n.g.view.seat[2].roleCyan);
        EXPECT_FALSE(n.g.view.seat[1].roleCyan);
    }
}

TEST(NetRoles, ANapoleonWhoPlaysHisOwnCardPlaysAlone) {
    // He names his own heart A: nobody is the adjutant, and the table learns
    // it only when he plays it.
    TableGame n = heartsTable(3, "HA");
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(n.g.intYakusyoku[seat], seat == 0 ? kNapoleonRole : kAllied);
    // From seat 3 only its own role and the Napoleon are known. Once the card is played the
    // Napoleon shows 独 and every other seat shows 連.
    EXPECT_EQ(roleLabels(n), "ナ,？,？,連,？");
    EXPECT_TRUE(play(n, "HA").revealed);
    EXPECT_EQ(roleLabels(n), "独,連,連,連,連");
    EXPECT_TRUE(n.g.view.seat[0].roleCyan);
}

// The kitty view shows the discarded D10 face up, and intYakufuda[5] drops from 1 to 0 once the
// first trick is taken.
TEST(NetTrick, TheDiscardedFaceCardsGoToTheFirstTricksWinner) {
    TableGame n = heartsTable(1);
    EXPECT_EQ(n.g.view.kitty[2], card("D10")) << "a face card lies face up";
    EXPECT_EQ(n.g.view.kitty[0], kCardBack);
    EXPECT_EQ(n.g.intYakufuda[5], 1);
    // Seat 1's lead D7 is followed by D2, D3, DA and DK, so seat 3's DA wins the first trick.
    const PlayResult r = play(n, "D7 D2 D3 DA DK");
    ASSERT_TRUE(r.trick);
    EXPECT_EQ(r.trick->winner, 3);
    EXPECT_EQ(r.trick->faceCards, 3);  // DA, DK and the discarded D10
    EXPECT_EQ(n.g.view.maisu[3], 3);
    EXPECT_EQ(n.g.view.seat[3].count, "3");
    EXPECT_EQ(n.g.view.kitty[2], kPicBlank);
    EXPECT_EQ(n.g.intYakufuda[5], 0);
    EXPECT_EQ(n.g.intJunban, 3);
    EXPECT_EQ(n.g.intTurnWinner[0], 3);
    EXPECT_EQ(n.strJokyo, NetStatus::Turn);
    EXPECT_EQ(n.g.view.centreMessage, "台札スート最高位") << "until the next lead";
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(n.g.view.seat[seat].table, kPicBlank);

    // The second trick's face cards are its own only.
    const PlayResult second = play(n, "S10 SQ S2 S3 SA");
    ASSERT_TRUE(second.trick);
    EXPECT_EQ(second.trick->winner, 2);
    EXPECT_EQ(second.trick->faceCards, 3);
    EXPECT_EQ(n.g.view.maisu[2], 3);
}
