#include "cpu/hint.h"

#include "cpu/card_select.h"

namespace tarvello {
namespace {

// ぺのり names the suit first and the rank in a second box.
constexpr const char* kSuitLines[4] = {
    "ぺのり「クラブの･･･」",
    "ぺのり「ダイヤの･･･」",
    "ぺのり「ハートの･･･」",
    "ぺのり「スペードの･･･」",
};
constexpr const char* kJokerLine = "ぺのり「ジョーカーかな…」";
constexpr const char* kHonourLines[4] = {
    "ぺのり「Ｊかな･･･」",
    "ぺのり「Ｑかな･･･」",
    "ぺのり「Ｋかな…」",
    "ぺのり「Ａかな…」",
};

std::string rankLine(int rank) {
    if (rank >= 9) return kHonourLines[rank - 9];
    return "ぺのり「" + std::to_string(rank + 2) + "かな…」";
}

}  // namespace

HintAnswer Itte(GameState& s) {
    HintAnswer answer;
    // Only while the human has a card to play: a full trick waiting to be
    // collected names its winner as the next to act, but nothing can be
    // played to it (and after the last trick the hand is empty).
    if (s.intJunban != s.intPlayerSeat || s.intBafudaMaisu >= 5) return answer;
    // ぺのり sits the first trick out.
    if (s.intTurn == 0) {
        answer.messages.emplace_back("ぺのり「１ターン目は傍観してます」");
        return answer;
    }
    const int16_t card = ChooseCard(s);
    answer.card = card;
    s.strConfig[8] = std::to_string(card);
    const int suit = card / 13;
    if (suit == 4) {
        answer.messages.emplace_back(kJokerLine);
        return answer;
    }
    if (suit < 0 || suit > 3) return answer;
    answer.messages.emplace_back(kSuitLines[suit]);
    answer.messages.push_back(rankLine(card % 13));
    return answer;
}

}  // namespace tarvello
