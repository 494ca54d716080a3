// How a computer player rates the trick in progress: the power of every
// card, who is winning, and whether that seat is a friend.
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "core/power_table.h"
#include "cpu/card_select.h"
#include "cpu/hand_scan.h"

namespace tarvello {
namespace {

constexpr int kLowestCode = -26;
constexpr int kHighestCode = 78;

// A suit's thirteen codes land inside the power table for suits 0..5 (5 is
// no-trump, whose codes 65..77 no card has).
constexpr bool suitFitsTable(int suit) { return suit >= 0 && suit * 13 + 12 <= kHighestCode; }
constexpr bool codeFitsTable(int code) { return static_cast<unsigned>(code - kLowestCode) <= kHighestCode - kLowestCode; }

// Writes the power table: cards 0..50 count nothing, the lead suit 1..13,
// trumps 15..27, then the Mighty, the Joker and the bowers on top. Under no
// trump the trump rows and bowers land on codes no card has (65..77, 74, -17).
void buildPowers(GameState& s, int d, int t) {
    if (usualPowerPair(d, t)) {
        writeUsualPowers(s, d, t);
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

// Fills intCardPower and intBafudaPower (and the memo's copy of the latter)
// and returns the seat whose card on the table is strongest (0 when the
// table is empty; ties keep the lower seat).
int rateTrickFresh(GameState& s, TrickRatingMemo& m) {
    const int d = s.intDaifudaSuit;
    const int t = s.intSengenSuit;
    buildPowers(s, d, t);

    // Which seats have a card face up, and whether all of them follow the
    // lead suit (a card c is of suit d when d * 13 <= c <= d * 13 + 12).
    // Without branches on the cards: which places are filled changes with
    // every card.
    bool allFollow = true;
    for (int seat = 0; seat < 5; ++seat) {
        const bool on = s.view.seat[seat].table != kPicBlank;
        // Bitwise, not && and ||: those would branch.
        allFollow &= !on | (static_cast<unsigned>(s.intBafuda[seat] - d * 13) < 13u);
    }

    // Same-two: with every card so far of the lead suit (a Joker breaks it),
    // the 2s rise; never in the first trick. A network game keeps its own flag.
    if (!s.bNetPlay) s.bSameSuit = s.intTurn != 0 && allFollow ? 1 : 0;
    // Whether the 2s rise follows the cards, so the entries are written
    // either way, with their risen or their present power.
    const bool sameTwo = s.bSameSuit && s.intTurn != 0;
    if (codeFitsTable(d * 13)) {
        int16_t& p = s.cardPower(d * 13);
        p = sameTwo ? int16_t{14} : p;
    }
    if (codeFitsTable(t * 13)) {
        int16_t& p = s.cardPower(t * 13);
        p = sameTwo ? int16_t{28} : p;
    }
    // The queens that capture the Mighty are judged on the five last cards,
    // those of the previous trick still lying in intBafuda included.
    if (cpu::amongBafuda(s, kMighty) && cpu::amongBafuda(s, kYoromeki)) {
        s.cardPower(kYoromeki) = 33;
        if (s.intRule[rule::kYoromekiGaeshi] == 0 && cpu::amongBafuda(s, kYoromekiGaeshi)) s.cardPower(kYoromekiGaeshi) = 34;
    }

    // A network game does not look at the table at all.
    if (s.bNetPlay) {
        for (int seat = 0; seat < 6; ++seat) s.intBafudaPower[seat] = m.bafudaPower[seat] = 0;
        return 0;
    }
    // A place with no card counts power 0, and powers are never negative, so
    // it never takes the lead; nor does a later card of only equal power.
    // Each power goes to the memo as it is worked out: copying the row over
    // afterwards would read it back in one wide load over five fresh narrow
    // stores, which waits for them to reach the cache.
    s.intBafudaPower[5] = m.bafudaPower[5] = 0;
    int w = 0;
    int best = 0;
    for (int seat = 0; seat < 5; ++seat) {
        const int16_t c = s.intBafuda[seat];
        const bool counts = (s.view.seat[seat].table != kPicBlank) & codeFitsTable(c);
        const int mask = -static_cast<int>(counts);  // all ones when the card counts
        // Read through a const state: a read is no write (see cardPower()).
        const int p = std::as_const(s).cardPower(c & mask) & mask;
        s.intBafudaPower[seat] = m.bafudaPower[seat] = static_cast<int16_t>(p);
        w = p > best ? seat : w;
        best = p > best ? p : best;
    }
    return w;
}

// Whether the memo was made from exactly what the rating would read now.
// The cards come first: every other rating follows a new card and fails there.
bool memoHolds(const GameState& s, const TrickRatingMemo& m) {
    if (!m.valid || std::memcmp(m.bafuda, s.intBafuda, sizeof m.bafuda) != 0) return false;
    if (m.lead != s.intDaifudaSuit || m.trump != s.intSengenSuit || m.turn != s.intTurn ||
        m.rule1 != s.intRule[rule::kYoromekiGaeshi] || m.netPlay != s.bNetPlay || (s.bNetPlay && m.netSameSuit != s.bSameSuit))
        return false;
    for (int seat = 0; seat < 5; ++seat)
        if (m.table[seat] != s.view.seat[seat].table) return false;
    return m.powerWrites == s.powerWrites;
}

// rateTrickFresh, or its last result copied back when nothing it reads has
// changed since. The power table is part of what it reads: the rating
// leaves entries outside the rows it writes as they were, and ImaIchiban,
// BuildCardPower and TurnSyohai rebuild the table in between. So the memo
// counts only while the table is still exactly what the rating left (no
// cardPower() access since); then working it out again would write the very
// same values everywhere.
int rateTrick(GameState& s) {
    TrickRatingMemo& m = s.trickMemo;
    static_assert(sizeof m.bafudaPower == sizeof s.intBafudaPower);
    if (memoHolds(s, m)) {
        std::memcpy(s.intBafudaPower, m.bafudaPower, sizeof m.bafudaPower);
        s.bSameSuit = m.sameSuit;
        return m.winner;
    }
    m.valid = true;
    std::memcpy(m.bafuda, s.intBafuda, sizeof m.bafuda);
    for (int seat = 0; seat < 5; ++seat) m.table[seat] = s.view.seat[seat].table;
    m.lead = s.intDaifudaSuit;
    m.trump = s.intSengenSuit;
    m.turn = s.intTurn;
    m.rule1 = s.intRule[rule::kYoromekiGaeshi];
    m.netPlay = s.bNetPlay;
    m.netSameSuit = s.bSameSuit;
    const int w = rateTrickFresh(s, m);
    m.powerWrites = s.powerWrites;
    m.sameSuit = s.bSameSuit;
    m.winner = static_cast<int16_t>(w);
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
    // The winning-card indicator asks for the power alone at every card; who
    // the winner sides with is no use to it (and changes nothing).
    if (u == 0) return s.intBafudaPower[rateTrick(s)];
    return cpu::readTrick(s).partnerWins ? 1 : 0;
}

int16_t intDare(const GameState& s, int card) {
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] == card) return static_cast<int16_t>(seat);
    return 0;
}

}  // namespace tarvello
