#pragma once
// A card reaching the table, the running winner and the complete trick.
#include <string_view>

#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// The power table of the trick being played (trump intSengenSuit, lead
// intDaifudaSuit), without same-two or the よろめき rules.
void BuildCardPower(GameState& s);

// The power table of a complete trick: BuildCardPower, then same-two (the
// 2s of the lead suit and of trumps rise when all five cards follow the
// lead, never in the first trick) and the queens that capture the Mighty.
// Sets bSameSuit. Ordinary and network play judge their tricks by it.
void CompleteTrickPowers(GameState& s);

// The seat winning the cards now on the table; keeps intIchiban. With one
// card down that is the leader, intDaifudaPlayer.
int16_t ImaIchiban(GameState& s);

// Whether `seat` may play `card` to the current trick: any card may lead;
// after the Joker request card only the Joker when the seat holds it;
// otherwise the lead suit or the Joker, anything when void of the lead suit.
bool isLegalPlay(const GameState& s, int seat, int card);

// Plays `card` for `seat` (already removed from the hand by the caller for
// the human, removed here for a computer seat): table, counts, record,
// reveal, lines, sound, running winner, and the trick's end after the
// fifth card.
void BafudaHyoji(GameState& s, GameHost& host, int seat, int card);

// Resolves a complete trick under every special-card rule and records it.
void TurnSyohai(GameState& s, GameHost& host);

// The indicator text of a power value ("台札スート最高位" ... "??????").
const char* powerCategoryText(int power);
std::string_view powerCategory(int power);

}  // namespace tarvello
