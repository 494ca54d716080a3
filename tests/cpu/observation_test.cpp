// What a seat observes, and the deals sampled from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_engine.h"
#include "core/hand.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "cpu/deal_sampler.h"
#include "cpu/observation.h"
#include "support/random_games.h"
#include "support/table_fixture.h"

namespace tarvello {
namespace {

using testing::card;
using testing::cards;

uint64_t bitsOf(std::string_view names) {
    uint64_t bits = 0;
    for (Card c : cards(names)) bits |= uint64_t{1} << c;
    return bits;
}

// A game of the characters, stopped where `stop` first holds.
GameState gameUntil(uint32_t seed, const std::function<bool(const GameState&)>& stop, int jokerRequest = 0) {
    GameState s;
    s.random = UniformSource(seed);
    s.strTimeText = "12:34:56";
    MenuReset(s);
    testing::defaultRulesNoHuman(s);
    s.intRule[rule::kJokerRequest] = static_cast<int16_t>(jokerRequest);
    QuietHost host;
    GameOpenWithSettings(s, host);
    for (int tick = 0; tick < 5000 && !host.finished && !stop(s); ++tick) onTimer1(s, host);
    return s;
}

bool midTrick(const GameState& s, int trick, int down) {
    return s.intPhase == Phase::Playing && s.intTurn == trick && s.intBafudaMaisu == down;
}

// Moves card a from seat p's hand and card b from seat q's into each
// other's places: a state that differs from the first only in hidden cards.
void swapCards(GameState& s, int p, int a, int q, int b) {
    for (int slot = 0; slot < 13; ++slot) {
        if (s.intTefuda[p][slot] == a) s.intTefuda[p][slot] = static_cast<int16_t>(b);
        else if (s.intTefuda[q][slot] == b) s.intTefuda[q][slot] = static_cast<int16_t>(a);
    }
    for (int seat : {p, q}) {
        for (int suit = 0; suit < 4; ++suit) s.intSuitMaisu[seat][suit] = 0;
        for (int16_t c : s.intTefuda[seat])
            if (c >= 0 && c <= 51) ++s.intSuitMaisu[seat][c / 13];
        sortSeat(s, seat);
    }
}

// Any card each of two other seats holds.
bool someCard(const GameState& s, int seat, int& c) {
    const uint64_t bits = handBits(s, seat);
    if (bits == 0) return false;
    c = std::countr_zero(bits);
    return true;
}

TEST(Observation, DoesNotChangeWhenOnlyHiddenCardsDo) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const int trick = static_cast<int>(seed % 9);
        const int down = static_cast<int>(seed % 5);
        GameState a = gameUntil(seed, [&](const GameState& s) { return midTrick(s, trick, down); });
        if (!midTrick(a, trick, down)) continue;
        const int me = a.intJunban;
        const int p = (me + 1) % 5, q = (me + 3) % 5;
        int x = 0, y = 0;
        ASSERT_TRUE(someCard(a, p, x) && someCard(a, q, y));
        GameState b = a;
        swapCards(b, p, x, q, y);
        EXPECT_EQ(observe(a, me, Decision::Card), observe(b, me, Decision::Card)) << "seed " << seed;
        // A face-down discard traded for a plain card of another hand is
        // just as hidden.
        const int hidden = a.intFu[kFuDiscards][0];
        const uint64_t plain = handBits(a, p) & ~bitsOf("CT CJ CQ CK CA DT DJ DQ DK DA HT HJ HQ HK HA ST SJ SQ SK SA");
        if (me != a.intNapoleon && !isFaceCard(static_cast<Card>(hidden)) && plain != 0) {
            const int z = std::countr_zero(plain);
            GameState c = a;
            c.intFu[kFuDiscards][0] = static_cast<int16_t>(z);
            for (auto& slot : c.intTefuda[p])
                if (slot == z) slot = static_cast<int16_t>(hidden);
            sortSeat(c, p);
            EXPECT_EQ(observe(a, me, Decision::Card), observe(c, me, Decision::Card)) << "seed " << seed;
        }
        // The seat's own hand is not hidden from it.
        GameState d = a;
        int mine = 0;
        ASSERT_TRUE(someCard(a, me, mine));
        swapCards(d, me, mine, p, x);
        EXPECT_FALSE(observe(a, me, Decision::Card) == observe(d, me, Decision::Card));
    }
}

