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
// cards that may only go into those bins are no more than their room. Both
// sides of that inequality are kept for every set of bins and brought up to
// date card by card, so a check is one pass over the sets.
class Assigner {
public:
    Assigner(Bin* bins, int binCount) : bins_(bins), binCount_(binCount), subsets_(1 << binCount) {
        for (int set = 0; set < subsets_; ++set)
            for (int b = 0; b < binCount_; ++b) room_[set] += (set >> b & 1) ? bins_[b].room : 0;
    }

    // A card still to deal: it counts for every set of bins that holds all
    // the bins it may go into.
    void addCard(int c) {
        const int mask = binsOf(c);
        for (int set = 0; set < subsets_; ++set) only_[set] += (set & mask) == mask;
    }

    bool fits() const {
        for (int set = 0; set < subsets_; ++set)
            if (only_[set] > room_[set]) return false;
        return true;
    }

    bool place(int c, SearchRandom& random) {
        const int mask = binsOf(c);
        for (int set = 0; set < subsets_; ++set) only_[set] -= (set & mask) == mask;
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
            const int b = candidates[k];
            // Only the sets holding bin b lose room, and only those that do
            // not hold every bin the card may go into lose no card with it.
            bool fit = true;
            for (int set = 0; set < subsets_; ++set)
                if ((set >> b & 1) && (set & mask) != mask && only_[set] > room_[set] - 1) fit = false;
            if (fit) {
                for (int set = 0; set < subsets_; ++set) room_[set] -= set >> b & 1;
                --bins_[b].room;
                bins_[b].got |= cardBit(c);
                return true;
            }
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
    int subsets_;
    int only_[kSubsets] = {};  // cards to deal that may go only into the set's bins
    int room_[kSubsets] = {};  // the room of the set's bins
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
