#pragma once
// The state of one game and of the series around it.
//
// Field names are the game's own vocabulary (Tefuda = hand, Bafuda = cards on
// the table, Sengen = bid, Fukukan = adjutant, ...). The application owns one
// GameState and hands it to its windows by reference; tests and the simulator
// build as many as they like. All counters are 16-bit like the record and
// settings files that store them.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/cards.h"
#include "core/random.h"
#include "core/table_view.h"

namespace tarvello {

class SeatPlayer;

// Where the game stands, as the game window's timer and clicks read it. The
// numbers are those the menu hands over to the record chooser and the game
// window (50, 51, 53) and those a saved state carries, so they stay.
enum class Phase : int16_t {
    Bidding = 0,             // bids go round; the human bids with the buttons
    HumanNamesAdjutant = 1,  // the human Napoleon picks the adjutant card
    CpuNamesAdjutant = 2,    // a computer Napoleon picks it at the next tick
    HumanKittyToShow = 3,    // the kitty is turned up for the human Napoleon
    HumanKittyShown = 4,     // ...and stays in view for one tick
    HumanKittyToTake = 5,    // ...then goes into his hand
    HumanDiscards = 6,       // the human Napoleon clicks three discards
    HumanTurnAwaited = 7,    // the timer hands the turn to the human
    HumanPlays = 8,          // the human clicks a card of the hand
    Playing = 9,             // computer seats play at each tick
    TrickComplete = 10,      // five cards down: the next tick collects them
    HumanNamesJokerSuit = 11,  // the human led the Joker and names its suit
    CpuNapoleonKitty = 12,   // a computer Napoleon takes the kitty and discards
    // Launch modes the menu sets before the record chooser opens.
    Replay = 50,             // "ナポレオン譜の再生"
    RecordToText = 51,       // the text and HTML conversion
    SameDeal = 53,           // a new game with a record's deal
};

// The number the phase stands for, as records and settings store it.
constexpr int16_t phaseCode(Phase p) { return static_cast<int16_t>(p); }
// Prints the number, for test messages.
std::ostream& operator<<(std::ostream& out, Phase p);

// The rows of intFu beside the ten tricks.
inline constexpr int kFuKitty = 11;     // the three cards of the kitty
inline constexpr int kFuDiscards = 12;  // the Napoleon's three discards

// Items of intHyoka[seat][item], the series statistics of each seat.
namespace hyoka {
inline constexpr int kSupportPlayed = 0;  // support face cards given (from intSupport)
inline constexpr int kSupportKept = 1;    // ...and of them kept on the side
inline constexpr int kLeads = 2;          // tricks led by an ally and won by an ally (台札)
inline constexpr int kCuts = 3;           // face cards the Napoleon took from the allies (カット)
inline constexpr int kNapoleonWins = 4;
inline constexpr int kAdjutantWins = 5;
inline constexpr int kAlliedWins = 6;
inline constexpr int kCompleteWins = 7;   // all twenty face cards to the Napoleon's side
}  // namespace hyoka

// What each entry of intRule holds: the options of "config.dat" in file
// order (its speed field is read into intInterval by the game), and the
// time-limit gauge the game itself winds.
namespace rule {
inline constexpr int kMusic = 0;          // 0 music on, 1 off
inline constexpr int kYoromekiGaeshi = 1; // 0: the diamond queen beats the heart queen
inline constexpr int kClubLegend = 2;     // 1: "クラブ伝説" deal
inline constexpr int kJokerRequest = 3;   // 0 the club 3 calls the Joker, 1 the spade 3
// Scoring points of the series results.
inline constexpr int kNapoleonWinPoints = 4;
inline constexpr int kAdjutantWinPoints = 5;
inline constexpr int kAlliedWinPoints = 6;
inline constexpr int kCompleteWinPoints = 7;
inline constexpr int kLeadPoints = 8;
inline constexpr int kCutPoints = 9;
inline constexpr int kSupportPoints = 10;
inline constexpr int kSeat = 11;          // the human's seat + 1, 0 for nobody
inline constexpr int kSpeed = 12;         // game speed in ms (the settings window's copy)
inline constexpr int kSeriesLength = 13;  // games in a series, 0 unlimited
inline constexpr int kNoTrumpBid = 14;    // 0: no-trump may be bid
inline constexpr int kTimeLimit = 15;     // time-limit gauge, wound up at every tick
}  // namespace rule

// Codes the power table (GameState::cardPower) has an entry for, -26..78.
constexpr bool powerTableHolds(int code) { return code >= -26 && code <= 78; }

struct GameState {
    // Hands in deal order, seats 0..5 (row 5 always empty), slots 0..12; the
    // Napoleon's slots 10..12 receive the kitty.
    int16_t intTefuda[6][13] = {};
    // The same hands sorted: ascending code up to slot 12, empty slots low.
    int16_t intSortTefuda[6][13] = {};
    // 1 = the card was dealt into a hand; the three left at 0 are the kitty.
    int16_t intHaifu[53] = {};
    // Cards of each suit 0..3 a seat holds (the Joker is not counted).
    int16_t intSuitMaisu[6][6] = {};
    // Card each seat played to the current trick (the last trick's stay).
    int16_t intBafuda[6] = {};
    int16_t intBafudaMaisu = 0;    // cards played to the current trick, 0..5
    int16_t intDaifudaSuit = 0;    // suit led (for a Joker lead, the suit it calls)
    int16_t intDaifudaPlayer = 0;  // seat that led the current trick
    int16_t intIchiban = 0;        // seat winning the trick; after it, its winner
    int16_t intTurn = 0;           // trick 0..9; 10 after the last
    int16_t intTurnWinner[10] = {};
    // The suit each trick called for (for a Joker lead, the suit named),
    // kept with the record of the trick: a seat that did not follow it has
    // shown a void everybody at the table saw.
    int16_t trickLeadSuit[10] = {};
    int16_t intJunban = 0;         // seat whose bid or card is awaited
    int16_t intNapoleon = 0;       // standing bidder, then the Napoleon; 5 = none
    int16_t intSengenSuit = 0;     // trump of the bid: 0..3, 5 = no-trump
    int16_t intSengenMaisu = 0;    // face cards bid
    int16_t intFukukanCard = 0;    // card that names the adjutant, 0..52
    std::string strFukukan;        // the adjutant card as the human named it
    int16_t bFukukanHakkaku = 0;   // 1 once the adjutant card has been played
    int16_t intYakusyoku[6] = {};  // role codes (see Role)
    // 0..4: face cards each seat has won; 5: face cards in the current trick
    // (plus the Napoleon's discarded ones during the first trick).
    int16_t intYakufuda[6] = {};
    // Power of each card code in the trick being judged, indexed -26..78 so
    // the no-trump bower codes (74, -17) land harmlessly. Read and written
    // through cardPower(), which takes the card code.
    int16_t intCardPowerStore[105] = {};
    int16_t bSameSuit = 0;         // all five cards of the trick follow the lead
    Phase intPhase = Phase::Bidding;
    int16_t intPlayerSeat = 0;     // human seat 0..4; 5 = nobody
    int16_t intRule[20] = {};      // rule options and scoring points, indices in rule::
    std::array<std::string, 10> strConfig;  // 0 name, 8 hint card, 9 settings path
    int16_t intInterval = 0;       // game timer period in ms
    int16_t intGameCount = 0;      // games finished in the current series
    // The record: rows 0..9 tricks (column = seat), row kFuKitty the kitty,
    // row kFuDiscards the Napoleon's discards.
    int16_t intFu[14][6] = {};
    int16_t intHyoka[9][9] = {};   // per-seat series statistics, items in hyoka::
    int16_t intSeiseki[31] = {};   // results counters
    int16_t intCpuParam[5][6] = {};  // computer bid evaluation per trump column
    int16_t bTefudaLock = 0;       // a hand click is being handled
    int16_t intTimeGate = 0;       // time-limit gauge, tenths of a second

