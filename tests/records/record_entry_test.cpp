#include <gtest/gtest.h>

#include "records/record_entry.h"
#include "records/record_fixtures.h"

using namespace tarvello;
using fixtures::card;

namespace {

class RecordEntryTest : public ::testing::Test {
protected:
    // Enters every card in the record's order, trick by trick and seat by seat, passing each cell
    // through plainCard first so a raw lead value such as heartGame's 54 goes in as a palette
    // card. A failed ASSERT here only returns from the helper, so the test carries on with a short
    // entry.
    void enterAll(RecordEntry& e, const NpfRecord& r) {
        for (const auto& trick : r.tricks)
            for (int16_t c : trick) ASSERT_TRUE(e.enter(plainCard(c)));
    }

    // Parses three card names into the array type discards() returns; at() throws on a string with
    // fewer than three names rather than reading past the end.
    std::array<Card, 3> cards3(const char* text) {
        const std::vector<int16_t> v = fixtures::cards(text);
        return {v.at(0), v.at(1), v.at(2)};
    }

    // One state shared by every RecordEntry in a test; each new entry clears it again, so entries
    // made later in a test start from an empty table.
    GameState s;
};

// The constructor wipes cells, trick winners and the counter. A contract of Napoleon 5 under
// kNoTrump is replaced by Napoleon 0 and clubs, while Napoleon 3 with hearts is left as it stands.
TEST_F(RecordEntryTest, OpensOnAnEmptyEntryKeepingAValidContract) {
    s.intFu[3][2] = card("SA");
    s.intTurnWinner[4] = 3;
    s.intJunban = 7;
    s.intNapoleon = 5;
    s.intSengenSuit = kNoTrump;
    RecordEntry e(s);
    EXPECT_EQ(e.entered(), 0);
    EXPECT_EQ(s.intFu[3][2], 0);
    EXPECT_EQ(s.intTurnWinner[4], 0);
    EXPECT_EQ(s.intJunban, 0);
    EXPECT_EQ(s.intNapoleon, 0);
    EXPECT_EQ(s.intSengenSuit, kClub);
    // An empty entry offers every card from 0 to kJoker on the palette.
    for (int c = 0; c <= kJoker; ++c) EXPECT_TRUE(e.onPalette(c)) << c;

    s.intNapoleon = 3;
    s.intSengenSuit = kHeart;
    RecordEntry again(s);
    EXPECT_EQ(s.intNapoleon, 3);
    EXPECT_EQ(s.intSengenSuit, kHeart);
}

// Cell n of the entry lands in intFu[n / 5][n % 5] and intJunban counts the cells: the second
// card, the Joker, is intFu[0][1], and the fiftieth, heartGame's CJ, is intFu[9][4].
TEST_F(RecordEntryTest, CardsGoIntoTheRecordTableAndComeBackOnUndo) {
    RecordEntry e(s);
    // Nothing to take back yet, so undo fails.
    EXPECT_FALSE(e.undo());
    ASSERT_TRUE(e.enter(card("SA")));
    ASSERT_TRUE(e.enter(card("Jo")));
    EXPECT_FALSE(e.enter(card("SA"))) << "a card is entered once";
    EXPECT_EQ(e.entered(), 2);
    EXPECT_EQ(s.intJunban, 2);
    EXPECT_EQ(s.intFu[0][0], card("SA"));
    EXPECT_EQ(s.intFu[0][1], kJoker);
    EXPECT_FALSE(e.onPalette(kJoker));

    // Undo frees the last card only: the Joker returns to the palette while SA stays entered.
    EXPECT_TRUE(e.undo());
    EXPECT_EQ(e.entered(), 1);
    EXPECT_EQ(s.intJunban, 1);
    EXPECT_TRUE(e.onPalette(kJoker));
    EXPECT_FALSE(e.onPalette(card("SA")));

    const NpfRecord r = fixtures::heartGame();
    // Reuses s, so constructing clears the cell left by the first entry before heartGame is typed
    // in.
    RecordEntry full(s);
    enterAll(full, r);
    EXPECT_EQ(full.entered(), 50);
    // D2 is still on the palette, but with fifty cells filled it is refused anyway.
    EXPECT_FALSE(full.enter(card("D2"))) << "no fifty-first cell";
    EXPECT_EQ(s.intFu[9][4], card("CJ"));
}

// The discards are the three cards left on the palette once fifty are in:
// lowest first for a typed record, in the record's own order for a loaded
// one as long as the same three are left.
TEST_F(RecordEntryTest, DiscardsAreTheCardsNobodyPlayed) {
    RecordEntry typed(s);
    enterAll(typed, fixtures::heartGame());  // discards D2 CT SQ
    // With all fifty typed, the three left are sorted by code: CT is 8, D2 is 13, SQ is 49.
    EXPECT_EQ(typed.discards(), cards3("CT D2 SQ"));

    RecordEntry loaded(s);
    loaded.load(fixtures::heartGame());
    // load keeps the discards in the file's order, D2 CT SQ, since the cards left match them.
    EXPECT_EQ(loaded.discards(), cards3("D2 CT SQ"));
}

TEST_F(RecordEntryTest, ADifferentCardTakenBackChangesTheDiscards) {
    RecordEntry e(s);
    e.load(fixtures::heartGame());
    ASSERT_TRUE(e.undo());  // CJ, the last card of the last trick
    // Putting D2 where CJ was leaves CT, CJ and SQ: not the loaded set, so they are sorted by
    // code, 8, 9 and 49.
    ASSERT_TRUE(e.enter(card("D2")));
    EXPECT_EQ(e.discards(), cards3("CT CJ SQ")) << "no longer the loaded three: lowest first";
    ASSERT_TRUE(e.undo());
    // Re-entering CJ restores the loaded set, so the record's order comes back.
    ASSERT_TRUE(e.enter(card("CJ")));
    EXPECT_EQ(e.discards(), cards3("D2 CT SQ")) << "the same three again: the record's order";
}

// The card that names the adjutant, as the entry shows it after loading.
struct ChoiceCase {
    const char* name;
    int trump;
    const char* adjutant;
    AdjutantChoice choice;
};

// Mighty is SA under any trump, no trump included; the right bower is the jack of trump and the
// left bower the jack of the same colour (DJ under hearts, CJ under spades); every other card,
// bowers under no trump among them, shows as Other.
const ChoiceCase kChoices[] = {
    {"Mighty", kHeart, "SA", AdjutantChoice::Mighty},
    {"Joker", kHeart, "Jo", AdjutantChoice::Joker},
    {"right bower", kHeart, "HJ", AdjutantChoice::RightBower},
    {"left bower", kHeart, "DJ", AdjutantChoice::LeftBower},
    {"left bower of spades", kSpade, "CJ", AdjutantChoice::LeftBower},
    {"a jack of the other colour", kHeart, "CJ", AdjutantChoice::Other},
    {"heart Q has no name of its own here", kHeart, "HQ", AdjutantChoice::Other},
    {"nor has the trump ace", kClub, "CA", AdjutantChoice::Other},
    {"no bowers under no trump", kNoTrump, "SJ", AdjutantChoice::Other},
    {"Mighty under no trump", kNoTrump, "SA", AdjutantChoice::Mighty},
};

// Each case is heartGame with its trump and adjutant card replaced. Whatever choice the load
// shows, finish writes the loaded card itself to intFukukanCard.
TEST_F(RecordEntryTest, ALoadedAdjutantCardGetsItsChoice) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        NpfRecord r = fixtures::heartGame();
        r.trump = static_cast<int16_t>(c.trump);
        r.adjutantCard = card(c.adjutant);
        RecordEntry e(s);
        e.load(r);
        EXPECT_EQ(e.choice(), c.choice);
        if (c.choice == AdjutantChoice::Other) {
            EXPECT_EQ(e.otherCard(), card(c.adjutant));
        }
        ASSERT_EQ(e.finish(r.bid), RecordEntry::Finish::Ready);
        EXPECT_EQ(s.intFukukanCard, card(c.adjutant));
    }
}

