/*
 * Gives each AdjutantChoice its on-screen label and the card it names under a trump, and steps
 * through the choices in the record windows' fixed cycle. Each of the three functions is a switch
 * over the enum.
 */
#include "records/adjutant_choice.h"

namespace tarvello {

QString adjutantChoiceText(AdjutantChoice choice) {
    switch (choice) {
    case AdjutantChoice::Mighty: return QStringLiteral("マイティ");
    case AdjutantChoice::Joker: return QStringLiteral("ジョーカー");
    case AdjutantChoice::RightBower: return QStringLiteral("正ジャック");
    case AdjutantChoice::LeftBower: return QStringLiteral("裏ジャック");
    case AdjutantChoice::TrumpAce: return QStringLiteral("切り札Ａ");
    case AdjutantChoice::TrumpTwo: return QStringLiteral("切り札２");
    case AdjutantChoice::HeartQueen: return QStringLiteral("ハートＱ");
    case AdjutantChoice::Other: return QStringLiteral("その他");
    }
    // Reached only by a value outside the enumerators, which gets an empty label.
    return {};
}

Card adjutantCard(AdjutantChoice choice, int trump, Card other) {
    switch (choice) {
    case AdjutantChoice::Mighty: return kMighty;
    case AdjutantChoice::Joker: return kJoker;
    case AdjutantChoice::RightBower: return rightBower(trump);
    case AdjutantChoice::LeftBower: return leftBower(trump);
    // The ace is rank index 12 of the trump suit and the two is rank index 0, as cardOf takes
    // them.
    case AdjutantChoice::TrumpAce: return cardOf(trump, 12);
    case AdjutantChoice::TrumpTwo: return cardOf(trump, 0);
    case AdjutantChoice::HeartQueen: return kYoromeki;
    case AdjutantChoice::Other: return other;
    }
    // Only a value outside the enumerators gets here; it falls back to the Mighty.
    return kMighty;
}

AdjutantChoice nextAdjutantChoice(AdjutantChoice choice, bool withOther) {
    switch (choice) {
    case AdjutantChoice::Mighty: return AdjutantChoice::Joker;
    case AdjutantChoice::Joker: return AdjutantChoice::RightBower;
    case AdjutantChoice::RightBower: return AdjutantChoice::LeftBower;
    case AdjutantChoice::LeftBower: return AdjutantChoice::TrumpAce;
    case AdjutantChoice::TrumpAce: return AdjutantChoice::TrumpTwo;
    case AdjutantChoice::TrumpTwo: return AdjutantChoice::HeartQueen;
    // Without withOther the cycle runs Mighty → … → HeartQueen → Mighty, so Other is never
    // reached.
    case AdjutantChoice::HeartQueen: return withOther ? AdjutantChoice::Other : AdjutantChoice::Mighty;
    case AdjutantChoice::Other: return AdjutantChoice::Mighty;
    }
    // A value outside the enumerators restarts the cycle at Mighty.
    return AdjutantChoice::Mighty;
}

}  // namespace tarvello
