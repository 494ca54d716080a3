#pragma once
// The ways the record windows name the adjutant card: a few named cards
// relative to trump, and (in record input only) any other card.
#include <QString>

#include "core/cards.h"

namespace tarvello {

enum class AdjutantChoice {
    Mighty,      // "マイティ"
    Joker,       // "ジョーカー"
    RightBower,  // "正ジャック"
    LeftBower,   // "裏ジャック"
    TrumpAce,    // "切り札Ａ"
    TrumpTwo,    // "切り札２"
    HeartQueen,  // "ハートＱ"
    Other,       // "その他": a card chosen by suit and rank
};

QString adjutantChoiceText(AdjutantChoice choice);

// The card the choice names under trump 0..3; `other` is the card of "その他".
Card adjutantCard(AdjutantChoice choice, int trump, Card other = 0);

// The next choice of the window's cycle. Text to record has no "その他":
// an arbitrary card cannot be named there.
AdjutantChoice nextAdjutantChoice(AdjutantChoice choice, bool withOther);

}  // namespace tarvello
