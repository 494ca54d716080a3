#include "cpu/strong_player.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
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

// The work of a decision is counted in cards played, in the set-up of its
// deals and in their playouts alike, so that every decision costs about the
// same time whatever its number of candidates and cards still to play. Set
// against the cost of a card played by the characters:
constexpr int kDealWork = 20;      // drawing a deal and dealing it out
constexpr int kContractWork = 20;  // the end of the bidding, the kitty and the discards
constexpr int kGameWork = kContractWork + 50;  // one whole game: a playout of the budget

// The budget of one decision: always one deal, then more while work is left
// and, under a time limit, while there is time.
class Budget {
public:
    explicit Budget(const StrongOptions& o)
        : work_(static_cast<long>(std::max(1, o.playouts)) * kGameWork),
          limited_(o.timeLimitMs > 0),
          limit_(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double, std::milli>(std::min(o.timeLimitMs, 1e9)))),
          start_(Clock::now()) {}
    bool another(int deals) const {
        return deals == 0 || (spent_ < work_ && (!limited_ || Clock::now() - start_ < limit_));
    }
    void spend(long work) { spent_ += work; }

private:
    long work_;
    long spent_ = 0;
    bool limited_;
    Clock::duration limit_;
    Clock::time_point start_;
};

// One sampled world of a decision and how much it counts: deals that fit
// the other seats' play better count for more.
struct World {
    GameState state;
    double weight = 1.0;
};

// The candidates of a decision and their results deal by deal. Every so
// many deals a candidate that is plainly behind the leader in the deals
// they shared (or has matched it in every one of them, like a card next in
// rank to another of the hand) drops out, and the work goes to the rest.
class Race {
public:
    Race(int candidates, bool eliminates)
        : n_(candidates), eliminates_(eliminates), active_(candidates, true), total_(candidates, 0.0),
          gap_(static_cast<size_t>(candidates * candidates), 0.0), gapSq_(gap_.size(), 0.0) {}

    int candidates() const { return n_; }
    bool active(int i) const { return active_[i]; }
    int activeCount() const { return static_cast<int>(std::count(active_.begin(), active_.end(), true)); }

    // One deal's results (those of candidates out of the race are not read).
    void record(const std::vector<double>& results, double weight) {
        ++deals_;
        weight_ += weight;
        weightSq_ += weight * weight;
        for (int i = 0; i < n_; ++i) {
            if (!active_[i]) continue;
            total_[i] += weight * results[i];
            if (!eliminates_) continue;
            for (int j = 0; j < n_; ++j) {
                if (!active_[j] || j == i) continue;
                const double d = results[i] - results[j];
                gap_[i * n_ + j] += weight * d;
                gapSq_[i * n_ + j] += weight * d * d;
            }
        }
        if (eliminates_ && deals_ >= kFirstCheck && deals_ % kCheckEvery == 0) eliminate();
    }

    // The leader among the candidates still racing (the first of equals).
    int best() const {
        int best = -1;
        for (int i = 0; i < n_; ++i)
            if (active_[i] && (best < 0 || total_[i] > total_[best])) best = i;
        return best;
    }

private:
    static constexpr int kFirstCheck = 48;
    static constexpr int kCheckEvery = 16;
    static constexpr double kBehind = 3.0;  // standard errors of the difference

    void eliminate() {
        // Deals that count too unequally leave too few to judge by.
        const double effective = weightSq_ > 0 ? weight_ * weight_ / weightSq_ : 0.0;
        if (effective < kFirstCheck / 2.0) return;
        const int leader = best();
        for (int i = 0; i < n_; ++i) {
            if (!active_[i] || i == leader) continue;
            // The leader's lead over i, deal by deal, since both raced.
            const double mean = gap_[leader * n_ + i] / weight_;
            const double variance = std::max(0.0, gapSq_[leader * n_ + i] / weight_ - mean * mean);
            if (mean >= 0 && mean * mean >= kBehind * kBehind * variance / effective) active_[i] = false;
        }
    }

    int n_;
    bool eliminates_;
    std::vector<bool> active_;
    std::vector<double> total_;  // weighted results
    std::vector<double> gap_;    // [i * n + j]: weighted sum of i's result less j's
    std::vector<double> gapSq_;  // and of its square
    int deals_ = 0;
    double weight_ = 0, weightSq_ = 0;
};