    // Per-series face-card tallies by category 0..5 and seat 0..5.
    int16_t intSupport[6][6] = {};
    // Per-card scratch table used when records are loaded or parsed.
    int16_t intCardCheck[53] = {};
    bool bNetPlay = false;
    int16_t intSeisekiMode = 0;    // overall results view: 71 ordinary, 70 network

    // Work state of the game window that lives across its events.
    int16_t intSengenSeat = 0;     // seat of the standing bid, 8 = nobody
    int16_t intFukukanKouho = 0;   // card proposed as adjutant while the human chooses
    int16_t intSuteCount = 0;      // cards the human Napoleon has discarded, 0..3
    int16_t intJokerSlot = 0;      // hand picture of the Joker being led

    // Scratch of the computer's card choice: power of the card each seat has
    // on the table in the current trick, 0 if none.
    int16_t intBafudaPower[6] = {};

    // The time of day captured when the picture store first loaded
    // ("21:07:45"); the deal mixes it in and the record window proposes
    // a file name from it.
    std::string strTimeText;

    // The game timer as the window must run it: period in ms and whether it
    // fires. The indicator timer (100 ms) runs whenever the window is open.
    int timer1Period = 500;
    bool timer1Enabled = false;
    // A seat's accepted click is being carried out (its card or discard is
    // on the way, a sound may be playing): further clicks are ignored until
    // the whole step has ended, whatever the timers do meanwhile.
    bool actionBusy = false;
    // Deals thrown in this game because a table without a human seat found
    // no bidder.
    int redealCount = 0;
    // Computer choices that named a card the seat could not play (a
    // legal card was played instead) in this game; always 0 in a sound game.
    int illegalChoiceCount = 0;
    // What the winning-card indicator was last worked out for.
    int indicatorKey = -1;

    UniformSource random;
    TableView view;

    // Computer seats that decide for themselves (the strong level); null
    // for a seat played by its character's rules, as always by default.
    // Not owned: whoever sets them keeps them alive for the game.
    SeatPlayer* seatPlayers[5] = {};

    int16_t& cardPower(int code) { return intCardPowerStore[code + 26]; }
    int16_t cardPower(int code) const { return intCardPowerStore[code + 26]; }
};

// The Joker-request card under the game's option.
inline Card jokerRequestCard(const GameState& s) { return jokerRequestCard(s.intRule[rule::kJokerRequest]); }

// The human's seat a seat option stands for: option 1..5 is seat 0..4,
// anything else nobody (kNoSeat).
constexpr int16_t humanSeatOf(int seatOption) {
    return seatOption >= 1 && seatOption <= 5 ? static_cast<int16_t>(seatOption - 1) : kNoSeat;
}

// The time labels of the picture store: the whole text, its first two
// characters, the two from the fourth, the last two.
std::string timeLabel(const std::string& timeText, int label);
// Leading number of a text, 0 if none (" 12ab" -> 12).
int leadingNumber(std::string_view text);

}  // namespace tarvello