// load then finish is a round trip: each record, the kitty-less typed one included, comes back
// equal from recordOf.
TEST_F(RecordEntryTest, ALoadedRecordFinishesAsItWas) {
    const NpfRecord records[] = {fixtures::heartGame(), fixtures::noTrumpSolo(), fixtures::adjutantDiscarded()};
    for (const NpfRecord& r : records) {
        RecordEntry e(s);
        e.load(r);
        EXPECT_EQ(e.entered(), 50);
        EXPECT_EQ(s.intJunban, 50);
        ASSERT_EQ(e.finish(r.bid), RecordEntry::Finish::Ready);
        EXPECT_EQ(recordOf(s), r);
    }
}

// finish refuses fewer than fifty cells with NotFinished. Under noTrumpSolo, which has no trump,
// each choice that names a card by the trump suit gives NoTrumpToName, while HeartQueen still
// finishes and stores kYoromeki as the adjutant card.
TEST_F(RecordEntryTest, FinishingNeedsFiftyCardsAndATrumpForATrumpCard) {
    RecordEntry e(s);
    EXPECT_EQ(e.finish(13), RecordEntry::Finish::NotFinished);
    e.load(fixtures::noTrumpSolo());
    // nextChoice cycles through the choices, so stepping until the wanted one comes round reaches
    // each in turn.
    for (AdjutantChoice choice : {AdjutantChoice::RightBower, AdjutantChoice::LeftBower, AdjutantChoice::TrumpAce,
                                  AdjutantChoice::TrumpTwo}) {
        while (e.choice() != choice) e.nextChoice();
        EXPECT_EQ(e.finish(14), RecordEntry::Finish::NoTrumpToName) << adjutantChoiceText(choice).toStdString();
    }
    while (e.choice() != AdjutantChoice::HeartQueen) e.nextChoice();
    EXPECT_EQ(e.finish(14), RecordEntry::Finish::Ready);
    EXPECT_EQ(s.intFukukanCard, kYoromeki);
}

