#include "cpu/search_world.h"

#include <bit>

#include "core/adjutant.h"
#include "core/bidding.h"
#include "core/deal.h"
#include "core/display.h"
#include "core/game_engine.h"
#include "core/scoring.h"
#include "core/self_play.h"
#include "core/trick.h"
#include "cpu/bid_eval.h"
#include "cpu/card_select.h"

namespace tarvello {

namespace {

// The cards of a set in a random order, into the first slots of a hand row.
void dealInto(int16_t (&row)[13], uint64_t cards, SearchRandom& random) {
    int n = 0;
    for (; cards != 0; cards &= cards - 1) row[n++] = static_cast<int16_t>(std::countr_zero(cards));
    for (int i = n - 1; i > 0; --i) std::swap(row[i], row[random.below(i + 1)]);
    for (int i = n; i < 13; ++i) row[i] = kEmpty;
}

// Moves a card of the row to its front, the others keeping their order.
void dealtFirst(int16_t (&row)[13], int card) {
    int slot = 0;
    while (slot < 13 && row[slot] != card) ++slot;
    for (; slot > 0 && slot < 13; --slot) std::swap(row[slot], row[slot - 1]);
}

}  // namespace

GameState dealtWorld(const Observation& o, const SampledDeal& d, SearchRandom& random) {
    GameState w;
    for (int i = 0; i < 15; ++i) w.intRule[i] = o.rules[i];
    w.intRule[rule::kSeat] = 0;
    w.intPlayerSeat = kNoSeat;
    w.intInterval = 500;
    w.timer1Period = 500;
    resetTableView(w);

    uint64_t dealt[5];
    uint64_t kitty = d.kitty;
    for (int seat = 0; seat < 5; ++seat) dealt[seat] = d.hands[seat];
    if (o.decision == Decision::Discards) {
        // The Napoleon holds the kitty already: he was dealt the rest.
        dealt[o.napoleon] &= ~o.kitty;
        kitty = o.kitty;
    } else if (o.decision == Decision::Card) {
        // Cards played come back into the hands that played them. Which of
        // the Napoleon's thirteen came from the kitty no longer matters to
        // anyone's play: his discards stand in for it.
        for (int i = 0; i < o.playCount; ++i) dealt[o.plays[i].seat] |= uint64_t{1} << o.plays[i].card;
        kitty = d.discards;
    }
    for (int c = 0; c <= 52; ++c) w.intHaifu[c] = 1;
    for (int seat = 0; seat < 5; ++seat) dealInto(w.intTefuda[seat], dealt[seat], random);
    for (auto& slot : w.intTefuda[5]) slot = kEmpty;
    int k = 0;
    for (uint64_t rest = kitty; rest != 0 && k < 3; rest &= rest - 1) {
        const int c = std::countr_zero(rest);
        w.intHaifu[c] = 0;
        w.intFu[kFuKitty][k++] = static_cast<int16_t>(c);
    }
    for (int seat = 0; seat < 5; ++seat)
        for (int16_t c : w.intTefuda[seat])
            if (c >= 0 && c <= 51) ++w.intSuitMaisu[seat][c / 13];
    SortTefuda(w, 12);
    for (int seat = 0; seat < 5; ++seat) w.intBafuda[seat] = o.priorTable[seat];
    return w;
}

void playContract(GameState& w, int napoleon, int trump, int count, int adjutantCard, const int16_t* discards) {
    QuietHost host;
    w.intSengenMaisu = static_cast<int16_t>(count);
    w.intSengenSuit = static_cast<int16_t>(trump);
    w.intNapoleon = static_cast<int16_t>(napoleon);
    w.intSengenSeat = static_cast<int16_t>(napoleon);
    w.intJunban = static_cast<int16_t>(napoleon);
    w.intPhase = Phase::Bidding;
    w.timer1Enabled = true;
    onTimer1(w, host);  // the bidding ends: the Napoleon is announced
    if (adjutantCard < 0) {
        onTimer1(w, host);  // the character names his card
    } else {
        w.intPhase = Phase::CpuNapoleonKitty;
        w.intFukukanCard = static_cast<int16_t>(adjutantCard);
    }
    napoleonTakesKitty(w, host);
    napoleonDiscards(w, discards);
}

GameState worldForCard(const Observation& o, const SampledDeal& d, SearchRandom& random) {
    GameState w;
    int misfits = 0;
    replayForCard(o, d, random, kUncheckedReplay, w, misfits);
    return w;
}

namespace {

// Misfits of the contract: would the character in the Napoleon's seat,
// holding the deal's cards, have bid that trump that high, and named that
// adjutant card? (His ten cards here are the ones he kept and played, his
// dealt hand with the kitty's best: a little stronger than the one he bid on.)
int contractMisfits(const Observation& o, GameState& w) {
    SengenTensu(w);
    int misfits = 0;
    int lo = 0, hi = 0;
    const int column = o.trump == kNoTrump ? 4 : o.trump;
    if (bidThresholds(o.contract, lo, hi) && w.intCpuParam[o.napoleon][column] <= lo) ++misfits;
    w.intNapoleon = o.napoleon;
    w.intSengenSuit = o.trump;
    if (cpuAdjutantCard(w) != o.adjutantCard) ++misfits;
    return misfits;
}

}  // namespace

bool replayForCard(const Observation& o, const SampledDeal& d, SearchRandom& random, int limit, GameState& w, int& misfits,
                   int* replayed) {
    w = dealtWorld(o, d, random);
    misfits = 0;
    int dummy = 0;
    int& plays = replayed != nullptr ? *replayed : dummy;
    plays = 0;
    if (limit != kUncheckedReplay && o.napoleon != o.seat && isSeat(o.napoleon) && (misfits = contractMisfits(o, w)) > limit)
        return false;
    int16_t discards[3] = {kEmpty, kEmpty, kEmpty};
    int k = 0;
    for (uint64_t rest = d.discards; rest != 0 && k < 3; rest &= rest - 1) discards[k++] = static_cast<int16_t>(std::countr_zero(rest));
    playContract(w, o.napoleon, o.trump, o.contract, o.adjutantCard, discards);
    QuietHost host;
    for (int i = 0; i < o.playCount; ++i) {
        const SeatPlay& play = o.plays[i];
        plays = i + 1;
        // Would the character in that seat, holding this deal's cards, have
        // played the card it did? Some of its choices take the first card
        // of a kind in deal order, which nobody sees: the card played is
        // moved to the front of the seat's deal order, as some order had it.
        // (The choice only reads the table and sets what playing sets again.)
        // Past the first trick the observation no longer holds the previous
        // game's cards that lay on the table during it, which the characters
        // looked at: the first trick is then not judged.
        const bool judged = i >= 5 || o.trick() == 0;
        if (limit != kUncheckedReplay && judged && play.seat != o.seat && w.intJunban == play.seat) {
            dealtFirst(w.intTefuda[play.seat], play.card);
            if (ChooseCard(w) != play.card && ++misfits > limit) return false;
        }
        const bool leads = w.intBafudaMaisu == 0;
        BafudaHyoji(w, host, play.seat, play.card);
        // A Joker lead calls the suit its leader named, whoever he was.
        if (leads && play.card == kJoker) w.intDaifudaSuit = o.leadSuit[i / 5];
        if (w.intPhase == Phase::TrickComplete) collectTrick(w, host);
    }
    return true;
}

void playOut(GameState& w, int seat, int card) {
    QuietHost host;
    if (card != kEmpty) BafudaHyoji(w, host, seat, card);
    for (int tick = 0; tick < 200 && !gameOver(w) && w.timer1Enabled; ++tick) onTimer1(w, host);
}

double outcomeFor(const GameState& w, int seat) {
    const int napoleonSide = maisu(w, 5);
    const bool napoleonWon = w.intSengenMaisu <= napoleonSide;
    const bool onNapoleonSide = sideOf(w.intYakusyoku[seat]) != 0;
    const int ours = onNapoleonSide ? napoleonSide : 20 - napoleonSide;
    return (napoleonWon == onNapoleonSide ? 1.0 : 0.0) + 0.002 * ours;
}

}  // namespace tarvello
