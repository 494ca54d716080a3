/*
 * Builds random whole games for the computer players and steps them through play. deal() fills a
 * GameState with a shuffled deal, random contract, adjutant card, kitty discards and rule options,
 * and sets the Napoleon to lead the first trick. play() puts one card down and updates the hands,
 * suit counts, pot, lead and adjutant reveal. collect() ends a full trick and hands the lead to
 * the winner. Calls go deal, then play for each of the five seats, then collect, repeated; all
 * randomness comes from the one seeded generator.
 */
#pragma once
// Random whole games for the computer players alone: a shuffled deal, a
// random contract, adjutant card, discards and rule options, and a play step
// that does what the game's own does to the state the card choice reads.
#include <algorithm>
#include <random>

#include "core/deal.h"
#include "core/game_state.h"
#include "core/trick.h"
#include "cpu/card_select.h"

namespace tarvello::cpu_testing {

class RandomTable {
public:
    explicit RandomTable(uint32_t seed) : rng_(seed) {}

    // Deals, bids, names the adjutant, takes the kitty and discards at random.
    void deal(GameState& s) {
        // Codes 0..52 are shuffled: the first 50 go ten to a seat, and the last three become the
        // kitty.
        int deck[53];
        for (int c = 0; c < 53; ++c) deck[c] = c;
        std::shuffle(deck, deck + 53, rng_);
        for (auto& hand : s.intTefuda)
            for (auto& slot : hand) slot = kEmpty;
        // Seat is k / 10 and slot is k % 10, so deck position 23 goes to seat 2, slot 3.
        for (int k = 0; k < 50; ++k) s.intTefuda[k / 10][k % 10] = static_cast<int16_t>(deck[k]);

        static constexpr int16_t kTrumps[] = {kClub, kDiamond, kHeart, kSpade, kNoTrump};
        s.intSengenSuit = kTrumps[pick(5)];
        s.intRule[rule::kYoromekiGaeshi] = static_cast<int16_t>(pick(2));
        s.intRule[rule::kJokerRequest] = static_cast<int16_t>(pick(2));
        s.bNetPlay = pick(10) == 0;
        const int napoleon = pick(5);
        s.intNapoleon = static_cast<int16_t>(napoleon);
        // Strong cards are named more often, as players do.
        static constexpr int16_t kFavourites[] = {kMighty, kJoker, 9, 22, 35, 48, 12, 25, 38};
        // Half the time a favourite is named, otherwise any of the 53 codes, so the card may be
        // the Napoleon's own or one he later discards.
        s.intFukukanCard = pick(2) ? kFavourites[pick(9)] : static_cast<int16_t>(pick(53));
        // The kitty fills slots 10 to 12 of the Napoleon's 13-slot hand.
        for (int k = 0; k < 3; ++k) s.intTefuda[napoleon][10 + k] = static_cast<int16_t>(deck[50 + k]);
        s.intYakufuda[5] = 0;
        for (int k = 0; k < 3; ++k) {
            int slot;
            // The slot is drawn again until it holds a card, so exactly three cards are discarded.
            do slot = pick(13);
            while (s.intTefuda[napoleon][slot] == kEmpty);
            // Face cards among the discards start the pot that play() adds to during the first
            // trick.
            if (isFaceCard(s.intTefuda[napoleon][slot])) ++s.intYakufuda[5];
            s.intTefuda[napoleon][slot] = kEmpty;
        }

        const int holder = intDare(s, s.intFukukanCard);
        // This is false when the named card was discarded, and then no seat becomes the adjutant.
        const bool named = std::find(s.intTefuda[holder], s.intTefuda[holder] + 13, s.intFukukanCard) !=
                           s.intTefuda[holder] + 13;
        for (int seat = 0; seat < 5; ++seat) {
            s.view.seat[seat] = SeatView{};
            s.intYakusyoku[seat] = kAllied;
        }
        if (named && holder == napoleon) {
            for (int seat = 0; seat < 5; ++seat) s.intYakusyoku[seat] = kAlliedVsSolo;
            s.intYakusyoku[napoleon] = kSoloNapoleon;
        } else {
            s.intYakusyoku[napoleon] = kNapoleonRole;
            if (named) s.intYakusyoku[holder] = kAdjutant;
        }
        s.view.seat[napoleon].roleCyan = true;
        for (auto& row : s.intSuitMaisu)
            for (auto& n : row) n = 0;
        for (int seat = 0; seat < 5; ++seat)
            for (int16_t c : s.intTefuda[seat])
                if (c <= 51) ++s.intSuitMaisu[seat][c / 13];
        SortTefuda(s);
        s.intTurn = 0;
        s.intJunban = s.intIchiban = static_cast<int16_t>(napoleon);
        s.bFukukanHakkaku = 0;
    }

    // Plays the chosen card as the play step does.
    static void play(GameState& s, int seat, int card) {
        // The first card of a trick sets the lead seat and suit.
        if (s.intBafudaMaisu == 0) {
            s.intDaifudaPlayer = static_cast<int16_t>(seat);
            if (card != kJoker) {
                s.intDaifudaSuit = static_cast<int16_t>(card / 13);
            } else {
                // A Joker lead calls trump for the Napoleon's side when a trump is set; otherwise
                // it calls diamonds.
                const bool napoleonSide = sideOf(s.intYakusyoku[seat]) != 0;
                s.intDaifudaSuit = napoleonSide && s.intSengenSuit != kNoTrump ? s.intSengenSuit : int16_t{kDiamond};
            }
        }
        *std::find(s.intTefuda[seat], s.intTefuda[seat] + 13, card) = kEmpty;
        if (card != kJoker) --s.intSuitMaisu[seat][card / 13];
        if (isFaceCard(card)) ++s.intYakufuda[5];
        s.intBafuda[seat] = static_cast<int16_t>(card);
        s.view.seat[seat].table = static_cast<int16_t>(card);
        // Only the first play of the adjutant card reveals its holder: the role code rises by 3
        // and the flag stops a second reveal.
        if (card == s.intFukukanCard && !s.bFukukanHakkaku) {
            s.intYakusyoku[seat] = static_cast<int16_t>(s.intYakusyoku[seat] + 3);
            s.view.seat[seat].roleCyan = true;
            s.bFukukanHakkaku = 1;
        }
        ++s.intBafudaMaisu;
        ImaIchiban(s);
        SortTefuda(s);
    }

    // The trick is complete: the strongest card takes it and leads next.
    static void collect(GameState& s) {
        IchibanCard(s);
        int w = 0;
        // A strict comparison keeps the lower seat on a tie.
        for (int seat = 1; seat < 5; ++seat)
            if (s.intBafudaPower[seat] > s.intBafudaPower[w]) w = seat;
        // In network play the current intIchiban takes the trick, not the power comparison.
        if (s.bNetPlay) w = s.intIchiban;
        for (auto& seat : s.view.seat) seat.table = kPicBlank;
        s.intYakufuda[5] = 0;
        s.intBafudaMaisu = 0;
        s.intIchiban = s.intJunban = static_cast<int16_t>(w);
        ++s.intTurn;
    }

private:
    // Returns a value from 0 to n - 1.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    std::mt19937 rng_;
};


}  // namespace tarvello::cpu_testing
