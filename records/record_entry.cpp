/*
 * Holds the state of record input. Entered cards go straight into intFu and intJunban. The
 * palette, the kitty, the "その他" card and the adjutant choice stay here until finish copies them
 * into the record table. load replaces all of this from a parsed record. finish refuses until all
 * fifty cells are in, then completes the table for FuSave.
 */
#include "records/record_entry.h"

#include <algorithm>

namespace tarvello {

namespace {

// Record input names only the four special cards by their names; any other
// card, a trump ace or two included, is "その他".
AdjutantChoice inputChoiceNaming(Card card, int trump) {
    switch (adjutantKind(card, trump)) {
    case AdjutantKind::Mighty: return AdjutantChoice::Mighty;
    case AdjutantKind::Joker: return AdjutantChoice::Joker;
    case AdjutantKind::RightBower: return AdjutantChoice::RightBower;
    case AdjutantKind::LeftBower: return AdjutantChoice::LeftBower;
    case AdjutantKind::Other: break;
    }
    return AdjutantChoice::Other;
}

}  // namespace

RecordEntry::RecordEntry(GameState& s) : s_(s) {
    // Clears the ten trick rows and their winners. Every trick's winner therefore starts as seat 0
    // until a cell is chosen.
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat) s_.intFu[t][seat] = 0;
        s_.intTurnWinner[t] = 0;
    }
    s_.intJunban = 0;
    // A Napoleon that is not a seat falls back to seat 0. A trump outside clubs..spades, no trump
    // included, falls back to clubs, the four nextTrump cycles through.
    if (!isSeat(s_.intNapoleon)) s_.intNapoleon = 0;
    if (s_.intSengenSuit < kClub || s_.intSengenSuit > kSpade) s_.intSengenSuit = kClub;
    NyuryokuSyoki();
}

void RecordEntry::NyuryokuSyoki() {
    // Each kitty card keeps its rank but moves to clubs. A Joker left by a loaded record becomes
    // clubs rank 0, since the Joker has no rank to keep.
    for (Card& card : kitty_) card = cardOf(kClub, card == kJoker ? 0 : rankOf(card));
    otherCard_ = cardOf(kClub, rankOf(otherCard_));
    onPalette_.fill(true);
    loadedDiscards_.reset();
}

bool RecordEntry::enter(Card card) {
    // A card already used, or outside 0..52, is refused, so each card goes into at most one cell.
    if (entered_ >= kCells || !onPalette(card)) return false;
    // Cell 7, for example, is trick 1, seat 2.
    s_.intFu[entered_ / 5][entered_ % 5] = card;
    onPalette_[card] = false;
    ++entered_;
    s_.intJunban = static_cast<int16_t>(entered_);
    return true;
}

bool RecordEntry::undo() {
    if (entered_ <= 0) return false;
    --entered_;
    s_.intJunban = static_cast<int16_t>(entered_);
    // The cell keeps its value, and only entered_ marks it empty; the next enter overwrites it. A
    // loaded network Joker lead (53..55) goes back as the Joker 52.
    const int card = plainCard(s_.intFu[entered_ / 5][entered_ % 5]);
    if (card >= 0 && card <= kJoker) onPalette_[card] = true;
    return true;
}

void RecordEntry::chooseWinner(int cell) {
    if (cell < 0 || cell >= kCells) return;
    // Only the winning seat of the trick is stored, so a later click in the same trick replaces
    // it: cell 13 makes seat 3 win trick 2.
    s_.intTurnWinner[cell / 5] = static_cast<int16_t>(cell % 5);
}

void RecordEntry::nextNapoleon() { s_.intNapoleon = static_cast<int16_t>((s_.intNapoleon + 1) % 5); }

// Spades wraps to clubs; a loaded no trump (5) steps to (5 + 1) % 4 = 2.
void RecordEntry::nextTrump() { s_.intSengenSuit = static_cast<int16_t>((s_.intSengenSuit + 1) % 4); }

