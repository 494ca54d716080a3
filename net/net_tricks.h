#pragma once
// Trick play at the network table: the local player's clicks, a card put on
// the table, the trick resolved, and the game decided.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/net_game.h"

namespace tarvello::net {

// What a click on the local hand (slot 0..12 of the sorted hand) comes to.
struct HandClick {
    enum class Kind {
        Ignored,        // not the local turn, an empty slot, a wrong status
        LockReleased,   // the click only released the click lock
        Refused,        // not following suit, the Joker requested, a card already down
        DiscardPicked,  // one more discard on the table ("キャンセル" shown)
        DiscardsDone,   // the third discard: send them (status "ターン")
        AskSuit,        // leading the Joker: open the suit form
        Play,           // play `card` (the host records it, a client sends it)
    };
    Kind kind = Kind::Ignored;
    int16_t card = kEmpty;
    std::array<int16_t, 3> discards{kEmpty, kEmpty, kEmpty};
};
HandClick handClick(TableGame& n, int slot);
// "キャンセル": the last discard goes back to its slot; false when nothing
// was picked.
bool cancelDiscard(TableGame& n);
// The led Joker's suit picked in the suit form: the card 52 + suit to play.
HandClick jokerSuitPicked(TableGame& n, int suit);

// Whether the table takes this card now: status "ターン", the current
// trick, the seat to play, no card of that seat in this trick yet, and a
// card the seat holds and may play. A lead of the Joker may carry the suit
// it calls as 52 + suit.
bool acceptsCard(const TableGame& n, int trick, int seat, int card);
// acceptsCard, then the card written into the record (intFu), which closes
// the gate for any copy of it. False when ignored.
bool recordCard(TableGame& n, int trick, int seat, int card);

struct TrickResult {
    int16_t winner = 0;
    int16_t power = 0;
    std::string comment;       // "台札スート最高位" ... "??????"
    int16_t faceCards = 0;     // face cards the winner took (discards included)
};
struct GameResult {
    int16_t napoleonSide = 0;  // face cards of the cyan-labelled seats
    std::string comment;       // "ナポレオン軍勝利", "連合軍完全勝利", ...
};
struct PlayResult {
    bool revealed = false;     // the adjutant card was played
    std::optional<TrickResult> trick;  // the fifth card resolved the trick
    std::optional<GameResult> game;    // and it was the tenth
};
// A led Joker travels as 52 + the suit it calls (53..56 on the wire and in
// the record); on the table and in the hand it is the Joker.
inline int16_t cardOnTable(int code) { return static_cast<int16_t>(code > kJoker ? kJoker : code); }

// A recorded card put on the table for seat (every machine, every seat):
// hands, lead suit, reveal, suit counts; after the fifth card the trick is
// resolved and, after the tenth trick, the game decided.
PlayResult arrayBafudaHyoji(TableGame& n, int trick, int seat, int card);

// The power of a card in the current trick: the table of ordinary play
// (lead 1..13, trump 15..27, bowers 29 and 30, Joker 31, Mighty 32) with
// 31 also for the led Joker's codes 53..56, same-two (14, 28) except in the
// first trick, and the queens against the Mighty (33, 34).
int16_t netCardPower(const TableGame& n, int card);
// Resolves the five cards on the table: winner, record, counts, the table
// cleared; status "ターン" with the winner to lead, or "勝敗決定".
TrickResult arrayTurnSyohai(TableGame& n);
// Decides the game from the count labels, keeps it for the record window
// and resets for the next deal. Status "人待ち".
GameResult arraySyohaiKettei(TableGame& n);

// The card a computer player chooses for seat intJunban (the card choice
// of ordinary play by role; a Joker lead goes as plain 52, calling clubs).
int16_t computerCard(TableGame& n);

}  // namespace tarvello::net