// The search every decision makes: deal after deal while the budget lasts,
// `setUp(world)` builds a world (false: no deal could be drawn) and spends
// its own work, then every candidate still racing is played out from a copy
// of it by `play(i, copy)`, at `playWork` each, which returns its result.
template <class SetUp, class PlayOut>
int searchDeals(Budget& budget, Race& race, long playWork, SetUp setUp, PlayOut play) {
    World world;
    std::vector<double> results(race.candidates());
    int deals = 0;
    for (; budget.another(deals) && setUp(world); ++deals) {
        for (int i = 0; i < race.candidates(); ++i) {
            results[i] = 0;
            if (!race.active(i)) continue;
            GameState x = world.state;
            results[i] = play(i, x);
        }
        budget.spend(playWork * race.activeCount());
        race.record(results, world.weight);
    }
    return deals;
}

// How much a deal counts for each play of another seat that the character
// there would not have made: the characters play by fixed rules, so their
// cards tell much about their hands and their sides, but a seat may be
// played by someone else, and a world's deal order may tip a close choice.
constexpr double kMisfitWeight = 0.2;
// Deals drawn for each world of a card decision; the one that fits the play
// best is kept.
constexpr int kDrawsPerWorld = 5;

// A deal that fits; a few more tries should the sampler give up on one.
bool drawDeal(const Observation& o, SearchRandom& random, SampledDeal& d) {
    for (int attempt = 0; attempt < 8; ++attempt)
        if (sampleDeal(o, random, d)) return true;
    return false;
}

// The set-up of a decision before the first trick: a deal drawn and dealt.
auto dealOnly(const Observation& o, SearchRandom& random, Budget& budget) {
    return [&o, &random, &budget](World& world) {
        SampledDeal d;
        if (!drawDeal(o, random, d)) return false;
        budget.spend(kDealWork);
        world.state = dealtWorld(o, d, random);
        return true;
    };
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
    const GameState first = worldForCard(o, d, random);
    if (first.intJunban != o.seat || first.intPhase != Phase::Playing) return fallback;
    int16_t candidates[13];
    int n = 0;
    for (int16_t c : cardsOf(o.hand))
        if (n < 13 && isLegalPlay(first, o.seat, c)) candidates[n++] = c;
    if (n == 0) return fallback;
    if (n == 1) return candidates[0];
    Budget budget(options_);
    GameState trial;
    auto setUp = [&](World& world) {
        // The best fitting of a few deals.
        int fewest = -1;
        for (int draw = 0; draw < kDrawsPerWorld && fewest != 0; ++draw) {
            if (!drawDeal(o, random, d)) break;
            int misfits = 0, replayed = 0;
            const bool fits = replayForCard(o, d, random, fewest < 0 ? o.playCount + 2 : fewest - 1, trial, misfits, &replayed);
            budget.spend(kDealWork + kContractWork + 2 * replayed);
            if (fits) {
                std::swap(world.state, trial);
                fewest = misfits;
            }
        }
        world.weight = std::pow(kMisfitWeight, fewest);
        return fewest >= 0;
    };
    Race race(n, true);
    searchDeals(budget, race, 50 - o.playCount, setUp, [&](int i, GameState& x) {
        playOut(x, o.seat, candidates[i]);
        return outcomeFor(x, o.seat);
    });
    return candidates[race.best()];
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
    SearchRandom random(decisionSeed(options_.seed, o));
    Budget budget(options_);
    Race race(n, true);
    searchDeals(budget, race, kGameWork, dealOnly(o, random, budget), [&](int i, GameState& x) {
        playContract(x, o.seat, t, o.contract, candidates[i], nullptr);
        playOut(x);
        return outcomeFor(x, o.seat);
    });
    return candidates[race.best()];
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
    SearchRandom random(decisionSeed(options_.seed, o));
    Budget budget(options_);
    Race race(n, true);
    searchDeals(budget, race, kGameWork, dealOnly(o, random, budget), [&](int i, GameState& x) {
        playContract(x, o.seat, o.trump, o.contract, o.adjutantCard, arrays[i].data());
        playOut(x);
        return outcomeFor(x, o.seat);
    });
    return arrays[race.best()];
}

BidChoice StrongPlayer::bid(const Observation& o) {
    // The lowest bid it could make now in each trump.
    struct Contract { int trump; int count; };
    std::vector<Contract> open;
    const int trumps[] = {kClub, kDiamond, kHeart, kSpade, kNoTrump};
    for (int t : trumps) {
        if (t == kNoTrump && o.rules[rule::kNoTrumpBid] != 0) continue;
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
    Budget budget(options_);
    // Every contract is played out in every deal: the chances are compared.
    Race race(n, false);
    const int deals = searchDeals(budget, race, kGameWork, dealOnly(o, random, budget), [&](int i, GameState& x) {
        playContract(x, o.seat, open[i].trump, open[i].count, -1, nullptr);
        playOut(x);
        ++taken[i][std::clamp(maisu(x, 5), 0, 20)];
        return 0.0;
    });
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
