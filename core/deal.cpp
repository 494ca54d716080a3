#include "core/deal.h"

#include "core/hand.h"

namespace tarvello {

int dealMultiplier(const std::string& timeText, int highCard) {
    return highCard + leadingNumber(timeLabel(timeText, 2)) + 10 * leadingNumber(timeLabel(timeText, 3)) +
           100 * leadingNumber(timeLabel(timeText, 4));
}

namespace {

// The drawing itself, kept out of line: inlined next to the vector code of
// the sort the compiler would reload that code's constants at every draw.
[[gnu::noinline]] void drawHands(GameState& s, int highCard, int handSize, int lastSeat, int m) {
    // "クラブ伝説": a drawn club is often swapped for a higher card. Whether a
    // run is biased depends only on the time multiplier.
    const bool biased = s.intRule[rule::kClubLegend] == 1 && m % 3 != 0;
    // The game's deck of 53 gets a constant divisor (a multiply, not a division).
    const auto drawCard = [&s, m, highCard]() {
        const int v = static_cast<int>(s.random.nextTimesRounded(m));
        return highCard == 52 ? v % 53 : v % (highCard + 1);
    };
    for (int seat = 0; seat <= lastSeat; ++seat) {
        for (int slot = 0; slot < handSize;) {
            int c = drawCard();
            if (biased) {
                const int f = static_cast<int>(s.random.nextTimesRounded(m)) % 19;
                if (c <= 12) {
                    if (f <= 3) c += 4;
                    else if (f <= 6) c += 10;
                    else if (f <= 10) c += 20;
                    else if (f <= 14) c += 30;
                }
            }
            // A card already dealt is drawn again. Whether a draw is taken
            // is a coin toss late in the deal, so nothing jumps on it: the
            // card is written to the slot either way (a refused one is
            // overwritten by the next draw) and the slot moves by 0 or 1.
            const int taken = s.intHaifu[c] == 0;
            s.intTefuda[seat][slot] = static_cast<int16_t>(c);
            s.intHaifu[c] = 1;
            slot += taken;
        }
        // The suits are counted once the hand is complete, not at every draw.
        for (int slot = 0; slot < handSize; ++slot) {
            const int c = s.intTefuda[seat][slot];
            if (c != kJoker) ++s.intSuitMaisu[seat][c / 13];
        }
    }
}

}  // namespace

void Haifu(GameState& s, int highCard, int handSize, int lastSeat) {
    for (auto& seat : s.intTefuda)
        for (auto& slot : seat) slot = kEmpty;
    for (int c = 0; c <= highCard; ++c) s.intHaifu[c] = 0;
    drawHands(s, highCard, handSize, lastSeat, dealMultiplier(s.strTimeText, highCard));
    int kitty = 0;
    for (int c = 0; c <= highCard && kitty < 3; ++c)
        if (s.intHaifu[c] == 0) s.intFu[kFuKitty][kitty++] = static_cast<int16_t>(c);
    SortTefuda(s, 12);
}

void SortTefuda(GameState& s, int topSlot) {
    if (topSlot == 12) {
        // The game's own sort: each seat's row as sortSeat lays it out.
        for (int seat = 0; seat <= 4; ++seat) sortSeat(s, seat);
        for (auto& slot : s.intSortTefuda[5]) slot = kEmpty;
        return;
    }
    for (auto& seat : s.intSortTefuda)
        for (auto& slot : seat) slot = kEmpty;
    for (int seat = 0; seat <= 4; ++seat) {
        // Counting sort over the 53 codes: a hand holds each code at most once
        // in play, but the loop keeps duplicates as the scan would.
        int16_t count[53] = {};
        for (int i = 0; i < 13; ++i) {
            const int16_t c = s.intTefuda[seat][i];
            if (c >= 0 && c <= 52) ++count[c];
        }
        int slot = topSlot;
        for (int c = 52; c >= 0 && slot >= 0; --c)
            for (int n = count[c]; n > 0 && slot >= 0; --n) s.intSortTefuda[seat][slot--] = static_cast<int16_t>(c);
    }
}

}  // namespace tarvello
