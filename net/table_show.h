#pragma once
// One step of a network game as the table shows it: what moved, and the
// table as it stands afterwards. The session hands one to the window after
// each step (the deal, a bid, the Napoleon, the adjutant card, a discard,
// a card played), and the window animates from the table it shows to this
// one; a headless seat asks for none.
#include <array>
#include <cstdint>
#include <optional>

#include "core/table_view.h"
#include "net/net_game.h"
#include "net/net_tricks.h"

namespace tarvello::net {

struct TableShow {
    enum class Kind : uint8_t {
        Deal,              // the hands dealt; `dealt` is the local hand in deal order
        Bid,               // seat made a bid or passed
        Napoleon,          // seat is the Napoleon
        Adjutant,          // the adjutant card named; `cards` is the kitty
        DiscardPicked,     // the local Napoleon put `card` from hand `slot` on table spot `spot`
        DiscardCancelled,  // and took it back
        Discards,          // the Napoleon's three discards `cards` laid down (the local
                           // Napoleon's third pick, `card` from `slot`, goes to `spot` first)
        Card,              // seat played `card` (`table`: the five spots with it on;
                           // `slot`: the local hand slot it left, -1 another seat's)
    };
    Kind kind = Kind::Bid;
    int16_t seat = kNoSeat;      // who acted
    int16_t localSeat = kNoSeat;
    int16_t card = kEmpty;
    int16_t slot = -1;
    int16_t spot = -1;
    std::array<int16_t, 10> dealt{};
    std::array<int16_t, 3> cards{kEmpty, kEmpty, kEmpty};
    std::array<int16_t, 5> table{kPicBlank, kPicBlank, kPicBlank, kPicBlank, kPicBlank};
    bool revealed = false;               // the card showed who the adjutant is
    std::optional<TrickResult> trick;    // the card ended the trick
    bool firstTrick = false;             // ... the first one, which takes the discards
    int16_t marker = kNoSeat;            // seat whose turn marker shows afterwards
    bool cancelVisible = false;          // "キャンセル" afterwards
    TableView view;                      // the table afterwards
};

// The seat whose turn marker shows: the seat to bid, to name the adjutant,
// to discard or to play; kNoSeat when nobody's move is awaited.
int turnMarkerSeat(const TableGame& n);

// A step of `kind` by `seat` with the table as it now stands: the deal
// (the local hand in deal order), a bid, the Napoleon, the adjutant card
// (the kitty), the discards.
TableShow tableShow(const TableGame& n, TableShow::Kind kind, int seat);

// The local Napoleon's discards: the pick just made (DiscardPicked), or the
// third, which lays the three down (Discards); nothing for other clicks.
std::optional<TableShow> pickShow(const TableGame& n, const HandClick& click);
// The last pick, `card`, just taken back by "キャンセル".
TableShow cancelShow(const TableGame& n, int card);

// A card about to be played: the table before it, and the local hand's slot
// it leaves (-1 for another seat's card).
struct CardBefore {
    std::array<int16_t, 5> table{};
    int16_t slot = -1;
};
CardBefore cardBefore(const TableGame& n, int seat, int card);
// The card played, once arrayBafudaHyoji has put it down in `trick`.
TableShow cardShow(const TableGame& n, int seat, int card, const CardBefore& before, const PlayResult& r, int trick);

}  // namespace tarvello::net
