/*
 * Clears the game state at two depths. clearGame zeroes what belongs to one game; MenuReset adds
 * the network flag and the series-wide counters on top of it, while NextGameReset keeps them.
 */
#include "core/reset.h"

namespace tarvello {

namespace {

void clearGame(GameState& s) {
    s.strFukukan.clear();
    for (int seat = 0; seat <= 4; ++seat) {
        s.intYakusyoku[seat] = 0;
        for (int col = 0; col <= 3; ++col) s.intCpuParam[seat][col] = 0;
        for (int suit = 0; suit <= 3; ++suit) s.intSuitMaisu[seat][suit] = 0;
        for (auto& slot : s.intTefuda[seat]) slot = 0;
    }
    for (int c = 0; c <= 52; ++c) {
        s.intHaifu[c] = 0;
        s.intCardCheck[c] = 0;
        s.cardPower(c) = 0;
    }
    for (auto& y : s.intYakufuda) y = 0;
    for (auto& w : s.intTurnWinner) w = 0;
    for (auto& row : s.intFu)
        for (int seat = 0; seat <= 4; ++seat) row[seat] = 0;
    s.intTurn = s.intDaifudaPlayer = s.intPlayerSeat = 0;
    s.intPhase = Phase::Bidding;
    s.intNapoleon = s.intSengenSuit = s.intSengenMaisu = s.intJunban = 0;
    s.intFukukanCard = s.bFukukanHakkaku = s.intBafudaMaisu = s.intIchiban = 0;
    s.bSameSuit = s.intDaifudaSuit = 0;
}

}  // namespace

void MenuReset(GameState& s) {
    s.bNetPlay = false;
    s.intGameCount = 0;
    s.intSengenSeat = s.intFukukanKouho = s.intSuteCount = s.intJokerSlot = 0;
    // All five table places are emptied here; between games only seat 4's is.
    for (int seat = 0; seat <= 4; ++seat) s.intBafuda[seat] = 0;
    clearGame(s);
    for (auto& category : s.intSupport)
        for (int seat = 0; seat <= 4; ++seat) category[seat] = 0;
    // Only items kSupportPlayed through kCompleteWins are zeroed in each of the eight rows; any
    // item outside that range survives the menu reset.
    for (int row = 0; row <= 7; ++row)
        for (int item = hyoka::kSupportPlayed; item <= hyoka::kCompleteWins; ++item) s.intHyoka[row][item] = 0;
}

void NextGameReset(GameState& s) {
    // clearGame leaves intBafuda alone, so seat 4's table card is cleared here separately.
    s.intBafuda[4] = 0;
    clearGame(s);
}

}  // namespace tarvello
