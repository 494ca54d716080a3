#include "cpu/strong_player.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <vector>

#include "core/adjutant.h"
#include "core/bidding.h"
#include "core/display.h"
#include "core/trick.h"
#include "cpu/deal_sampler.h"
#include "cpu/search_world.h"

namespace tarvello {

namespace {

using Clock = std::chrono::steady_clock;

// The seed of one decision: the player's seed and everything the seat has
// observed, so the same position always gets the same deals.
uint64_t decisionSeed(uint64_t seed, const Observation& o) {
    uint64_t h = mixHash(seed, static_cast<uint64_t>(o.decision));
    h = mixHash(h, static_cast<uint64_t>(o.seat));
    h = mixHash(h, o.hand);
    h = mixHash(h, o.kitty);
    h = mixHash(h, o.discards);
    h = mixHash(h, static_cast<uint64_t>((o.bidCount << 16) | (o.bidSuit << 8) | (o.bidSeat & 0xFF)));
    for (int i = 0; i < o.playCount; ++i) h = mixHash(h, static_cast<uint64_t>(o.plays[i].seat * 64 + o.plays[i].card));
    return h;
}

// How many deals a decision among `candidates` gets: the playouts shared
// out, at least one, and no more once the time limit has passed.
class Budget {
public:
    Budget(const StrongOptions& o, int candidates)
        : deals_(std::max(1, o.playouts / std::max(1, candidates))),
          limited_(o.timeLimitMs > 0),
          limit_(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double, std::milli>(std::min(o.timeLimitMs, 1e9)))),
          start_(Clock::now()) {}
    bool another(int done) const {
        return done < deals_ && (done == 0 || !limited_ || Clock::now() - start_ < limit_);
    }

private:
    int deals_;
    bool limited_;
    Clock::duration limit_;
    Clock::time_point start_;
};

// A deal that fits; a few more tries should the sampler give up on one.
bool drawDeal(const Observation& o, SearchRandom& random, SampledDeal& d) {
    for (int attempt = 0; attempt < 8; ++attempt)
        if (sampleDeal(o, random, d)) return true;
    return false;
}

int bestOf(const double* total, int n) {
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (total[i] > total[best]) best = i;
    return best;
}

std::vector<int16_t> cardsOf(uint64_t bits) {
    std::vector<int16_t> out;
    for (; bits != 0; bits &= bits - 1) out.push_back(static_cast<int16_t>(std::countr_zero(bits)));
    return out;
}

// What a card is worth keeping for the Napoleon's play: the special cards
// and the trumps above all, then the side aces and kings, the rest by rank.
int keepValue(int c, int trump) {
    if (c == kMighty) return 1000;
    if (c == kJoker) return 990;
    if (trump != kNoTrump && c == rightBower(trump)) return 980;
    if (trump != kNoTrump && c == leftBower(trump)) return 970;
    if (c / 13 == trump) return 500 + c % 13;
    switch (c % 13) {
    case 12: return 200;
    case 11: return 120;
    case 10: return c == kYoromeki ? 100 : 60;
    default: return c % 13;
    }
}

// Sets of three the Napoleon might lay aside: any three of his six least
// useful cards, and every way of emptying a short side suit.
std::vector<uint64_t> discardCandidates(const Observation& o) {
    std::vector<int16_t> hand = cardsOf(o.hand);
    const int t = o.trump;
    std::stable_sort(hand.begin(), hand.end(), [t](int a, int b) { return keepValue(a, t) < keepValue(b, t); });
    std::vector<uint64_t> sets;
    auto add = [&sets](uint64_t s) {
        if (std::popcount(s) == 3 && std::find(sets.begin(), sets.end(), s) == sets.end()) sets.push_back(s);
    };
    const int low = std::min<int>(6, static_cast<int>(hand.size()));
    for (int a = 0; a < low; ++a)
        for (int b = a + 1; b < low; ++b)
            for (int c = b + 1; c < low; ++c)
                add(uint64_t{1} << hand[a] | uint64_t{1} << hand[b] | uint64_t{1} << hand[c]);
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == t) continue;
        uint64_t cards = 0;
        bool plain = true;
        for (int16_t c : hand) {
            if (c / 13 != suit || c == kJoker) continue;
            cards |= uint64_t{1} << c;
            plain &= keepValue(c, t) < 200;
        }
        const int n = std::popcount(cards);
        if (n == 0 || n > 3 || !plain) continue;
        for (int16_t c : hand) {
            if (std::popcount(cards) >= 3) break;
            cards |= uint64_t{1} << c;
        }
        add(cards);
    }
    return sets;
}

}  // namespace

StrongPlayer::StrongPlayer(StrongOptions options) : options_(options) {}

int16_t StrongPlayer::card(const Observation& o) {
    const int16_t fallback = o.hand != 0 ? static_cast<int16_t>(std::countr_zero(o.hand)) : kEmpty;
    SearchRandom random(decisionSeed(options_.seed, o));
    SampledDeal d;
    if (!drawDeal(o, random, d)) return fallback;
    GameState w = worldForCard(o, d, random);
    if (w.intJunban != o.seat || w.intPhase != Phase::Playing) return fallback;
    int16_t candidates[13];
    int n = 0;
    for (int16_t c : cardsOf(o.hand))
        if (n < 13 && isLegalPlay(w, o.seat, c)) candidates[n++] = c;
    if (n == 0) return fallback;
    if (n == 1) return candidates[0];
    double total[13] = {};
    const Budget budget(options_, n);
    for (int deal = 0; budget.another(deal); ++deal) {
        if (deal > 0) {
            if (!drawDeal(o, random, d)) break;
            w = worldForCard(o, d, random);
        }
        for (int i = 0; i < n; ++i) {
            GameState x = w;
            playOut(x, o.seat, candidates[i]);
            total[i] += outcomeFor(x, o.seat);
        }
    }
    return candidates[bestOf(total, n)];
}