TEST_F(RecordEntryTest, ATypedRecordTakesTheContractAndKittyAsChosen) {
    // What the window's clicks make of adjutantDiscarded(): Napoleon E,
    // spade trump, the left bower, kitty D3 HA C2, bid 16.
    const NpfRecord r = fixtures::adjutantDiscarded();
    RecordEntry e(s);
    enterAll(e, r);
    // The cards were typed, so the contract starts at its defaults: four nextNapoleon steps from
    // seat 0 reach E, three nextTrump steps from clubs reach spades.
    for (int t = 0; t < 10; ++t) e.chooseWinner(t * 5 + r.winners[t]);
    for (int i = 0; i < 4; ++i) e.nextNapoleon();
    for (int i = 0; i < 3; ++i) e.nextTrump();
    for (int i = 0; i < 3; ++i) e.nextChoice();
    EXPECT_EQ(e.choice(), AdjutantChoice::LeftBower);
    // A typed kitty starts at C2 in each slot: one suit step and one rank step make D3, two suit
    // steps and twelve rank steps make HA (rank 2 plus 12 is the ace), and the third slot stays
    // C2.
    e.nextKittySuit(0);
    e.stepKittyRank(0, 1);
    e.nextKittySuit(1);
    e.nextKittySuit(1);
    e.stepKittyRank(1, 12);
    EXPECT_EQ(e.kitty(0), card("D3"));
    EXPECT_EQ(e.kitty(1), card("HA"));
    EXPECT_EQ(e.kitty(2), card("C2"));
    ASSERT_EQ(e.finish(16), RecordEntry::Finish::Ready);
    // Discards are the three cards left, sorted by code: CJ 9, D3 14, H5 29, which matches the
    // record's own order.
    NpfRecord expected = r;
    expected.discards[0] = card("CJ");
    expected.discards[1] = card("D3");
    expected.discards[2] = card("H5");
    EXPECT_EQ(recordOf(s), expected);
}

TEST_F(RecordEntryTest, KittyAndOtherCardStepping) {
    NpfRecord r = fixtures::heartGame();  // the Joker is in the kitty
    r.adjutantCard = card("D9");
    RecordEntry e(s);
    e.load(r);
    EXPECT_EQ(e.kitty(1), kJoker);
    e.nextKittySuit(1);
    EXPECT_EQ(e.kitty(1), card("C2")) << "the Joker steps back to the club 2";
    // Rank steps wrap within the suit: from 2, twelve steps reach the ace.
    e.stepKittyRank(1, 12);
    EXPECT_EQ(e.kitty(1), card("CA"));
    // A suit step keeps the rank, so CA becomes DA.
    e.nextKittySuit(1);
    EXPECT_EQ(e.kitty(1), card("DA"));

    EXPECT_EQ(e.otherCard(), card("D9"));
    // D9 becomes H9 by suit, then twelve rank steps wrap 9 round to 8: rank index 7 plus 12 is 19,
    // and 19 mod 13 is 6.
    e.nextOtherSuit();
    e.stepOtherRank(12);
    EXPECT_EQ(e.otherCard(), card("H8"));
    // NyuryokuSyoki clears the entered cards and moves the kitty and other card back to clubs,
    // ranks kept: S6 becomes C6, DA becomes CA, H8 becomes C8.
    e.NyuryokuSyoki();
    EXPECT_EQ(e.otherCard(), card("C8")) << "back to clubs, same rank";
    EXPECT_EQ(e.kitty(1), card("CA"));
    EXPECT_EQ(e.kitty(0), card("C6"));
    for (int c = 0; c <= kJoker; ++c) EXPECT_TRUE(e.onPalette(c)) << c;
}

}  // namespace
