#pragma once
// The card notation the tests and the screenshot tool speak: "SA" spade ace,
// "H10" or "HT" heart ten, "CJ", "D2", "Jo". Header-only, so that the window
// tests and tools use it without the rule tests' table builder.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"

namespace tarvello::testing {

// One card from its notation; throws std::invalid_argument on a bad name.
inline Card card(std::string_view name) {
    if (name == "Jo") return kJoker;
    if (name.size() < 2) throw std::invalid_argument("no such card: " + std::string(name));
    int suit = -1;
    switch (name[0]) {
    case 'C': suit = kClub; break;
    case 'D': suit = kDiamond; break;
    case 'H': suit = kHeart; break;
    case 'S': suit = kSpade; break;
    default: throw std::invalid_argument("no such suit: " + std::string(name));
    }
    const std::string_view rank = name.substr(1);
    static constexpr std::string_view kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (int r = 0; r < 13; ++r)
        if (rank == kRanks[r] || (r == 8 && rank == "T")) return cardOf(suit, r);
    throw std::invalid_argument("no such rank: " + std::string(name));
}

// Several cards separated by blanks, in the order written.
inline std::vector<Card> cards(std::string_view names) {
    std::vector<Card> out;
    size_t i = 0;
    while (i < names.size()) {
        while (i < names.size() && names[i] == ' ') ++i;
        size_t j = i;
        while (j < names.size() && names[j] != ' ') ++j;
        if (j > i) out.push_back(card(names.substr(i, j - i)));
        i = j;
    }
    return out;
}

// The notation of a card ("SA", "H10", "Jo"), "--" for an empty slot.
inline std::string cardName(int code) {
    if (code == kJoker) return "Jo";
    if (code < 0 || code > 51) return "--";
    static constexpr const char* kSuits = "CDHS";
    return std::string(1, kSuits[code / 13]) + std::string(rankText(code % 13));
}

}  // namespace tarvello::testing
