#pragma once
// One network game as every machine at the table runs it: the host's deal,
// the bids, the Napoleon, the adjutant card, the discards, the tricks and the
// game's end, kept for the previous-game record window.
//
// Every procedure is a plain state change that returns at once and says what
// the caller (the host or client flow, a window, the headless seat) must do
// next: send a message, open a dialog, let the host act for a computer seat.
// The pauses between steps, the animations and the messages themselves are
// the caller's; the state here is the same on the host and on every client
// because each applies the same actions in the same order.
//
// The engine's GameState carries the hands, the trick, the record, the roles
// and what the table shows (s.view), so the computer players of cpu/ choose
// their cards and bids from it exactly as in ordinary play. The network's own
// differences: no running winner, no character lines, no scoring, roles fixed
// from the dealt hands, "独" only when the Napoleon plays his own card.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/game_state.h"
#include "net/net_status.h"
#include "net/protocol.h"

namespace tarvello::net {

// Bid value of no bid yet: intSaikoSengen before the first bid.
inline constexpr int16_t kNoBidYet = 4;

// The deal positions: seat s holds positions 10s..10s+9, the kitty 50..52.
inline constexpr int kKittyPosition = 50;

struct TableGame {
    // Hands, trick, record (intFu, intTurnWinner, contract), roles, rules
    // (intRule), the local seat (intPlayerSeat: 0 on the host, 1..4 on a
    // client) and what the table shows (view: role and count labels, the
    // comment line as centreMessage, table cards, discard spots as kitty,
    // the local hand, trump, bid count, adjutant card, lead suit).
    GameState g;

    NetStatus strJokyo = NetStatus::None;
    int16_t intHaifuJun[kDealCards] = {};  // card at each deal position; 80 not yet dealt
    int16_t intSaikoSengen = kNoBidYet;   // highest bid so far
    int16_t intSengensya = kNobody;       // its seat, 8 = nobody
    int16_t intSengen = 0;            // the bid just made
    // Bid history: column 0 this game's bids in order (passes as 0),
    // column 1 the previous game's; the write position wraps at 70.
    int16_t intSengenRireki[71][2] = {};
    int16_t intRirekiCount = 0;
    // The highest bid each seat's computer player will make this deal
    // (0: it always passes). Worked out on every machine, for every seat:
    // the host plays computer seats, a headless client its own.
    int16_t intCpuSengenMax[5] = {};
    int16_t intFusefuda[3] = {kEmpty, kEmpty, kEmpty};  // the three discards
    int16_t intFuseCount = 0;             // discards the local Napoleon has picked
    int16_t intFuseSlot[3] = {};          // and the sorted hand slots they came from
    bool cancelVisible = false;           // "キャンセル"
    // Set while the local player's card is on its way; a click while it is
    // set only releases it.
    bool bClickLock = false;
    int16_t intJokerSuitSlot = -1;        // hand slot of a Joker being led

    // The previous game, kept for its record window: the record table
    // (rows 0..9 tricks, 11 kitty, 12 discards, 13 trump, bid count,
    // Napoleon, adjutant card), the trick winners and the face cards each
    // seat won. The bid history is column 1 of intSengenRireki.
    int16_t intMaeFu[14][6] = {};
    int16_t intMaeTurnWinner[10] = {};
    int16_t intMaeYakufuda[5] = {};
    bool hasPreviousGame = false;

    // Games dealt at this table; the deal's small number k follows it.
    int gamesDealt = 0;
};

// The window's opening: nothing dealt, nobody bidding, the record empty.
void openTable(TableGame& n, int localSeat);

// ---- The deal ----------------------------------------------------------

// "ゲーム開始" on the host: labels cleared, status "カード配布前".
void startGame(TableGame& n);
// The host shuffles (status "カード配布"): the spread value of the start
// time plus the small number k, the "クラブ伝説" kitty when the rule says so.
void arrayHaifu(TableGame& n);
// A client takes the host's deal order, only while "人待ち"; false (and
// nothing changed) when the status is not that, the order is not the 53
// cards once each, or it is the deal of the game just played.
bool takeDeal(TableGame& n, const std::array<int16_t, kDealCards>& order);
// The deal shown: hands sorted, bidding opens with seat 0 (status
// "ナポレオン宣言"), every seat's computer bidding limit worked out.
void Dealing(TableGame& n);

// ---- Adjutant and discards (net_game.cpp) --------------------------------

// The card a computer Napoleon names, judged from his ten dealt cards.
int16_t intCPUFukukanSentaku(const TableGame& n);
// The adjutant card named (only in "副官指名"): roles from the dealt hands,
// labels, and the kitty into the local Napoleon's hand. Status "伏せ札選択".
bool FukukanKettei(TableGame& n, int card);
// The text naming an adjutant card: "マイティ", "正ジャック", "ハートのQ"...
std::string fukukanText(int card, int trump);

// A computer Napoleon's three discards, chosen from his thirteen cards
// (his ten and the kitty). Nothing changes: the caller broadcasts them and
// shows them with arrayFusefudaHyoji, which settles his hand.
std::array<int16_t, 3> ArrayComFusefuda(const TableGame& n);
// Whether seat may discard these three (only in "伏せ札選択", only the
// Napoleon, three different cards of his thirteen).
bool acceptsDiscards(const TableGame& n, int seat, const std::array<int16_t, 3>& cards);
// The discards stored and shown; the Napoleon's hand on this machine
// becomes his ten dealt cards and the kitty without them. Status "ターン".
void arrayFusefudaHyoji(TableGame& n, const std::array<int16_t, 3>& cards);
// The same for the local Napoleon's own third pick.
void placeDiscards(TableGame& n, const std::array<int16_t, 3>& cards);

// ---- The host's and the client's next step --------------------------------

// The move the table waits for.
enum class SeatAction : uint8_t { None, Bid, Adjutant, Discards, Card };
// What the table waits for now, and from which seat (set in `seat`).
SeatAction awaitedAction(const TableGame& n, int& seat);

// What the host must do next for the current status and turn (WhatDoServer).
struct HostStep {
    enum class Kind : uint8_t {
        Nothing,         // a person's move is awaited, or nothing to do
        Deal,            // deal, broadcast 札 and show the deal
        DecideNapoleon,  // the turn is back with the highest bidder
        Local,           // the host's own player is to move: open its dialog
        Computer,        // the host moves for the computer at `seat`
    };
    Kind kind = Kind::Nothing;
    SeatAction action = SeatAction::None;
    int16_t seat = kNoSeat;
};
// human[s]: seat s is held by a person (bMancom). The host's own seat counts
// as a person unless the headless seat plays it.
HostStep WhatDoServer(const TableGame& n, const std::array<bool, 5>& human);

// What a client must do next (WhatDoClient): decide the Napoleon, or let its
// own player move (the window opens the bid dialog; the headless seat lets
// its computer player choose).
struct ClientStep {
    enum class Kind : uint8_t { Nothing, DecideNapoleon, Local };
    Kind kind = Kind::Nothing;
    SeatAction action = SeatAction::None;
};
ClientStep WhatDoClient(const TableGame& n);

// Cards of each suit per seat (intSuitMaisu) recounted from the hands this
// machine knows; the Joker and empty slots are not counted.
void recountSuits(GameState& g);

}  // namespace tarvello::net
