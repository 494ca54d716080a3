#pragma once
// Deals laid out by hand for games played through the game window (its
// tests and tarvello-shots): which seat gets which cards, put in place as
// same-deal play does.
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"
#include "core/game_state.h"
#include "tests/support/card_notation.h"

namespace tarvello {

using Hands = std::array<std::vector<int>, 5>;

// Five hands of ten from their notation, in deal order; the three cards
// nobody holds are the kitty. Throws std::invalid_argument unless every
// seat has ten cards and no card is dealt twice.
inline Hands dealtHands(std::initializer_list<std::string_view> seats) {
    if (seats.size() != 5) throw std::invalid_argument("a deal has five hands");
    Hands hands;
    bool dealt[53] = {};
    int seat = 0;
    for (std::string_view notation : seats) {
        for (Card c : testing::cards(notation)) {
            if (dealt[c]) throw std::invalid_argument("dealt twice: " + testing::cardName(c));
            dealt[c] = true;
            hands[seat].push_back(c);
        }
        if (hands[seat].size() != 10) throw std::invalid_argument("seat " + std::to_string(seat) + " needs ten cards");
        ++seat;
    }
    return hands;
}

// A strong spade hand for seat 0 and weak ones elsewhere; the kitty is the
// heart Q, heart K and spade 8.
inline const Hands kStrongSeat0 = dealtHands({
    "Jo SA SK SQ SJ S10 S9 HA DA CA",
    "C2 C3 C4 C5 D2 D3 D4 H2 H3 S2",
    "C6 C7 C8 D5 D6 D7 H4 H5 S3 S4",
    "C9 C10 CJ D8 D9 D10 H6 H7 H8 S5",
    "CQ CK DJ DQ DK H9 H10 HJ S6 S7",
});

// Seat 1 holds the spades and the Mighty; the club J (the left bower under
// spades, the card a Napoleon with the Mighty names) is with seat 3. Seat 0
// has three cards in each plain suit, so it mostly has to follow. The
// Joker lies in the kitty with the heart K and spade 7.
inline const Hands kStrongSeat1 = dealtHands({
    "C2 C3 C4 D2 D3 D4 H2 H3 H4 S2",
    "SA SK SQ SJ S10 S9 S8 HA DA CA",
    "C5 C6 C7 D5 D6 D7 H5 H6 H7 S3",
    "CJ C8 C9 D8 D9 D10 H8 H9 H10 S4",
    "C10 CQ CK DJ DQ DK HJ HQ S5 S6",
});

inline void prepareDeal(GameState& s, const Hands& hands) {
    for (auto& row : s.intTefuda)
        for (auto& slot : row) slot = kEmpty;
    for (auto& dealt : s.intHaifu) dealt = 0;
    for (auto& row : s.intSuitMaisu)
        for (auto& n : row) n = 0;
    for (int seat = 0; seat < 5; ++seat) {
        for (size_t k = 0; k < hands[seat].size(); ++k) {
            const int c = hands[seat][k];
            s.intTefuda[seat][k] = static_cast<int16_t>(c);
            s.intHaifu[c] = 1;
            if (c < 52) ++s.intSuitMaisu[seat][c / 13];
        }
    }
    s.intPhase = Phase::SameDeal;
}

}  // namespace tarvello
