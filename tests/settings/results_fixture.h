#pragma once
// A finished game as the table shows it after the tenth trick, for the
// results and record window tests.
//
// The cards are laid out so that every seat plays exactly four face cards:
// the kitty is club 2, 3, 4 (taken by the Napoleon and played), the discards
// are club 5, 6, 7, and the other fifty codes in ascending order fill the
// tricks seat by seat. The face cards fall into tricks 1, 3, 4, 6, 7, 8, 9.
#include <string>

#include "core/cards.h"
#include "core/game_state.h"

namespace tarvello::testing {

struct FinishedGame {
    int napoleon = 1;
    int adjutant = 3;       // == napoleon: he held the adjutant card himself
    int player = 1;         // kNoSeat: nobody human
    int trump = kSpade;
    int bid = 13;
    int adjutantCard = kMighty;
    std::string winners = "1111111111";  // winner of each trick, one digit a trick
    std::string roleOverride;            // a mark for the player's seat instead of his real one

    GameState build() const {
        GameState s;
        int pool[50];
        int n = 0;
        for (int c = 0; c <= 52; ++c)
            if (c < 3 || c > 5) pool[n++] = c;
        for (int t = 0; t < 10; ++t) {
            for (int seat = 0; seat < 5; ++seat) s.intFu[t][seat] = static_cast<int16_t>(pool[t * 5 + seat]);
            s.intTurnWinner[t] = static_cast<int16_t>(winners[t] - '0');
        }
        for (int k = 0; k < 3; ++k) {
            s.intFu[kFuKitty][k] = static_cast<int16_t>(k);
            s.intFu[kFuDiscards][k] = static_cast<int16_t>(3 + k);
        }
        s.intNapoleon = static_cast<int16_t>(napoleon);
        s.intSengenSuit = static_cast<int16_t>(trump);
        s.intSengenMaisu = static_cast<int16_t>(bid);
        s.intFukukanCard = static_cast<int16_t>(adjutantCard);
        s.intPlayerSeat = static_cast<int16_t>(player);
        s.intTurn = 10;
        s.intPhase = Phase::Playing;
        s.strTimeText = "21:07:45";

        const bool solo = adjutant == napoleon;
        for (int seat = 0; seat < 5; ++seat) {
            SeatView& v = s.view.seat[seat];
            v.name = "seat" + std::to_string(seat);
            if (seat == napoleon) {
                v.role = solo ? "独" : "ナ";
                s.intYakusyoku[seat] = solo ? kSoloNapoleonRevealed : kNapoleonRole;
            } else if (seat == adjutant) {
                v.role = "副";
                s.intYakusyoku[seat] = kAdjutantRevealed;
            } else {
                v.role = "連";
                s.intYakusyoku[seat] = solo ? kAlliedVsSolo : kAllied;
            }
            v.roleCyan = seat == napoleon || seat == adjutant;
        }
        if (!roleOverride.empty() && player >= 0 && player < 5) s.view.seat[player].role = roleOverride;

        for (int t = 0; t < 10; ++t)
            for (int seat = 0; seat < 5; ++seat)
                if (isFaceCard(s.intFu[t][seat])) ++s.intYakufuda[s.intTurnWinner[t]];
        int side = 0;
        for (int seat = 0; seat < 5; ++seat) {
            s.view.maisu[seat] = s.intYakufuda[seat];
            s.view.seat[seat].count = std::to_string(s.intYakufuda[seat]);
            if (s.view.seat[seat].roleCyan) side += s.intYakufuda[seat];
        }
        s.view.maisu[5] = static_cast<int16_t>(side);
        s.view.maisu[6] = static_cast<int16_t>(20 - side);
        s.view.centreMessage = bid <= side ? "ナポレオン軍の勝利" : "連合軍の勝利";
        s.view.trumpMark = static_cast<int16_t>(trump);
        s.view.bidCount = std::to_string(bid) + "枚";
        s.view.adjutant = "マイティ";
        return s;
    }
};

}  // namespace tarvello::testing
