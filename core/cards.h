#pragma once
// Card codes and the small rules every part of the game shares.
//
// A card is a signed 16-bit code: 0..51 are the suited cards (suit = code / 13,
// rank index = code % 13, index 0 is the two and 12 the ace), 52 is the Joker,
// 53 only ever names the card back in the picture store, 80 is an empty slot.
#include <cstdint>
#include <string_view>

namespace tarvello {

using Card = int16_t;

inline constexpr Card kJoker = 52;
inline constexpr Card kCardBack = 53;  // picture index only
inline constexpr Card kEmpty = 80;
inline constexpr Card kMighty = 51;        // spade ace, under every trump
inline constexpr Card kYoromeki = 36;      // heart queen: beats the Mighty
inline constexpr Card kYoromekiGaeshi = 23;  // diamond queen: beats the heart queen

enum Suit : int16_t { kClub = 0, kDiamond = 1, kHeart = 2, kSpade = 3 };
inline constexpr int16_t kNoTrump = 5;  // as a trump value

// Seats 0..4; 5 means no seat (no human, no Napoleon yet), 8 nobody in bidding.
inline constexpr int16_t kNoSeat = 5;
inline constexpr int16_t kNobody = 8;

// A seat at the table, 0..4.
constexpr bool isSeat(int seat) { return seat >= 0 && seat < 5; }

// A trump a contract can name: one of the four suits, or no-trump.
constexpr bool isTrump(int trump) { return (trump >= 0 && trump <= 3) || trump == kNoTrump; }

// Role codes; the side a seat plays for is always role % 3.
enum Role : int16_t {
    kAllied = 0, kAdjutant = 1, kNapoleonRole = 2, kAlliedVsSolo = 3,
    kAdjutantRevealed = 4, kSoloNapoleon = 5, kSoloNapoleonRevealed = 8,
};

constexpr int16_t suitOf(Card c) { return static_cast<int16_t>(c / 13); }
constexpr int16_t rankOf(Card c) { return static_cast<int16_t>(c % 13); }
constexpr Card cardOf(int suit, int rank) { return static_cast<Card>(suit * 13 + rank); }
constexpr bool isSuited(Card c) { return c >= 0 && c <= 51; }

// Face cards ("役札") are the tens, jacks, queens, kings and aces: twenty in all.
constexpr bool isFaceCard(Card c) { return c >= 0 && c <= 51 && c % 13 >= 8; }

// The right bower is the jack of trump; the left bower the other jack of the
// same colour (club and spade, diamond and heart). Under no-trump these give
// 74 and -17, codes no card has.
constexpr Card rightBower(int trump) { return static_cast<Card>(trump * 13 + 9); }
constexpr Card leftBower(int trump) { return static_cast<Card>(48 - 13 * trump); }

// The card whose lead calls out the Joker ("Jo請求"): the club 3, or the
// spade 3 when the option (intRule[rule::kJokerRequest]) is 1.
constexpr Card jokerRequestCard(int option) { return option == 1 ? cardOf(kSpade, 1) : cardOf(kClub, 1); }

// The cards the Napoleon names his adjutant by, under trump `trump`. Under
// no-trump there are no bowers.
enum class AdjutantKind { Mighty, Joker, RightBower, LeftBower, Other };
constexpr AdjutantKind adjutantKind(int card, int trump) {
    if (card == kMighty) return AdjutantKind::Mighty;
    if (card == kJoker) return AdjutantKind::Joker;
    if (trump != kNoTrump && card == rightBower(trump)) return AdjutantKind::RightBower;
    if (trump != kNoTrump && card == leftBower(trump)) return AdjutantKind::LeftBower;
    return AdjutantKind::Other;
}

// "マイティ", "ジョーカー", "正ジャック", "裏ジャック"; empty for any other card.
std::string_view adjutantKindName(AdjutantKind kind);

// "2".."10", "J", "Q", "K", "A" for rank index 0..12.
std::string_view rankText(int rank);
// "クラブ", "ダイヤ", "ハート", "スペード"; "ノートランプ" for 5.
std::string_view suitName(int suit);

// Side of a role code: 0 allied, 1 adjutant, 2 Napoleon.
constexpr int sideOf(int role) { return role % 3; }

}  // namespace tarvello
