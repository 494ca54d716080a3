// Whole games of five computer seats played straight through the card choice,
// with random deals, contracts, adjutant cards, discards and rule options:
// every card chosen must be in the seat's hand and allowed by the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cpu/card_select.h"
#include "tests/cpu/random_table.h"
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using tarvello::cpu_testing::cardName;
using tarvello::cpu_testing::RandomTable;

namespace {

// Scans all 13 slots, so slots that hold no card must never match a real card code.
bool holds(const GameState& s, int seat, int card) {
    return std::find(s.intTefuda[seat], s.intTefuda[seat] + 13, card) != s.intTefuda[seat] + 13;
}

// Why the card may not be played now; empty when it may.
std::string whyIllegal(const GameState& s, int seat, int card) {
    // Card codes run from 0 up to kJoker. A card out of that range, or one the seat does not hold,
    // fails before any rule is checked.
    if (card < 0 || card > kJoker || !holds(s, seat, card)) return "not in the hand";
    // With no card down the seat leads, so any held card is legal.
    if (s.intBafudaMaisu == 0) return {};
    const bool joker = holds(s, seat, kJoker);
    // The lead card is intBafuda at the lead player's seat. It is compared with the request card
    // that the current rule option selects, and while the Joker is held nothing else may answer
    // it.
    if (s.intBafuda[s.intDaifudaPlayer] == jokerRequestCard(s.intRule[rule::kJokerRequest]) && joker)
        return card == kJoker ? std::string{} : "the Joker was requested";
    // The called suit is used rather than the lead card's own suit, so a Joker lead that calls a
    // suit is followed in that suit.
    const int d = s.intDaifudaSuit;
    const bool canFollow =
        std::any_of(s.intTefuda[seat], s.intTefuda[seat] + 13, [d](int16_t c) { return c <= 51 && c / 13 == d; });
    // The Joker is allowed at any time it has not been requested.
    if (canFollow && card != kJoker && card / 13 != d) return "does not follow suit";
    return {};
}

}  // namespace

TEST(CardChoice, EveryChoiceIsHeldAndLegalInRandomGames) {
    int failures = 0;
    // Stops after five failing seeds to keep the output short.
    for (uint32_t seed = 1; seed <= 10000 && failures < 5; ++seed) {
        RandomTable table(seed);
        GameState s;
        table.deal(s);
        for (int trick = 0; trick < 10; ++trick) {
            const int leader = s.intJunban;
            for (int k = 0; k < 5; ++k) {
                const int seat = (leader + k) % 5;
                s.intJunban = static_cast<int16_t>(seat);
                const int card = ChooseCard(s);
                const std::string why = whyIllegal(s, seat, card);
                if (!why.empty()) {
                    ADD_FAILURE() << "seed " << seed << ", trick " << trick << ", seat " << seat << " (role "
                                  << s.intYakusyoku[seat] << "), trump " << s.intSengenSuit << ": "
                                  << cardName(card) << " " << why;
                    ++failures;
                    // Setting trick to 10 ends the outer loop as well and skips the collect below
                    // for the broken game.
                    trick = 10;
                    break;
                }
                // The leader's choice must itself record the lead player and suit. A Joker lead's
                // suit is left unchecked, because it comes from a call and not from the card.
                if (k == 0) {
                    EXPECT_EQ(s.intDaifudaPlayer, seat);
                    if (card != kJoker) {
                        EXPECT_EQ(s.intDaifudaSuit, card / 13);
                    }
                }
                RandomTable::play(s, seat, card);
            }
            if (trick < 10) RandomTable::collect(s);
        }
        // Ten tricks of five cards each should empty all five hands. This is checked only while no
        // failure has cut a game short.
        if (failures == 0) {
            for (int seat = 0; seat < 5; ++seat)
                for (int16_t c : s.intTefuda[seat]) ASSERT_EQ(c, kEmpty) << "seed " << seed;
        }
    }
}
