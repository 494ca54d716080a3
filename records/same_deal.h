#pragma once
// Playing a recorded deal again ("手札分配プレイ"): the hands each seat was
// dealt are rebuilt from the cards it played, the Napoleon's discards and the
// kitty he took.
#include <QString>

#include "core/game_state.h"

namespace tarvello {

enum class SameDealResult {
    Rebuilt,
    NoKitty,  // a record typed in or read from text: the deal cannot be known
    Corrupt,  // the cards do not make one pack, or the kitty was not his to take
};

// Rebuilds intTefuda (slots 0..9 of seats 0..4, slots 10..12 empty),
// intHaifu (the kitty's three cards left at 0) and intSuitMaisu from the
// record in s. On a refusal nothing changes.
SameDealResult TefudaSaigen(GameState& s);

// The message the chooser shows for a refusal (empty for Rebuilt).
QString sameDealMessage(SameDealResult result);

}  // namespace tarvello
