// How a computer player rates the trick in progress: the power of every
// card, who is winning, and whether that seat is a friend.
#include <algorithm>
#include <bit>
#include <cstring>

#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

constexpr int kLowestCode = -26;
constexpr int kHighestCode = 78;

// A suit's thirteen codes land inside the power table for suits 0..5 (5 is
// no-trump, whose codes 65..77 no card has).
constexpr bool suitFitsTable(int suit) { return suit >= 0 && suit * 13 + 12 <= kHighestCode; }
constexpr bool codeFitsTable(int code) { return code >= kLowestCode && code <= kHighestCode; }

// The table for cards 0..52 is fixed by the lead suit and the trump alone;
// the common pairs (a real lead suit, a trump or no trump) are laid out once.
struct BaseTable {
    int16_t power[4][5][53] = {};
};

constexpr int trumpColumn(int t) { return t == kNoTrump ? 4 : t; }

constexpr BaseTable makeBaseTable() {
    BaseTable b;
    for (int d = 0; d < 4; ++d)
        for (int col = 0; col < 5; ++col) {
            const int t = col == 4 ? kNoTrump : col;
            int16_t* p = b.power[d][col];
            for (int r = 0; r < 13; ++r) p[d * 13 + r] = static_cast<int16_t>(r + 1);
            if (t != kNoTrump) {
                for (int r = 0; r < 13; ++r) p[t * 13 + r] = static_cast<int16_t>(r + 15);
                p[rightBower(t)] = 30;
                p[leftBower(t)] = 29;
            }
            p[kMighty] = 32;
            p[kJoker] = 31;
        }
    return b;
}
constexpr BaseTable kBase = makeBaseTable();
// Under no trump the trump row (with its right bower) lands on codes 65..77.
constexpr int16_t kNoTrumpRow[13] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 30, 25, 26, 27};

// Writes the power table: cards 0..50 count nothing, the lead suit 1..13,
// trumps 15..27, then the Mighty, the Joker and the bowers on top. Under no
// trump the trump rows and bowers land on codes no card has (65..77, 74, -17).
void buildPowers(GameState& s, int d, int t) {
    if (d >= 0 && d < 4 && ((t >= 0 && t < 4) || t == kNoTrump)) {
        std::memcpy(&s.cardPower(0), kBase.power[d][trumpColumn(t)], sizeof kBase.power[d][0]);
        if (t == kNoTrump) {
            std::memcpy(&s.cardPower(t * 13), kNoTrumpRow, sizeof kNoTrumpRow);
            s.cardPower(leftBower(t)) = 29;
        }
        return;
    }
    // A Joker lead before the play step has named its suit (d = 4), or a
    // state nobody should build: the rows that fit the table are written.
    std::fill_n(&s.cardPower(0), 51, int16_t{0});
    if (suitFitsTable(d))
        for (int r = 0; r < 13; ++r) s.cardPower(d * 13 + r) = static_cast<int16_t>(r + 1);
    if (suitFitsTable(t))
        for (int r = 0; r < 13; ++r) s.cardPower(t * 13 + r) = static_cast<int16_t>(r + 15);
    s.cardPower(kMighty) = 32;
    s.cardPower(kJoker) = 31;
    if (codeFitsTable(rightBower(t))) s.cardPower(rightBower(t)) = 30;
    if (codeFitsTable(leftBower(t))) s.cardPower(leftBower(t)) = 29;
}

// Fills intCardPower and intBafudaPower and returns the seat whose card on
// the table is strongest (0 when the table is empty; ties keep the lower seat).
int rateTrick(GameState& s) {
    const int d = s.intDaifudaSuit;
    const int t = s.intSengenSuit;
    buildPowers(s, d, t);

    // Which seats have a card face up, and whether all of them follow the
    // lead suit (a card c is of suit d when d * 13 <= c <= d * 13 + 12).
    unsigned onTable = 0;
    bool allFollow = true;
    for (int seat = 0; seat < 5; ++seat) {
        if (s.view.seat[seat].table == kPicBlank) continue;
        onTable |= 1u << seat;
        if (static_cast<unsigned>(s.intBafuda[seat] - d * 13) >= 13u) allFollow = false;
    }

    // Same-two: with every card so far of the lead suit (a Joker breaks it),
    // the 2s rise; never in the first trick. A network game keeps its own flag.
    if (!s.bNetPlay) s.bSameSuit = s.intTurn != 0 && allFollow ? 1 : 0;
    if (s.bSameSuit && s.intTurn != 0) {
        if (codeFitsTable(d * 13)) s.cardPower(d * 13) = 14;
        if (codeFitsTable(t * 13)) s.cardPower(t * 13) = 28;
    }
    // The queens that capture the Mighty are judged on the five last cards,
    // those of the previous trick still lying in intBafuda included.
    if (cpu::amongBafuda(s, kMighty) && cpu::amongBafuda(s, kYoromeki)) {
        s.cardPower(kYoromeki) = 33;
        if (s.intRule[1] == 0 && cpu::amongBafuda(s, kYoromekiGaeshi)) s.cardPower(kYoromekiGaeshi) = 34;
    }

    // A network game does not look at the table at all.
    for (auto& p : s.intBafudaPower) p = 0;
    if (s.bNetPlay) return 0;
    int w = 0;
    for (unsigned m = onTable; m; m &= m - 1) {
        const int seat = std::countr_zero(m);
        const int16_t c = s.intBafuda[seat];
        const int16_t p = codeFitsTable(c) ? s.cardPower(c) : int16_t{0};
        s.intBafudaPower[seat] = p;
        if (p > s.intBafudaPower[w]) w = seat;
    }
    return w;
}

// The adjutant knows the Napoleon from the start; everybody else goes by the
// cyan marks on the role labels, so an allied seat takes the hidden adjutant
// for a friend until he shows himself.
bool sameSide(const GameState& s, int asker, int winner) {
    if (s.bNetPlay) return false;
    const int askerSide = sideOf(s.intYakusyoku[asker]);
    if (askerSide == 1) return sideOf(s.intYakusyoku[winner]) == 2;
    return s.view.seat[winner].roleCyan == s.view.seat[asker].roleCyan;
}

}  // namespace

namespace cpu {
TrickRead readTrick(GameState& s) {
    const int w = rateTrick(s);
    const int asker = s.intJunban;
    const bool friendly = asker >= 0 && asker < 5 && sameSide(s, asker, w);
    return {s.intBafudaPower[w], friendly};
}
}  // namespace cpu

int16_t IchibanCard(GameState& s, int u) {
    const cpu::TrickRead read = cpu::readTrick(s);
    if (u == 0) return read.best;
    return read.partnerWins ? 1 : 0;
}

int16_t intDare(const GameState& s, int card) {
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] == card) return static_cast<int16_t>(seat);
    return 0;
}

}  // namespace tarvello
