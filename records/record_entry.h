#pragma once
// Record input ("ナポレオン譜の入力") apart from its window: a game played
// elsewhere, typed in card by card. The cards, the trick winners and the
// contract go straight into the game's record table (intFu, intTurnWinner,
// intNapoleon, intSengenSuit), where FuSave reads them; what the window only
// offers until the record is converted (the kitty, the adjutant choice, the
// cards still on the palette) is kept here.
#include <array>
#include <cstdint>
#include <optional>

#include "core/cards.h"
#include "core/game_state.h"
#include "records/adjutant_choice.h"
#include "records/npf_file.h"

namespace tarvello {

class RecordEntry {
public:
    static constexpr int kCells = 50;  // ten tricks of five seats

    // Starts on an empty entry even when the menu did not clear the record;
    // the Napoleon and trump of the last record stay when they are valid.
    explicit RecordEntry(GameState& s);

    // "NyuryokuSyoki": every card back on the palette, the kitty and the
    // "その他" card back to clubs (keeping their ranks), no loaded discards.
    void NyuryokuSyoki();

    // Cells entered so far, 0..50; cell i is trick i / 5, seat i % 5.
    int entered() const { return entered_; }
    // The card in the next cell; false when all fifty are in.
    bool enter(Card card);
    // Takes the last card back onto the palette; false when none is entered.
    bool undo();
    // Whether the palette still offers the card 0..52.
    bool onPalette(int card) const { return card >= 0 && card <= kJoker && onPalette_[card]; }

    // The seat of cell i takes its trick.
    void chooseWinner(int cell);
    void nextNapoleon();
    // Clubs to spades in turn; no trump cannot be chosen here.
    void nextTrump();
    void nextChoice();

    AdjutantChoice choice() const { return choice_; }
    // The card of "その他".
    Card otherCard() const { return otherCard_; }
    void nextOtherSuit();
    // Steps the rank of "その他" by 1 (up) or 12 (down).
    void stepOtherRank(int by);

    Card kitty(int k) const { return kitty_[k]; }
    void nextKittySuit(int k);
    void stepKittyRank(int k, int by);

    // The cards nobody played, lowest first; a loaded record keeps the order
    // its Napoleon discarded them in, so that it is written back unchanged.
    std::array<Card, 3> discards() const;

    // Replaces the entry with a record, all of it the window can show, so
    // that converting it again writes the same record.
    void load(const NpfRecord& r);

    enum class Finish {
        NotFinished,    // fewer than fifty cards
        NoTrumpToName,  // a loaded no-trump record with a trump card chosen as adjutant
        Ready,          // the record table is complete
    };
    // Puts the adjutant card, kitty, discards and bid into the record table.
    Finish finish(int bid);

private:
    GameState& s_;
    int entered_ = 0;  // kept in intJunban too
    std::array<bool, 53> onPalette_ = {};
    AdjutantChoice choice_ = AdjutantChoice::Mighty;
    Card otherCard_ = 0;
    std::array<Card, 3> kitty_ = {0, 0, 0};
    std::optional<std::array<Card, 3>> loadedDiscards_;
};

}  // namespace tarvello
