#include "core/deal.h"

#include "core/hand.h"

namespace tarvello {

int dealMultiplier(const std::string& timeText, int highCard) {
    return highCard + leadingNumber(timeLabel(timeText, 2)) + 10 * leadingNumber(timeLabel(timeText, 3)) +
           100 * leadingNumber(timeLabel(timeText, 4));
}

namespace {

// Deals handSize cards to each seat 0..lastSeat, a card already dealt being
// drawn again.
void drawHands(GameState& s, int highCard, int handSize, int lastSeat, int m) {
    // "クラブ伝説": a drawn club is often swapped for a higher card. Whether a
    // run is biased depends only on the time multiplier.
    const bool biased = s.intRule[rule::kClubLegend] == 1 && m % 3 != 0;
    const auto draw = [&s, m, highCard, biased] {
        int c = static_cast<int>(s.random.nextTimesRounded(m)) % (highCard + 1);
        if (biased) {
            const int f = static_cast<int>(s.random.nextTimesRounded(m)) % 19;
            if (c <= 12) {
                if (f <= 3) c += 4;
                else if (f <= 6) c += 10;
                else if (f <= 10) c += 20;
                else if (f <= 14) c += 30;
            }
        }
        return c;
    };
    for (int seat = 0; seat <= lastSeat; ++seat) {
        // A card already dealt is drawn again.
        scans::fillHand(s.intTefuda[seat], handSize, s.intHaifu, draw);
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
    for (int seat = 0; seat <= 4; ++seat) sortSeat(s, seat, topSlot);
    for (auto& slot : s.intSortTefuda[5]) slot = kEmpty;
}

}  // namespace tarvello