void RecordEntry::nextChoice() { choice_ = nextAdjutantChoice(choice_, true); }

void RecordEntry::nextOtherSuit() { otherCard_ = cardOf((suitOf(otherCard_) + 1) % 4, rankOf(otherCard_)); }

// With by = 12, adding modulo 13 steps one rank down: rank 0 becomes 12.
void RecordEntry::stepOtherRank(int by) { otherCard_ = cardOf(suitOf(otherCard_), (rankOf(otherCard_) + by) % 13); }

// A kitty cell holds a suited card; only a loaded record can put the Joker
// there, and stepping it starts again from the club 2.
void RecordEntry::nextKittySuit(int k) {
    Card& c = kitty_.at(k);
    c = c == kJoker ? cardOf(kClub, 0) : cardOf((suitOf(c) + 1) % 4, rankOf(c));
}

void RecordEntry::stepKittyRank(int k, int by) {
    Card& c = kitty_.at(k);
    c = c == kJoker ? cardOf(kClub, 0) : cardOf(suitOf(c), (rankOf(c) + by) % 13);
}

std::array<Card, 3> RecordEntry::discards() const {
    std::array<Card, 3> found = {0, 0, 0};
    int k = 0;
    // Takes the first three palette cards in card order. With all fifty entered these are the
    // three unplayed cards; with fewer entered they are just the lowest three left.
    for (int c = 0; c <= kJoker && k < 3; ++c)
        if (onPalette_[c]) found[k++] = static_cast<Card>(c);
    // The loaded order is used only while it holds the same three cards as the palette. After the
    // plays change, the sorted set found on the palette is returned.
    if (loadedDiscards_) {
        std::array<Card, 3> a = *loadedDiscards_, b = found;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a == b) return *loadedDiscards_;
    }
    return found;
}

void RecordEntry::load(const NpfRecord& r) {
    // Resets the palette first, so cards of the previous entry do not stay hidden.
    NyuryokuSyoki();
    putRecord(s_, r);
    entered_ = kCells;
    s_.intJunban = kCells;
    for (const auto& trick : r.tricks)
        for (int16_t cell : trick) {
            const int card = plainCard(cell);
            if (card >= 0 && card <= kJoker) onPalette_[card] = false;
        }
    // When the record does not know the kitty, every kitty cell shows clubs rank 0.
    for (int k = 0; k < 3; ++k) kitty_[k] = FuHasYamafuda(r) ? r.kitty[k] : cardOf(kClub, 0);
    loadedDiscards_ = std::array<Card, 3>{r.discards[0], r.discards[1], r.discards[2]};
    // A special card sets its named choice. Any other card, a trump ace or two included, becomes
    // "その他" holding that card, so finish can rebuild the same adjutant card.
    choice_ = inputChoiceNaming(r.adjutantCard, r.trump);
    if (choice_ == AdjutantChoice::Other) otherCard_ = r.adjutantCard;
}

RecordEntry::Finish RecordEntry::finish(int bid) {
    if (entered_ != kCells) return Finish::NotFinished;
    const int trump = s_.intSengenSuit;
    const bool namesTrumpCard = choice_ == AdjutantChoice::RightBower || choice_ == AdjutantChoice::LeftBower ||
                                choice_ == AdjutantChoice::TrumpAce || choice_ == AdjutantChoice::TrumpTwo;
    // A loaded no-trump record has no trump jack, ace or two to name.
    if (namesTrumpCard && (trump < kClub || trump > kSpade)) return Finish::NoTrumpToName;
    s_.intFukukanCard = adjutantCard(choice_, trump, otherCard_);
    const std::array<Card, 3> thrown = discards();
    for (int k = 0; k < 3; ++k) {
        s_.intFu[kFuKitty][k] = kitty_[k];
        s_.intFu[kFuDiscards][k] = thrown[k];
    }
    // The bid is stored as given; no range is checked here.
    s_.intSengenMaisu = static_cast<int16_t>(bid);
    return Finish::Ready;
}

}  // namespace tarvello
