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

class Assigner {
public:
    Assigner(Bin* bins, int binCount, SearchRandom& random) : bins_(bins), binCount_(binCount), random_(random) {}

    // Places cards[from..] one by one, the most constrained card first,
    // each in a bin picked at random in proportion to its room; backs up
    // when a card finds no room. Gives up after a fixed amount of work.
    bool place(const int* cards, int count, int at) {
        if (at == count) return true;
        if (++work_ > kWorkLimit) return false;
        const int c = cards[at];
        int candidates[kMaxBins];
        int weights[kMaxBins];
        int n = 0, total = 0;
        for (int b = 0; b < binCount_; ++b) {
            if (bins_[b].room > 0 && (bins_[b].allowed >> c & 1)) {
                candidates[n] = b;
                weights[n] = bins_[b].room;
                total += bins_[b].room;
                ++n;
            }
        }
        while (n > 0) {
            int pick = random_.below(total);
            int k = 0;
            while (pick >= weights[k]) pick -= weights[k++];
            Bin& bin = bins_[candidates[k]];
            --bin.room;
            bin.got |= cardBit(c);
            if (place(cards, count, at + 1)) return true;
            ++bin.room;
            bin.got &= ~cardBit(c);
            total -= weights[k];
            candidates[k] = candidates[n - 1];
            weights[k] = weights[n - 1];
            --n;
        }
        return false;
    }

private:
    static constexpr long kWorkLimit = 20000;
    Bin* bins_;
    int binCount_;
    SearchRandom& random_;
    long work_ = 0;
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

    // The cards in random order, then those with the fewest places first.
    int cards[53];
    int count = 0;
    for (uint64_t rest = unseen; rest != 0; rest &= rest - 1) cards[count++] = std::countr_zero(rest);
    for (int i = count - 1; i > 0; --i) std::swap(cards[i], cards[random.below(i + 1)]);
    int places[53] = {};
    for (int c = 0; c < 53; ++c)
        for (int b = 0; b < binCount; ++b) places[c] += bins[b].allowed >> c & 1;
    for (int i = 1; i < count; ++i) {
        const int c = cards[i];
        int j = i;
        for (; j > 0 && places[cards[j - 1]] > places[c]; --j) cards[j] = cards[j - 1];
        cards[j] = c;
    }
    Assigner assigner(bins, binCount, random);
    if (!assigner.place(cards, count, 0)) return false;

    for (int seat = 0; seat < 5; ++seat) deal.hands[seat] = seat == o.seat ? o.hand : bins[binOfSeat[seat]].got;
    if (o.decision == Decision::Card) {
        deal.discards = o.discards | (discardBin >= 0 ? bins[discardBin].got : 0);
        if (o.isNapoleon()) deal.discards = o.discards;
    }
    if (kittyBin >= 0) deal.kitty = bins[kittyBin].got;
    return true;
}

}  // namespace tarvello
