#include "cpu/deal_sampler.h"

#include <bit>

#include "core/hand.h"
#include "cpu/hand_scan.h"

namespace tarvello {

namespace {

using cpu::cardBit;

// A place the unseen cards can go: a seat's hand, the face-down discards or
// the kitty, with the number of cards it still takes and the cards it may.
struct Bin {
    uint64_t allowed = 0;
    int room = 0;
    uint64_t got = 0;
};

constexpr int kMaxBins = 6;
constexpr int kSubsets = 1 << kMaxBins;

// Deals the cards one at a time into bins picked at random in proportion
// to their room, never into one that would leave the rest no way to fit:
// by Hall's theorem the rest fit exactly when, for every set of bins, the
// cards that may only go into those bins are no more than their room.
class Assigner {
public:
    Assigner(Bin* bins, int binCount) : bins_(bins), binCount_(binCount) {}

    void addCard(int c) {
        ++waiting_[binsOf(c)];
    }

    bool fits() const {
        const int subsets = 1 << binCount_;
        int only[kSubsets];
        for (int set = 0; set < subsets; ++set) only[set] = waiting_[set];
        for (int b = 0; b < binCount_; ++b)
            for (int set = 0; set < subsets; ++set)
                if (set >> b & 1) only[set] += only[set ^ (1 << b)];
        for (int set = 0; set < subsets; ++set) {
            int room = 0;
            for (int b = 0; b < binCount_; ++b) room += (set >> b & 1) ? bins_[b].room : 0;
            if (only[set] > room) return false;
        }
        return true;
    }

    bool place(int c, SearchRandom& random) {
        const int mask = binsOf(c);
        --waiting_[mask];
        int candidates[kMaxBins];
        int n = 0;
        for (int b = 0; b < binCount_; ++b)
            if ((mask >> b & 1) && bins_[b].room > 0) candidates[n++] = b;
        while (n > 0) {
            int total = 0;
            for (int k = 0; k < n; ++k) total += bins_[candidates[k]].room;
            int pick = random.below(total);
            int k = 0;
            while (pick >= bins_[candidates[k]].room) pick -= bins_[candidates[k++]].room;
            Bin& bin = bins_[candidates[k]];
            --bin.room;
            if (fits()) {
                bin.got |= cardBit(c);
                return true;
            }
            ++bin.room;
            candidates[k] = candidates[--n];
        }
        return false;
    }

private:
    int binsOf(int c) const {
        int mask = 0;
        for (int b = 0; b < binCount_; ++b) mask |= static_cast<int>(bins_[b].allowed >> c & 1) << b;
        return mask;
    }

    Bin* bins_;
    int binCount_;
    int waiting_[kSubsets] = {};
};

}  // namespace

bool sampleDeal(const Observation& o, SearchRandom& random, SampledDeal& deal) {
    deal = SampledDeal{};
    uint64_t excluded[5];
    shownExclusions(o, excluded);
    uint64_t played = 0;
    for (int i = 0; i < o.playCount; ++i) played |= cardBit(o.plays[i].card);
    const uint64_t unseen = cpu::kAllCards & ~o.hand & ~played & ~o.discards & ~o.kitty;

    Bin bins[kMaxBins];
    int binOfSeat[5] = {-1, -1, -1, -1, -1};
    int binCount = 0;
    for (int seat = 0; seat < 5; ++seat) {
        if (seat == o.seat) continue;
        binOfSeat[seat] = binCount;
        bins[binCount++] = Bin{unseen & ~excluded[seat], cardsHeld(o, seat), 0};
    }
    int discardBin = -1, kittyBin = -1;
    if (o.decision == Decision::Card && o.hiddenDiscards > 0) {
        discardBin = binCount;
        bins[binCount++] = Bin{unseen & ~cpu::kFaceCards, o.hiddenDiscards, 0};
    }
    if (o.decision == Decision::Bid || o.decision == Decision::AdjutantCard) {
        kittyBin = binCount;
        bins[binCount++] = Bin{unseen, 3, 0};
    }
    int room = 0;
    for (int b = 0; b < binCount; ++b) room += bins[b].room;
    const int unseenCount = hand_detail::bitCount(unseen);
    if (room != unseenCount) return false;

    int cards[53];
    int count = 0;
    for (uint64_t rest = unseen; rest != 0; rest &= rest - 1) cards[count++] = std::countr_zero(rest);
    for (int i = count - 1; i > 0; --i) std::swap(cards[i], cards[random.below(i + 1)]);
    Assigner assigner(bins, binCount);
    for (int i = 0; i < count; ++i) assigner.addCard(cards[i]);
    if (!assigner.fits()) return false;
    for (int i = 0; i < count; ++i)
        if (!assigner.place(cards[i], random)) return false;

    for (int seat = 0; seat < 5; ++seat) deal.hands[seat] = seat == o.seat ? o.hand : bins[binOfSeat[seat]].got;
    if (o.decision == Decision::Card) {
        deal.discards = o.discards | (discardBin >= 0 ? bins[discardBin].got : 0);
        if (o.isNapoleon()) deal.discards = o.discards;
    }
    if (kittyBin >= 0) deal.kitty = bins[kittyBin].got;
    return true;
}

}  // namespace tarvello
