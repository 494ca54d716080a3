#pragma once
// How a computer seat chooses its card. The functions only choose; the
// caller plays the card. They read the table as a player sees it (which
// places hold a card face up, which role marks are cyan) from s.view.
#include "core/game_state.h"

namespace tarvello {

// Leads for the seat intJunban; each sets intDaifudaPlayer and intDaifudaSuit.
// Every choice is a card the seat holds and may play; 0 for an empty hand.
int16_t NapoDaifuda(GameState& s);
int16_t FukuDaifuda(GameState& s);
int16_t RenDaifuda(GameState& s);
// Follows to a trick led in suit `lead`.
int16_t NapoCut(GameState& s, int lead);
int16_t FukuCut(GameState& s, int lead);
int16_t RenCut(GameState& s, int lead);

// The dispatch every caller uses: by the role class of intJunban, the lead
// function when the trick is empty, else the follow function. kEmpty when
// intJunban is no seat at the table.
int16_t ChooseCard(GameState& s);

// The power of the strongest card on the table as a computer player sees
// it (0 when none). Rebuilds the power table (and bSameSuit).
int16_t IchibanCard(GameState& s);
// Whether the card winning the trick so far belongs to the side of the seat
// to play (intJunban), as that seat knows the sides. Rebuilds the power
// table like IchibanCard.
bool partnerWinsTrick(GameState& s);

// The seat 0..4 whose hand holds the card; 0 when nobody holds it.
int16_t intDare(const GameState& s, int card);

}  // namespace tarvello
