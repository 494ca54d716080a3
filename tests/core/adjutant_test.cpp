/*
 * Tests how the Napoleon's adjutant card, discards and kitty are handled. The cases cover the
 * computer's fixed adjutant choice, its three discards with the face-up display, the centre
 * announcement, each seat's role with the music for the human's seat, the kitty's place in the
 * hand, and the human's choice through buttons and arrows. Each test builds a GameState through
 * the Table fixture, calls the game functions directly, and checks state and view fields.
 * Parameterised cases carry a readable name that PrintTo shows in failures, while the
 * instantiations number the test names case0, case1 and so on.
 */
#include <gtest/gtest.h>

#include "core/adjutant.h"
#include "core/deal.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::RecordingHost;
using testing::Table;
using testing::card;
using testing::cards;

// One computer adjutant case gives the Napoleon at seat 2 the dealt cards followed by the kitty,
// and names the card he must choose.
struct ChoiceCase {
    const char* name;
    int trump;
    const char* dealt;  // the Napoleon's ten dealt cards
    const char* kitty;  // in slots 10..12, never looked at
    const char* named;
};

// gtest prints this name for a failing parameter instead of the struct's raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase kChoiceCases[] = {
    {"without the Mighty he names it", kHeart, "C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "SA"},
    {"a kitty Mighty is not seen", kHeart, "C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "SA D4 D5", "SA"},
    {"with the Mighty: the left bower", kHeart, "SA C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "DJ"},
    {"spade trump without the Mighty: the club J", kSpade, "S2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "CJ"},
    {"spade trump with the club J: the Joker", kSpade, "CJ C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "Jo"},
    {"spade trump with club J and Joker: the Mighty", kSpade, "CJ Jo C4 C5 C6 C7 C8 C9 D2 D3", "", "SA"},
    {"Mighty, left bower and Joker: the right bower", kHeart, "SA DJ Jo C5 C6 C7 C8 C9 D2 D3", "", "HJ"},
    {"Mighty and left bower: the Joker", kClub, "SA SJ C4 C5 C6 C7 C8 C9 D2 D3", "", "Jo"},
    {"no-trump without the Mighty", kNoTrump, "C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "SA"},
    {"no-trump with the Mighty: the Joker", kNoTrump, "SA C3 C4 C5 C6 C7 C8 C9 D2 D3", "", "Jo"},
    {"no-trump with Mighty and Joker: the club A", kNoTrump, "SA Jo C4 C5 C6 C7 C8 C9 D2 D3", "", "CA"},
};

class ComputerAdjutant : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComputerAdjutant, NamesByTheFixedRules) {
    const ChoiceCase& c = GetParam();
    Table t;
    // Seat 2 becomes the Napoleon with bid 13 in c.trump. The kitty, placed after the ten dealt
    // cards, lands in slots 10..12, and the second case checks that a Mighty there is ignored.
    t.contract(2, 13, c.trump).hand(2, std::string(c.dealt) + " " + c.kitty);
    EXPECT_EQ(cpuAdjutantCard(t), card(c.named));
}

// Case descriptions contain spaces, which gtest test names cannot hold, so the index is used
// instead.
INSTANTIATE_TEST_SUITE_P(Cases, ComputerAdjutant, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A table after bidding: the Napoleon's ten cards, the kitty left undealt,
// the other cards dealt round to the other seats.
Table afterBidding(int napoleon, int trump, const char* napoleonHand, const char* kitty) {
    Table t;
    t.contract(napoleon, 13, trump);
    GameState& s = t;
    s.intPhase = Phase::CpuNapoleonKitty;
    const std::vector<Card> own = cards(napoleonHand);
    const std::vector<Card> undealt = cards(kitty);
    t.hand(napoleon, napoleonHand);
    // All 53 codes, 0..52, are first marked dealt, and then the kitty's codes are cleared.
    for (int c = 0; c <= 52; ++c) s.intHaifu[c] = 1;
    for (Card c : undealt) s.intHaifu[c] = 0;
    std::string others[5];
    int seat = 0;
    // The remaining cards go out in code order, ten to a seat, skipping the Napoleon, so with the
    // Napoleon at 1 the seats fill 0, 2, 3, 4. The 53 codes minus ten held and three in the kitty
    // leave exactly 40.
    for (int c = 0; c <= 52; ++c) {
        const Card code = static_cast<Card>(c);
        if (std::find(own.begin(), own.end(), code) != own.end() ||
            std::find(undealt.begin(), undealt.end(), code) != undealt.end())
            continue;
        if (seat == napoleon) seat = (seat + 1) % 5;
        others[seat] += testing::cardName(code) + " ";
        // A seat moves on once its string holds ten spaces, one after each card name.
        if (others[seat].size() > 0 && std::count(others[seat].begin(), others[seat].end(), ' ') == 10)
            seat = (seat + 1) % 5;
    }
    for (int p = 0; p < 5; ++p)
        if (p != napoleon) t.hand(p, others[p]);
    return t;
}

struct DiscardCase {
    const char* name;
    int trump;
    const char* hand;
    const char* kitty;
    const char* discards;
    int faceUp;  // face cards among them
};

void PrintTo(const DiscardCase& c, std::ostream* os) { *os << c.name; }

const DiscardCase kDiscardCases[] = {
    {"plain side cards in ascending code", kHeart, "C3 C5 D4 H2 H5 HA SA Jo S9 DJ", "C7 D8 S2", "C3 C5 C7", 0},
    {"trump, left bower, twos and aces are kept", kClub, "C3 SJ D2 DA H9 HK S7 C9 CK Jo", "D5 S2 HA", "D5 H9 HK", 1},
    {"too few plain cards: deal order, never the Joker", kSpade, "Jo S2 S3 S4 S5 S6 S7 S8 S9 S10", "CJ CA DA",
     "S2 S3 S4", 0},
    {"face cards among them lie face up", kSpade, "C10 CK D10 S2 S3 S4 S5 S6 S7 S8", "SA Jo S9", "C10 CK D10", 3},
};

class ComputerDiscards : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(ComputerDiscards, KittyRolesAndThreeDiscards) {
    const DiscardCase& c = GetParam();
    Table t = afterBidding(1, c.trump, c.hand, c.kitty);
    GameState& s = t;
    // cpuNapoleonKitty reads intFukukanCard, so the adjutant card is chosen first.
    s.intFukukanCard = cpuAdjutantCard(s);
    RecordingHost host;
    cpuNapoleonKitty(s, host);
    const std::vector<Card> expected = cards(c.discards);
    std::vector<Card> kitty = cards(c.kitty);
    // The kitty is stored in ascending code order, whatever order the case lists it in.
    std::sort(kitty.begin(), kitty.end());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.intFu[kFuDiscards][k], expected[k]) << k;
        EXPECT_EQ(s.intFu[kFuKitty][k], kitty[k]) << k;
        // Discards that are face cards show in the view, and the others show as a card back.
        EXPECT_EQ(s.view.kitty[k], isFaceCard(expected[k]) ? expected[k] : kCardBack) << k;
    }
    EXPECT_EQ(s.intYakufuda[5], c.faceUp);
    EXPECT_TRUE(s.view.kittyVisible);
    int held = 0;
    int suits = 0;
    // Thirteen slots exist after the kitty is taken, and discarding empties three, so ten remain.
    for (int slot = 0; slot < 13; ++slot) {
        const int16_t shown = s.intSortTefuda[1][slot];
        if (shown == kEmpty) continue;
        ++held;
        // Sorted after the discards: he cannot lead a card he threw away.
        for (Card d : expected) EXPECT_NE(shown, d);
    }
    for (int suit = 0; suit < 4; ++suit) suits += s.intSuitMaisu[1][suit];
    EXPECT_EQ(held, 10);
    int jokers = 0;
    for (int slot = 0; slot < 13; ++slot) jokers += s.intTefuda[1][slot] == kJoker;
    // The Joker has no suit, so the suit counts add up to ten less any Joker held.
    EXPECT_EQ(suits, 10 - jokers);
    EXPECT_EQ(s.intPhase, Phase::Playing);
    EXPECT_TRUE(s.timer1Enabled);
    EXPECT_TRUE(host.sounds.empty());  // nobody at the table hears role music
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerDiscards, ::testing::ValuesIn(kDiscardCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ComputerAnnouncement, NamesTheCardInTheCentreAndTheContract) {
    struct Row { int trump; const char* named; const char* centre; const char* label; };
    const Row rows[] = {
        {kHeart, "SA", "副官はマイティ", "マイティ"},
        {kHeart, "DJ", "副官は裏ジャック", "裏ジャック"},
        {kHeart, "Jo", "副官はジョーカー", "ジョーカー"},
        {kHeart, "HJ", "副官は正ジャック", "正ジャック"},
        {kNoTrump, "CA", "副官はクラブの1", "クラブの1"},
        {kNoTrump, "HJ", "副官はハートの11", "ハートの11"},
    };
    for (const auto& r : rows) {
        // The hand holds none of the named cards, so only the announcement texts for each row are
        // checked.
        Table t = afterBidding(0, r.trump, "C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "D4 D5 D6");
        GameState& s = t;
        s.intFukukanCard = card(r.named);
        RecordingHost host;
        cpuNapoleonKitty(s, host);
        EXPECT_EQ(s.view.centreMessage, r.centre) << r.named;
        EXPECT_EQ(s.view.adjutant, r.label) << r.named;
    }
}

struct RoleCase {
    const char* name;
    // Seat 5 is outside the table and means no human seat.
    int human;           // seat, 5 nobody
    const char* named;   // the adjutant card
    int roles[5];
    // A ? marks a role the human cannot know yet.
    const char* labels;  // five role captions, one character each
    int music;           // -1: none
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

// Napoleon at seat 1 holds "SA ..."; seat 4 holds Jo (see the fixture below).
const RoleCase kRoleCases[] = {
    {"adjutant elsewhere, human allied", 0, "Jo", {0, 2, 0, 0, 1}, "連ナ???", sound::kRoleAlliedMusic},
    {"human is the adjutant", 4, "Jo", {0, 2, 0, 0, 1}, "連ナ連連副", sound::kRoleAdjutantMusic},
    {"human is the Napoleon with an adjutant", 1, "Jo", {0, 2, 0, 0, 1}, "?ナ???", sound::kRoleNapoleonMusic},
    {"solo Napoleon, human allied", 3, "SA", {3, 5, 3, 3, 3}, "?ナ?連?", sound::kRoleAlliedVsSoloMusic},
    {"human is the solo Napoleon", 1, "SA", {3, 5, 3, 3, 3}, "連独連連連", sound::kRoleSoloNapoleonMusic},
    {"a kitty card makes him solo", 2, "D4", {3, 5, 3, 3, 3}, "?ナ連??", sound::kRoleAlliedVsSoloMusic},
    {"nobody at the table: roles only", 5, "Jo", {0, 2, 0, 0, 1}, "?ナ???", -1},
};

class RoleAssignment : public ::testing::TestWithParam<RoleCase> {};

std::string captions(const GameState& s) {
    std::string out;
    for (const auto& seat : s.view.seat) out += seat.role;
    return out;
}

TEST_P(RoleAssignment, YakusyokuFixesRolesAndShowsWhatTheHumanKnows) {
    const RoleCase& c = GetParam();
    Table t = afterBidding(1, kHeart, "SA C3 C4 C5 C6 C7 C8 C9 D2 D3", "D4 D5 D6");
    t.human(c.human);
    GameState& s = t;
    // The Joker is dealt to seat 4 by the fixture's round.
    ASSERT_NE(std::find(std::begin(s.intTefuda[4]), std::end(s.intTefuda[4]), kJoker), std::end(s.intTefuda[4]));
    // The Napoleon's caption is set beforehand; the cases expect it kept as ナ or replaced, for
    // example by 独 when the human is the solo Napoleon.
    s.view.seat[1].role = "ナ";
    // The kitty joins seat 1's hand first, so naming D4 names a card the Napoleon holds. The cases
    // expect that to make him solo, just like naming the SA he was dealt.
    takeKitty(s);
    RecordingHost host;
    Yakusyoku(s, host, card(c.named));
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(s.intYakusyoku[seat], c.roles[seat]) << seat;
    std::string expected = c.labels;
    EXPECT_EQ(captions(s), expected);
    // When music plays, it is exactly one sound with second value 1.
    if (c.music < 0) EXPECT_TRUE(host.sounds.empty());
    else EXPECT_EQ(host.sounds, (std::vector<std::pair<int, int>>{{c.music, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleAssignment, ::testing::ValuesIn(kRoleCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// D9, H7 and Jo sort into that order by code. The diamond count becomes 3 with D2 and D3 already
// held, and H7 is the only heart.
TEST(Kitty, GoesIntoSlotsTenToTwelveInAscendingOrder) {
    Table t = afterBidding(4, kClub, "C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "Jo H7 D9");
    GameState& s = t;
    takeKitty(s);
    EXPECT_EQ(s.intTefuda[4][10], card("D9"));
    EXPECT_EQ(s.intTefuda[4][11], card("H7"));
    EXPECT_EQ(s.intTefuda[4][12], kJoker);
    EXPECT_EQ(s.intFu[kFuKitty][0], card("D9"));
    EXPECT_EQ(s.intSuitMaisu[4][kDiamond], 3);
    EXPECT_EQ(s.intSuitMaisu[4][kHeart], 1);
}

// Seat 2 is a human Napoleon at 14 no-trump who is choosing the adjutant. At first only two of the
// six bid buttons show, and OK (button 4) appears once an arrow moves the candidate.
TEST(HumanAdjutantChoice, ButtonsArrowsAndTheName) {
    Table t;
    t.human(2).contract(2, 14, kNoTrump);
    GameState& s = t;
    s.intPhase = Phase::HumanNamesAdjutant;
    startHumanAdjutantChoice(s);
    EXPECT_FALSE(s.timer1Enabled);
    EXPECT_EQ(s.view.seat[2].comment, "副官どれにしようかな");
    EXPECT_EQ(s.view.bidButton[0], "マイティ");
    EXPECT_EQ(s.view.bidButton[4], "ＯＫ");
    const bool visible[6] = {true, true, false, false, false, false};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(s.view.bidButtonVisible[b], visible[b]) << b;
    EXPECT_TRUE(s.view.arrowsVisible);
    EXPECT_EQ(s.intFukukanKouho, kMighty);

    // Arrow 1 steps forward and arrow 0 steps back. From the Mighty, one step forward is the
    // Joker, and forward from the Joker wraps round to C2.
    adjutantArrow(s, 1);
    EXPECT_EQ(s.intFukukanKouho, kJoker);
    EXPECT_EQ(s.view.seat[2].table, kJoker);
    EXPECT_TRUE(s.view.bidButtonVisible[4]);
    adjutantArrow(s, 1);
    EXPECT_EQ(s.intFukukanKouho, card("C2")) << "past the Joker to the first card";
    adjutantArrow(s, 0);
    EXPECT_EQ(s.intFukukanKouho, kJoker);
    // Button 0 jumps back to the Mighty, whatever the current candidate is.
    adjutantButton(s, 0);
    EXPECT_EQ(s.intFukukanKouho, kMighty);
    // Fifteen backward steps from the Mighty must land on HQ.
    for (int i = 0; i < 15; ++i) adjutantArrow(s, 0);
    EXPECT_EQ(s.intFukukanKouho, card("HQ"));
    // OK fixes the candidate as the adjutant and names it in the centre and in the view. It then
    // moves to HumanKittyToShow with timer1 running again.
    adjutantButton(s, 4);
    EXPECT_EQ(s.intFukukanCard, card("HQ"));
    EXPECT_EQ(s.strFukukan, "ハートのQ");
    EXPECT_EQ(s.view.centreMessage, "副官はハートのQ");
    EXPECT_EQ(s.view.adjutant, "ハートのQ");
    EXPECT_EQ(s.intPhase, Phase::HumanKittyToShow);
    EXPECT_TRUE(s.timer1Enabled);
}

// Under a heart trump, HJ and DJ get the jack titles. Under no-trump, DJ is named by suit and rank
// like any other card.
TEST(HumanAdjutantChoice, NamesOfTheSpecialCards) {
    EXPECT_EQ(adjutantName(kMighty, kHeart), "マイティ");
    EXPECT_EQ(adjutantName(kJoker, kHeart), "ジョーカー");
    EXPECT_EQ(adjutantName(card("HJ"), kHeart), "正ジャック");
    EXPECT_EQ(adjutantName(card("DJ"), kHeart), "裏ジャック");
    EXPECT_EQ(adjutantName(card("DJ"), kNoTrump), "ダイヤのJ");
    EXPECT_EQ(adjutantName(card("C10"), kHeart), "クラブの10");
    EXPECT_EQ(adjutantName(card("D2"), kHeart), "ダイヤの2");
}

}  // namespace
}  // namespace tarvello
