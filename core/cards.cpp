/*
 * Turns card, rank, suit and adjutant codes into the Japanese text the table shows. Every lookup
 * gives an empty view for a code outside its table, so callers can append the result without
 * checking it.
 */
#include "core/cards.h"

namespace tarvello {

std::string_view adjutantKindName(AdjutantKind kind) {
    switch (kind) {
    case AdjutantKind::Mighty: return "マイティ";
    case AdjutantKind::Joker: return "ジョーカー";
    case AdjutantKind::RightBower: return "正ジャック";
    case AdjutantKind::LeftBower: return "裏ジャック";
    case AdjutantKind::Other: break;
    }
    return {};
}

std::string_view rankText(int rank) {
    static constexpr std::string_view kRanks[13] = {"2", "3", "4", "5", "6", "7", "8",
                                                    "9", "10", "J", "Q", "K", "A"};
    return rank >= 0 && rank < 13 ? kRanks[rank] : std::string_view{};
}

std::string_view suitName(int suit) {
    static constexpr std::string_view kSuits[4] = {"クラブ", "ダイヤ", "ハート", "スペード"};
    if (suit >= 0 && suit < 4) return kSuits[suit];
    // 4 is accepted as well, the value Sengen's loop uses for no-trump before it becomes 5.
    if (suit == kNoTrump || suit == 4) return "ノートランプ";
    return {};
}

}  // namespace tarvello