int16_t StrongPlayer::adjutantCard(const Observation& o) {
    const int t = o.trump;
    std::vector<int16_t> named = {kMighty, kJoker};
    if (t != kNoTrump) {
        for (int c : {rightBower(t), leftBower(t), cardOf(t, 12), cardOf(t, 11), cardOf(t, 10)}) named.push_back(static_cast<int16_t>(c));
    } else {
        for (int suit : {kClub, kDiamond, kHeart}) named.push_back(cardOf(suit, 12));
    }
    // A card of his own would leave him alone against four.
    std::vector<int16_t> candidates;
    for (int16_t c : named)
        if (!(o.hand >> c & 1) && std::find(candidates.begin(), candidates.end(), c) == candidates.end()) candidates.push_back(c);
    if (candidates.empty()) return named.front();
    if (candidates.size() == 1) return candidates.front();
    const int n = static_cast<int>(candidates.size());
    std::vector<double> total(n, 0.0);
    SearchRandom random(decisionSeed(options_.seed, o));
    const Budget budget(options_, n);
    SampledDeal d;
    for (int deal = 0; budget.another(deal) && drawDeal(o, random, d); ++deal) {
        const GameState dealt = dealtWorld(o, d, random);
        for (int i = 0; i < n; ++i) {
            GameState x = dealt;
            playContract(x, o.seat, t, o.contract, candidates[i], nullptr);
            playOut(x);
            total[i] += outcomeFor(x, o.seat);
        }
    }
    return candidates[bestOf(total.data(), n)];
}

std::array<int16_t, 3> StrongPlayer::discards(const Observation& o) {
    const std::vector<uint64_t> sets = discardCandidates(o);
    auto asArray = [](uint64_t set) {
        std::array<int16_t, 3> out{kEmpty, kEmpty, kEmpty};
        int k = 0;
        for (int16_t c : cardsOf(set))
            if (k < 3) out[k++] = c;
        return out;
    };
    if (sets.empty()) return {kEmpty, kEmpty, kEmpty};
    if (sets.size() == 1) return asArray(sets.front());
    const int n = static_cast<int>(sets.size());
    std::vector<std::array<int16_t, 3>> arrays;
    for (uint64_t s : sets) arrays.push_back(asArray(s));
    std::vector<double> total(n, 0.0);
    SearchRandom random(decisionSeed(options_.seed, o));
    const Budget budget(options_, n);
    SampledDeal d;
    for (int deal = 0; budget.another(deal) && drawDeal(o, random, d); ++deal) {
        const GameState dealt = dealtWorld(o, d, random);
        for (int i = 0; i < n; ++i) {
            GameState x = dealt;
            playContract(x, o.seat, o.trump, o.contract, o.adjutantCard, arrays[i].data());
            playOut(x);
            total[i] += outcomeFor(x, o.seat);
        }
    }
    return arrays[bestOf(total.data(), n)];
}

BidChoice StrongPlayer::bid(const Observation& o) {
    // The lowest bid it could make now in each trump.
    struct Contract { int trump; int count; };
    std::vector<Contract> open;
    for (int t : {0, 1, 2, 3, 5}) {
        if (t == kNoTrump && o.rules[14] != 0) continue;
        const int count = isHigherBid(o.bidCount, t, o.bidCount, o.bidSuit) ? o.bidCount : o.bidCount + 1;
        if (count <= 20) open.push_back({t, count});
    }
    if (open.empty()) return {};
    const int n = static_cast<int>(open.size());
    // Face cards its side took in each simulated contract; the characters'
    // play does not depend on the count bid, so one game answers every count.
    std::vector<std::array<int, 21>> taken(n);
    for (auto& row : taken) row.fill(0);
    SearchRandom random(decisionSeed(options_.seed, o));
    const Budget budget(options_, n);
    SampledDeal d;
    int deals = 0;
    for (; budget.another(deals) && drawDeal(o, random, d); ++deals) {
        const GameState dealt = dealtWorld(o, d, random);
        for (int i = 0; i < n; ++i) {
            GameState x = dealt;
            playContract(x, o.seat, open[i].trump, open[i].count, -1, nullptr);
            playOut(x);
            ++taken[i][std::clamp(maisu(x, 5), 0, 20)];
        }
    }
    if (deals == 0) return {};
    int best = -1;
    double bestChance = options_.bidConfidence;
    for (int i = 0; i < n; ++i) {
        int made = 0;
        for (int c = open[i].count; c <= 20; ++c) made += taken[i][c];
        const double chance = static_cast<double>(made) / deals;
        if (chance >= bestChance) {
            best = i;
            bestChance = chance;
        }
    }
    if (best < 0) return {};
    return {true, open[best].count, open[best].trump};
}

}  // namespace tarvello