TEST(Observation, InBiddingSeesOnlyTheTenDealtCards) {
    GameState a = gameUntil(5, [](const GameState& s) { return s.intPhase == Phase::Bidding && s.intJunban == 2; });
    GameState b = a;
    // The kitty and another seat's hand trade a card.
    const int kittyCard = a.intFu[kFuKitty][0];
    int other = 0;
    ASSERT_TRUE(someCard(a, 4, other));
    for (auto& slot : b.intTefuda[4])
        if (slot == other) slot = static_cast<int16_t>(kittyCard);
    b.intFu[kFuKitty][0] = static_cast<int16_t>(other);
    const Observation o = observe(a, 2, Decision::Bid);
    EXPECT_EQ(o, observe(b, 2, Decision::Bid));
    EXPECT_EQ(hand_detail::bitCount(o.hand), 10);
    EXPECT_EQ(o.playCount, 0);
    EXPECT_EQ(o.kitty, 0u);
}

TEST(Observation, RecordsEveryPlayAndTheSuitEachTrickCalledFor) {
    GameState s = gameUntil(11, [](const GameState& g) { return midTrick(g, 4, 3); });
    ASSERT_TRUE(midTrick(s, 4, 3));
    const Observation o = observe(s, s.intJunban, Decision::Card);
    ASSERT_EQ(o.playCount, 23);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o.leadSuit[k], s.trickLeadSuit[k]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(o.plays[5 * k + i].card, s.intFu[k][o.plays[5 * k + i].seat]);
    }
    EXPECT_EQ(o.plays[20].seat, s.intDaifudaPlayer);
    EXPECT_EQ(o.leadSuit[4], s.intDaifudaSuit);
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(cardsHeld(o, seat), hand_detail::bitCount(handBits(s, seat)));
}

// ----- Sampling -----------------------------------------------------------

// A hand-made observation of a later trick: spade trump, 13 by seat 0, the
// adjutant card the heart A, the observer at seat 1.
struct ObservationBuilder {
    Observation o;
    ObservationBuilder() {
        o.decision = Decision::Card;
        o.seat = 1;
        o.napoleon = 0;
        o.trump = kSpade;
        o.contract = 13;
        o.adjutantCard = card("HA");
        o.hiddenDiscards = 3;
    }
    ObservationBuilder& seat(int s) { o.seat = static_cast<int8_t>(s); return *this; }
    ObservationBuilder& hand(std::string_view names) { o.hand = bitsOf(names); return *this; }
    ObservationBuilder& adjutant(std::string_view name) { o.adjutantCard = card(name); return *this; }
    ObservationBuilder& rule(int i, int v) { o.rules[i] = static_cast<int16_t>(v); return *this; }
    ObservationBuilder& kitty(std::string_view names) { o.kitty = bitsOf(names); return *this; }
    ObservationBuilder& discards(std::string_view names) {
        o.discards = bitsOf(names);
        o.hiddenDiscards = static_cast<int8_t>(3 - hand_detail::bitCount(o.discards));
        return *this;
    }
    // A trick from `leader` in seat order; its called suit is the lead's,
    // or `jokerSuit` for a Joker lead.
    ObservationBuilder& trick(int leader, std::string_view names, int jokerSuit = -1) {
        const auto list = cards(names);
        o.leadSuit[o.playCount / 5] = static_cast<int8_t>(list[0] == kJoker ? jokerSuit : list[0] / 13);
        for (size_t i = 0; i < list.size(); ++i) {
            o.plays[o.playCount].seat = static_cast<int8_t>((leader + i) % 5);
            o.plays[o.playCount].card = static_cast<int8_t>(list[i]);
            ++o.playCount;
        }
        return *this;
    }
};

struct SampleCase {
    const char* name;
    Observation observation;
    // Checked on every sampled deal.
    std::function<std::string(const SampledDeal&)> check;
    // Checked over all the samples: what must turn up at least once.
    std::function<std::string(const std::vector<SampledDeal>&)> spread;
};

