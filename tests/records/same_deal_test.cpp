/*
 * Checks TefudaSaigen, which rebuilds the dealt hands from a finished record. playDeal deals a
 * game with MenuReset and Haifu for a given strTimeText and keeps each seat's dealt cards and the
 * kitty. It then builds a played record from those cards. expectDealtHands compares the rebuilt
 * hands, suit counts and intHaifu with what was dealt. Tests cover varied discards, joker plays
 * written with other codes, and broken records that must be refused with the right result while
 * leaving the hands, intHaifu and the record unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/deal.h"
#include "core/reset.h"
#include "records/npf_file.h"
#include "records/record_fixtures.h"
#include "records/same_deal.h"

using namespace tarvello;

namespace {

using Hand = std::multiset<int16_t>;

// dealt holds each seat's ten cards as a multiset, so slot order does not affect comparisons.
// kitty holds the three kitty cards, and record is the built game record.
struct PlayedDeal {
    Hand dealt[5];
    int16_t kitty[3];
    NpfRecord record;
};

// Deals a game, lets seat `napoleon` take the kitty and lay away three cards
// chosen by `discard` (indexes into his thirteen cards in slot order), then
// plays every hand out, each seat starting its ten cards from a different
// slot so the tricks are not the deal order.
PlayedDeal playDeal(const char* time, int napoleon, std::vector<int> discard) {
    GameState s;
    s.strTimeText = time;
    MenuReset(s);
    Haifu(s);
    PlayedDeal d;
    std::vector<int16_t> hands[5];
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 10; ++slot) {
            d.dealt[seat].insert(s.intTefuda[seat][slot]);
            hands[seat].push_back(s.intTefuda[seat][slot]);
        }
    // The kitty is appended to the Napoleon's ten cards, so discard indexes 10 to 12 select kitty
    // cards.
    for (int k = 0; k < 3; ++k) {
        d.kitty[k] = s.intFu[kFuKitty][k];
        hands[napoleon].push_back(s.intFu[kFuKitty][k]);
    }
    std::vector<int16_t>& nap = hands[napoleon];
    for (int k = 0; k < 3; ++k) d.record.discards[k] = nap[discard[k]];
    // Erasing from the highest index down keeps the lower indexes valid; {11, 3, 5} is erased as
    // 11, then 5, then 3.
    std::sort(discard.rbegin(), discard.rend());
    for (int i : discard) nap.erase(nap.begin() + i);
    for (int seat = 0; seat < 5; ++seat)
        for (int t = 0; t < 10; ++t) d.record.tricks[t][seat] = hands[seat][(t + 3 * seat) % 10];
    // Winners cycle through the seats, so trick 7 is won by seat 2.
    for (int t = 0; t < 10; ++t) d.record.winners[t] = static_cast<int16_t>(t % 5);
    std::copy(d.kitty, d.kitty + 3, d.record.kitty);
    d.record.napoleon = static_cast<int16_t>(napoleon);
    d.record.trump = 3;
    d.record.bid = 13;
    d.record.adjutantCard = kMighty;
    return d;
}

void expectDealtHands(const GameState& s, const PlayedDeal& d) {
    for (int seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        Hand held(s.intTefuda[seat], s.intTefuda[seat] + 10);
        EXPECT_EQ(held, d.dealt[seat]);
        // Slots 10 to 12 must be empty after a rebuild. Suit counts use c / 13 and leave out the
        // joker.
        for (int slot = 10; slot < 13; ++slot) EXPECT_EQ(s.intTefuda[seat][slot], kEmpty);
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(s.intSuitMaisu[seat][suit],
                      std::count_if(held.begin(), held.end(), [suit](int16_t c) { return c != kJoker && c / 13 == suit; }));
    }
    // Each card code from 0 to 52 must be marked 1 in intHaifu, except the three kitty cards,
    // which must be 0.
    for (int c = 0; c <= 52; ++c) {
        const bool inKitty = std::count(d.kitty, d.kitty + 3, c) > 0;
        EXPECT_EQ(s.intHaifu[c], inKitty ? 0 : 1) << c;
    }
}

}  // namespace

TEST(SameDeal, RebuildsTheDealtHandsWhateverTheNapoleonDiscarded) {
    // His thirteen cards are his ten dealt ones (indexes 0..9) and the kitty (10..12).
    const struct { const char* name; int napoleon; std::vector<int> discard; } cases[] = {
        {"three dealt cards", 0, {0, 4, 9}},
        {"one kitty card", 2, {11, 3, 5}},
        {"two kitty cards", 3, {12, 10, 1}},
        {"the whole kitty back", 4, {10, 11, 12}},
    };
    // Each case runs with three deal times and four discard patterns.
    for (const char* time : {"21:07:45", "03:14:15", "12:00:59"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(time) + " " + c.name);
            const PlayedDeal d = playDeal(time, c.napoleon, c.discard);
            GameState s;
            MenuReset(s);
            putRecord(s, d.record);
            // ASSERT stops this case when the rebuild fails, because comparing hands would then
            // mean nothing.
            ASSERT_EQ(TefudaSaigen(s), SameDealResult::Rebuilt);
            expectDealtHands(s, d);
        }
    }
}

TEST(SameDeal, ANetworkJokerLeadIsDealtAsTheJoker) {
    int jokerLeads = 0;
    for (const char* time : {"21:07:45", "03:14:15", "12:00:59", "00:00:01", "23:59:58"}) {
        PlayedDeal d = playDeal(time, 1, {10, 11, 12});
        for (auto& trick : d.record.tricks)
            for (auto& cell : trick)
                if (cell == kJoker) cell = static_cast<int16_t>(53 + jokerLeads++ % 3);
        GameState s;
        MenuReset(s);
        putRecord(s, d.record);
        ASSERT_EQ(TefudaSaigen(s), SameDealResult::Rebuilt) << time;
        expectDealtHands(s, d);
    }
    // Confirms that at least one deal actually put the joker in a trick.
    EXPECT_GT(jokerLeads, 0);
}

TEST(SameDeal, RefusesRecordsThatCannotBeDealtAndChangesNothing) {
    const PlayedDeal d = playDeal("21:07:45", 2, {11, 3, 5});
    auto withKitty = [&](int16_t a, int16_t b, int16_t c) {
        NpfRecord r = d.record;
        r.kitty[0] = a, r.kitty[1] = b, r.kitty[2] = c;
        return r;
    };
    NpfRecord twice = d.record;
    // Seat 0 plays in trick 9 the same card it played in trick 8.
    twice.tricks[9][0] = twice.tricks[8][0];
    NpfRecord discardPlayed = d.record;
    // The first discard is the card seat 1 played in trick 0.
    discardPlayed.discards[0] = discardPlayed.tricks[0][1];
    // A kitty card the Napoleon never held: one of seat 0's.
    const int16_t notHis = d.record.tricks[0][0];
    const struct { const char* name; NpfRecord record; SameDealResult result; } cases[] = {
        {"no kitty information", withKitty(0, 0, 0), SameDealResult::NoKitty},
        {"a card played twice", twice, SameDealResult::Corrupt},
        {"a discard that was also played", discardPlayed, SameDealResult::Corrupt},
        {"a kitty card from another hand", withKitty(d.kitty[0], d.kitty[1], notHis), SameDealResult::Corrupt},
        {"the same kitty card twice", withKitty(d.kitty[0], d.kitty[0], d.kitty[2]), SameDealResult::Corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        MenuReset(s);
        putRecord(s, c.record);
        // These values are set before the call and must survive it, showing that a refused record
        // leaves the hands and intHaifu as they were.
        s.intTefuda[0][0] = 17;
        s.intHaifu[3] = 1;
        EXPECT_EQ(TefudaSaigen(s), c.result);
        EXPECT_EQ(s.intTefuda[0][0], 17);
        EXPECT_EQ(s.intHaifu[3], 1);
        // The stored record must also be unchanged.
        EXPECT_EQ(recordOf(s), c.record);
    }
    // Each refusal result has its own fixed message.
    EXPECT_EQ(sameDealMessage(SameDealResult::NoKitty),
              QStringLiteral("このナポレオン譜には、山札の情報が含まれていないので、手札を再現する事ができません。"
                             "手札再現の機能を使う時は、山札の情報も含まれたナポレオン譜を指定してください。"));
    EXPECT_EQ(sameDealMessage(SameDealResult::Corrupt), QStringLiteral("ナポレオン譜のロードに失敗しました(×_×)"));
}
