#pragma once
// After bidding: the adjutant card, the kitty, the roles and the discards.
#include <string>

#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// The card a computer Napoleon names, judged from his ten dealt cards.
int16_t cpuAdjutantCard(const GameState& s);

// The name of an adjutant card as the human's choice shows it:
// "マイティ", "ジョーカー", "正ジャック", "裏ジャック" or e.g. "ハートのQ".
std::string adjutantName(int card, int trump);

// The kitty (the three undealt cards, ascending) into the Napoleon's slots
// 10..12 and into the record.
void takeKitty(GameState& s);

// Fixes every seat's role for the adjutant card and shows the human what he
// now knows.
void Yakusyoku(GameState& s, GameHost& host, int card);

// Phase 12: the computer Napoleon announces his card, takes the kitty,
// learns the roles and discards three cards.
void cpuNapoleonKitty(GameState& s, GameHost& host);
// The same in its two steps, for a Napoleon who chooses his own discards:
// the announcement, the kitty and the roles; then the three discards
// (`chosen`, or the character's own when null or not three distinct cards
// of his hand), after which he leads the first trick.
void napoleonTakesKitty(GameState& s, GameHost& host);
void napoleonDiscards(GameState& s, const int16_t* chosen);

// The human Napoleon's choice (phase 1).
void startHumanAdjutantChoice(GameState& s);
void adjutantButton(GameState& s, int button);
void adjutantArrow(GameState& s, int arrow);

// The human Napoleon's kitty ticks (phases 3, 5) and discards (phase 6).
void humanKittyShown(GameState& s, GameHost& host);
void humanKittyMerged(GameState& s);
void humanDiscard(GameState& s, GameHost& host, int picture);

}  // namespace tarvello
