#pragma once
// Whole games built from an observation and a sampled deal, brought to the
// moment of the decision by the engine's own steps (the contract, the
// adjutant card, the kitty and the discards, then every card played so
// far), and played out by the characters. No human sits at them and no
// strong player: every rule and every choice in them is the engine's.
#include "core/game_state.h"
#include "cpu/deal_sampler.h"
#include "cpu/observation.h"

namespace tarvello {

// The deal of a sampled world: every seat's ten dealt cards (in a random
// deal order) and the kitty, the observation's rules, nobody human.
GameState dealtWorld(const Observation& o, const SampledDeal& d, SearchRandom& random);

// From a dealt world: `napoleon` has won the bidding at (count, trump),
// names `adjutantCard` (-1: the character's own choice), takes the kitty
// and lays aside `discards` (null: the character's own three). Ends where
// the Napoleon leads the first trick.
void playContract(GameState& w, int napoleon, int trump, int count, int adjutantCard, const int16_t* discards);

// The world of a card decision: dealt, contracted as observed, and every
// card of the observation played again in order.
GameState worldForCard(const Observation& o, const SampledDeal& d, SearchRandom& random);

// The same world into w, counting on the way the misfits: the cards the
// other seats played that the character in the seat, holding the deal's
// cards, would not have chosen. A deal with few misfits is a likely one.
// Stops and returns false as soon as they pass `limit` (kUncheckedReplay:
// no counting at all). `replayed`, if given, gets the number of plays made
// again.
inline constexpr int kUncheckedReplay = -1;
bool replayForCard(const Observation& o, const SampledDeal& d, SearchRandom& random, int limit, GameState& w, int& misfits,
                   int* replayed = nullptr);

// Plays `seat`'s card, or nothing for kEmpty, then lets the characters play
// the game to its end.
void playOut(GameState& w, int seat = -1, int card = kEmpty);

// How a finished world went for `seat`'s side: 1 for a win, plus a little
// for every face card the side took (which orders equal results).
double outcomeFor(const GameState& w, int seat);

}  // namespace tarvello
