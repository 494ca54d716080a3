#pragma once
// A few lines per computer-player case: who holds what, who led what, what
// the table shows. Cards are written "SA", "H10", "DQ", "C3", "Jo".
//
//   Table().trump(kHeart).napoleon(0).hand(2, "HA D5 C3").led(0, "S9 SK")
//
// puts seat 2 to play after seats 0 and 1, with the cyan mark on the Napoleon.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/deal.h"
#include "core/game_state.h"
#include "core/trick.h"
#include "cpu/card_select.h"

namespace tarvello::cpu_testing {

inline Card card(std::string_view text) {
    if (text == "Jo") return kJoker;
    static constexpr std::string_view kSuits = "CDHS";
    static constexpr std::string_view kRanks[13] = {"2", "3", "4", "5", "6", "7", "8",
                                                    "9", "10", "J", "Q", "K", "A"};
    const auto suit = kSuits.find(text.substr(0, 1));
    for (int r = 0; r < 13 && suit != std::string_view::npos; ++r)
        if (text.substr(1) == kRanks[r]) return cardOf(static_cast<int>(suit), r);
    throw std::invalid_argument("not a card: " + std::string(text));
}

inline std::vector<Card> cards(std::string_view text) {
    std::vector<Card> out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const auto word = text.substr(0, space);
        if (!word.empty()) out.push_back(card(word));
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    return out;
}

inline std::string cardName(int c) {
    if (c == kJoker) return "Jo";
    if (c < 0 || c > 51) return "#" + std::to_string(c);
    return std::string(1, "CDHS"[c / 13]) + std::string(rankText(c % 13));
}

class Table {
public:
    // A later trick (no first-trick plays) under spade trump, the Napoleon at
    // seat 0 marked cyan, everybody else allied, nothing on the table.
    Table() {
        for (auto& hand : s_.intTefuda)
            for (auto& slot : hand) slot = kEmpty;
        for (auto& b : s_.intBafuda) b = kEmpty;
        s_.intSengenSuit = kSpade;
        s_.intTurn = 3;
        s_.intFukukanCard = card("DA");
        s_.intPlayerSeat = kNoSeat;
        napoleon(0);
    }

    Table& trump(int t) { s_.intSengenSuit = static_cast<int16_t>(t); return *this; }
    Table& turn(int n) { s_.intTurn = static_cast<int16_t>(n); return *this; }
    Table& rule(int index, int value) { s_.intRule[index] = static_cast<int16_t>(value); return *this; }
    Table& network() { s_.bNetPlay = true; return *this; }
    Table& human(int seat) { s_.intPlayerSeat = static_cast<int16_t>(seat); return *this; }
    Table& adjutantCard(std::string_view c) { s_.intFukukanCard = card(c); return *this; }

    // The Napoleon's label turns cyan when the bidding ends.
    Table& napoleon(int seat) {
        for (int i = 0; i < 5; ++i) {
            s_.intYakusyoku[i] = kAllied;
            s_.view.seat[i].roleCyan = false;
        }
        s_.intNapoleon = static_cast<int16_t>(seat);
        s_.intYakusyoku[seat] = kNapoleonRole;
        s_.view.seat[seat].roleCyan = true;
        return *this;
    }
    // He holds the adjutant card himself: everybody else is allied against him.
    Table& solo() {
        for (int i = 0; i < 5; ++i) s_.intYakusyoku[i] = kAlliedVsSolo;
        s_.intYakusyoku[s_.intNapoleon] = kSoloNapoleon;
        return *this;
    }
    Table& role(int seat, int code) { s_.intYakusyoku[seat] = static_cast<int16_t>(code); return *this; }
    Table& adjutant(int seat) { s_.intYakusyoku[seat] = kAdjutant; return *this; }
    Table& revealedAdjutant(int seat) {
        s_.intYakusyoku[seat] = kAdjutantRevealed;
        s_.view.seat[seat].roleCyan = true;
        return *this;
    }

    // The hand in deal order.
    Table& hand(int seat, std::string_view text) {
        int slot = 0;
        for (auto& c : s_.intTefuda[seat]) c = kEmpty;
        for (Card c : cards(text)) s_.intTefuda[seat][slot++] = c;
        return *this;
    }
    // Face cards from the Napoleon's discards, waiting in the first trick.
    Table& discards(int faceCards) { extraPot_ = faceCards; return *this; }
    // A card left at a seat's place in intBafuda from the previous trick.
    Table& stale(int seat, std::string_view c) { s_.intBafuda[seat] = card(c); return *this; }
    // A Joker lead calls for this suit (set by the play step).
    Table& jokerCalls(int suit) { jokerSuit_ = suit; return *this; }

    // The cards played so far, from the leader round the table; the next
    // seat is to play.
    Table& led(int leader, std::string_view text) {
        leader_ = leader;
        played_ = cards(text);
        return *this;
    }
    // Nothing on the table and `seat` to lead.
    Table& toLead(int seat) {
        leader_ = seat;
        played_.clear();
        return *this;
    }

    GameState& state() {
        build();
        return s_;
    }
    Card choose() { return ChooseCard(state()); }

private:
    void build() {
        if (built_) return;
        built_ = true;
        for (int seat = 0; seat < 6; ++seat)
            for (int suit = 0; suit < 6; ++suit) s_.intSuitMaisu[seat][suit] = 0;
        for (int seat = 0; seat < 5; ++seat)
            for (Card c : s_.intTefuda[seat])
                if (c >= 0 && c <= 51) ++s_.intSuitMaisu[seat][c / 13];
        SortTefuda(s_);
        s_.intYakufuda[5] = static_cast<int16_t>(extraPot_);
        // A lead must name its own leader; the last trick's stays until then.
        s_.intDaifudaPlayer = static_cast<int16_t>(played_.empty() ? (leader_ + 4) % 5 : leader_);
        s_.intBafudaMaisu = static_cast<int16_t>(played_.size());
        for (size_t k = 0; k < played_.size(); ++k) {
            const int seat = static_cast<int>((leader_ + k) % 5);
            s_.intBafuda[seat] = played_[k];
            s_.view.seat[seat].table = played_[k];
            if (isFaceCard(played_[k])) ++s_.intYakufuda[5];
        }
        if (!played_.empty())
            s_.intDaifudaSuit = static_cast<int16_t>(played_[0] == kJoker ? jokerSuit_ : played_[0] / 13);
        s_.intJunban = static_cast<int16_t>((leader_ + played_.size()) % 5);
        s_.intIchiban = static_cast<int16_t>(leader_);
        if (!played_.empty()) ImaIchiban(s_);
    }

    GameState s_;
    std::vector<Card> played_;
    int leader_ = 0;
    int extraPot_ = 0;
    int jokerSuit_ = kDiamond;
    bool built_ = false;
};

// One row of a table of choices: the expected card, and for a lead the
// suit it leads (-1: not checked).
struct ChoiceCase {
    const char* name;
    Table table;
    const char* expected;
    int leadSuit = -1;
};

inline void expectChoices(std::initializer_list<ChoiceCase> cases) {
    for (ChoiceCase c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardName(c.table.choose()), c.expected);
        if (c.leadSuit >= 0) {
            EXPECT_EQ(c.table.state().intDaifudaSuit, c.leadSuit);
            EXPECT_EQ(c.table.state().intDaifudaPlayer, c.table.state().intJunban);
        }
    }
}

}  // namespace tarvello::cpu_testing
