#include "cpu/bid_eval.h"

namespace tarvello {
namespace {

// Each character's temperament as a head start per contract
// (club, diamond, heart, spade, no trump).
constexpr int16_t kCharacterBias[5][5] = {
    {10, 0, 20, 75, 0},       // ルル＝ララ leans to spades
    {-10, -20, 0, -15, 0},    // モグタ is cautious
    {60, 0, 20, 5, 0},        // ドルメ leans to clubs
    {60, 50, 70, 55, 30},     // ぷにこ is bold in everything
    {10, 0, 20, 5, 100},      // クロボウ leans to no trump
};

// What each card is worth to each contract. A 2 backs its own suit as the
// same-two card, a jack is the right bower of its suit and the left bower of
// the other suit of its colour, the black suits lend each other a little more
// than they lend the red ones, and the heart Q (which captures the Mighty) is
// worth something under any trump.
constexpr int16_t kCardPoints[53][5] = {
    // clubs 2..A
    {75, 25, 25, 30, 30}, {51, 20, 20, 25, 0}, {32, 0, 0, 5, 0}, {33, 0, 0, 5, 0}, {34, 0, 0, 5, 0},
    {35, 0, 0, 6, 0}, {40, 0, 0, 7, 0}, {45, 0, 0, 8, 0}, {50, 0, 0, 9, 0}, {80, 0, 0, 105, 0},
    {55, 3, 3, 13, 10}, {60, 10, 10, 20, 20}, {70, 20, 20, 30, 30},
    // diamonds 2..A
    {25, 75, 25, 25, 30}, {20, 31, 20, 20, 0}, {0, 32, 0, 0, 0}, {0, 33, 0, 0, 0}, {0, 34, 0, 0, 0},
    {0, 35, 0, 0, 0}, {0, 40, 0, 0, 0}, {0, 45, 0, 0, 0}, {0, 50, 0, 0, 0}, {0, 80, 105, 0, 0},
    {3, 55, 3, 3, 10}, {10, 60, 10, 10, 20}, {20, 70, 20, 20, 30},
    // hearts 2..A
    {25, 25, 75, 25, 30}, {20, 20, 31, 20, 0}, {0, 0, 32, 0, 0}, {0, 0, 33, 0, 0}, {0, 0, 34, 0, 0},
    {0, 0, 35, 0, 0}, {0, 0, 40, 0, 0}, {0, 0, 45, 0, 0}, {0, 0, 50, 0, 0}, {0, 105, 80, 0, 0},
    {28, 28, 65, 28, 30}, {10, 10, 60, 10, 20}, {20, 20, 70, 20, 30},
    // spades 2..K, then the Mighty
    {30, 25, 25, 75, 30}, {25, 20, 20, 31, 0}, {5, 0, 0, 32, 0}, {5, 0, 0, 33, 0}, {5, 0, 0, 34, 0},
    {6, 0, 0, 35, 0}, {7, 0, 0, 40, 0}, {8, 0, 0, 45, 0}, {9, 0, 0, 50, 0}, {105, 0, 0, 80, 0},
    {13, 3, 3, 55, 10}, {20, 10, 10, 60, 20}, {130, 130, 130, 130, 80},
    // the Joker
    {100, 100, 100, 100, 100},
};

}  // namespace

void SengenTensu(GameState& s) {
    for (int seat = 0; seat < 5; ++seat) {
        int16_t* score = s.intCpuParam[seat];
        for (int col = 0; col < 5; ++col) score[col] = kCharacterBias[seat][col];
        // "クラブ伝説" deals the clubs high, and every character knows it.
        if (s.intRule[rule::kClubLegend] == 1) score[0] = static_cast<int16_t>(score[0] + 100);
        // Only the ten dealt cards: the kitty is never seen before the bid.
        for (int slot = 0; slot < 10; ++slot) {
            const int16_t c = s.intTefuda[seat][slot];
            if (c < 0 || c > kJoker) continue;
            for (int col = 0; col < 5; ++col) score[col] = static_cast<int16_t>(score[col] + kCardPoints[c][col]);
        }
    }
}

}  // namespace tarvello