std::string holds(const SampledDeal& d, int seat, std::string_view names, bool expected) {
    const uint64_t bits = bitsOf(names);
    const bool has = (d.hands[seat] & bits) != 0;
    if (has == expected) return {};
    return "seat " + std::to_string(seat) + (expected ? " lacks " : " holds ") + std::string(names);
}

std::vector<SampleCase> sampleCases() {
    std::vector<SampleCase> cases;
    {
        // Seat 3 played a club to a heart lead: no heart in its hand.
        ObservationBuilder b;
        b.hand("S2 S3 S4 S5 S6 S7 S8 S9 ST").trick(0, "H2 H5 H7 C9 H4");
        cases.push_back({"a void shown in the suit led", b.o,
                         [](const SampledDeal& d) {
                             return holds(d, 3, "H3 H6 H8 H9 HT HJ HQ HK HA", false);
                         },
                         nullptr});
    }
    {
        // A Joker led by seat 2 calling diamonds: seat 4's club shows a
        // diamond void, not a club one; the leader shows nothing.
        ObservationBuilder b;
        b.hand("S2 S3 S4 S5 S6 S7 S8 S9 ST").trick(2, "Jo D3 C5 D4 D5", kDiamond);
        cases.push_back({"a Joker led with a called suit", b.o,
                         [](const SampledDeal& d) {
                             return holds(d, 4, "D2 D6 D7 D8 D9 DT DJ DQ DK DA", false);
                         },
                         [](const std::vector<SampledDeal>& all) -> std::string {
                             bool clubs4 = false, diamonds2 = false;
                             for (const auto& d : all) {
                                 clubs4 |= holds(d, 4, "C2 C3 C4 C6 C7 C8 C9 CT CJ CQ CK CA", true).empty();
                                 diamonds2 |= holds(d, 2, "D2 D6 D7 D8 D9 DT DJ DQ DK DA", true).empty();
                             }
                             if (!clubs4) return "seat 4 never holds a club";
                             if (!diamonds2) return "the leader never holds a diamond";
                             return {};
                         }});
    }
    {
        // The club 3 calls for the Joker: seats 3 and 4 followed with clubs,
        // so neither holds it (seat 2's spade shows it is void in clubs and
        // has no Joker either).
        ObservationBuilder b;
        b.hand("S2 S3 S4 S5 S7 S8 S9 ST DA").trick(1, "C3 S6 C8 C9 HK");
        cases.push_back({"the Joker request card answered without the Joker", b.o,
                         [](const SampledDeal& d) {
                             for (int seat : {2, 3, 4, 0}) {
                                 std::string f = holds(d, seat, "Jo", false);
                                 if (!f.empty()) return f;
                             }
                             return std::string{};
                         },
                         nullptr});
    }
    {
        // The Napoleon knows his kitty and discards: they stay where he put them.
        ObservationBuilder b;
        b.seat(0).hand("SA SK SQ SJ ST S9 Jo HA CA D2").kitty("D2 C4 H6").discards("C4 H6 D7");
        cases.push_back({"the kitty and the discards known to the Napoleon", b.o,
                         [](const SampledDeal& d) -> std::string {
                             if (d.discards != bitsOf("C4 H6 D7")) return "the discards moved";
                             for (int seat = 1; seat < 5; ++seat)
                                 if (d.hands[seat] & bitsOf("C4 H6 D7 D2")) return "a kitty card in another hand";
                             return {};
                         },
                         nullptr});
    }
    {
        // Seen from an allied seat the face-down discards are never face
        // cards; a face card discarded lies face up.
        ObservationBuilder b;
        b.hand("C2 C3 C4 C5 C6 C7 C8 C9 D2 D3").discards("HK");
        cases.push_back({"the face-down discards hold no face card", b.o,
                         [](const SampledDeal& d) -> std::string {
                             if (!(d.discards & bitsOf("HK"))) return "the face-up discard is gone";
                             uint64_t faces = 0;
                             for (int s = 0; s < 4; ++s)
                                 for (int r = 8; r <= 12; ++r) faces |= uint64_t{1} << (s * 13 + r);
                             if ((d.discards & ~bitsOf("HK")) & faces) return "a face card face down";
                             return {};
                         },
                         nullptr});
    }
    {
        // Nobody has played the heart A: any other seat may hold it, the
        // Napoleon included (he would then play alone), or it lies among the
        // discards.
        ObservationBuilder b;
        b.hand("C2 C3 C4 C5 C6 C7 C8 C9 D2 D3");
        cases.push_back({"the adjutant card's holder unknown until played", b.o, nullptr,
                         [](const std::vector<SampledDeal>& all) -> std::string {
                             int seen[5] = {};
                             for (const auto& d : all)
                                 for (int seat = 0; seat < 5; ++seat) seen[seat] += (d.hands[seat] >> card("HA")) & 1;
                             for (int seat : {0, 2, 3, 4})
                                 if (seen[seat] == 0) return "never with seat " + std::to_string(seat);
                             if (seen[1] != 0) return "in the observer's hand";
                             return {};
                         }});
    }
    {
        // Once seat 3 has played it, it is nobody's.
        ObservationBuilder b;
        b.hand("C2 C3 C4 C5 C6 C7 C8 C9 D2").trick(0, "H2 H5 H7 HA H4");
        cases.push_back({"the adjutant card once played", b.o,
                         [](const SampledDeal& d) -> std::string {
                             for (int seat = 0; seat < 5; ++seat)
                                 if (d.hands[seat] >> card("HA") & 1) return "still in a hand";
                             return {};
                         },
                         nullptr});
    }
    {
        // Bidding: ten cards each for the others and three in the kitty.
        Observation o;
        o.decision = Decision::Bid;
        o.seat = 2;
        o.hand = bitsOf("SA SK SQ SJ ST S9 S8 S7 S6 S5");
        cases.push_back({"bidding: the other hands and the kitty", o,
                         [](const SampledDeal& d) -> std::string {
                             return hand_detail::bitCount(d.kitty) == 3 ? std::string{} : "no kitty of three";
                         },
                         nullptr});
    }
    return cases;
}

// Every sampled deal accounts for the 53 cards once each, each seat with
// the number of cards it holds.
std::string partition(const Observation& o, const SampledDeal& d) {
    uint64_t all = d.discards | d.kitty;
    int total = hand_detail::bitCount(d.discards) + hand_detail::bitCount(d.kitty);
    for (int i = 0; i < o.playCount; ++i) {
        all |= uint64_t{1} << o.plays[i].card;
        ++total;
    }
    for (int seat = 0; seat < 5; ++seat) {
        if (hand_detail::bitCount(d.hands[seat]) != cardsHeld(o, seat)) return "seat " + std::to_string(seat) + " miscounted";
        all |= d.hands[seat];
        total += hand_detail::bitCount(d.hands[seat]);
    }
    if (d.hands[o.seat] != o.hand) return "the observer's hand changed";
    if (all != (uint64_t{1} << 53) - 1 || total != 53) return "not the 53 cards once each";
    return {};
}

TEST(DealSampler, EverySampleFitsWhatTheSeatObserved) {
    for (const SampleCase& c : sampleCases()) {
        SCOPED_TRACE(c.name);
        SearchRandom random(7);
        std::vector<SampledDeal> all;
        for (int n = 0; n < 300; ++n) {
            SampledDeal d;
            ASSERT_TRUE(sampleDeal(c.observation, random, d));
            ASSERT_EQ(partition(c.observation, d), "");
            if (c.check) {
                ASSERT_EQ(c.check(d), "");
            }
            all.push_back(d);
        }
        if (c.spread) {
            EXPECT_EQ(c.spread(all), "");
        }
    }
}

TEST(DealSampler, FitsEveryObservationOfRealGames) {
    // All the voids a game shows at once, with both Joker request cards.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GameState s = gameUntil(
            seed, [&](const GameState& g) { return midTrick(g, 6 + seed % 4, seed % 5); }, seed % 2);
        if (s.intPhase != Phase::Playing) continue;
        const Observation o = observe(s, s.intJunban, Decision::Card);
        // The real deal is one that fits: every seat's actual hand avoids
        // the cards it has shown it cannot hold.
        uint64_t excluded[5];
        shownExclusions(o, excluded);
        for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(handBits(s, seat) & excluded[seat], 0u) << "seed " << seed;
        SearchRandom random(seed);
        SampledDeal d;
        ASSERT_TRUE(sampleDeal(o, random, d)) << "seed " << seed;
        EXPECT_EQ(partition(o, d), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace tarvello
