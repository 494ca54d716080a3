/*
 * Chooses the speech balloons for cards played and for tricks won. Comment reacts to the card a
 * seat plays: the Mighty, the Joker, the trump's two bowers, the Yoromeki card and the
 * Joker-request card each bring a line, and any other card makes the seat silent. winnerLine
 * reacts only to a few special power values of the winning card. Seat 0 jokes, and the other
 * balloons reply to it.
 */
#include "core/lines.h"

#include <string_view>

#include "core/display.h"

namespace tarvello {

namespace {

using Lines = std::string_view[5];

// Seat 0's jokes come with a chorus: every balloon shows the chorus, then
// seat 0's own balloon its punch line.
void chorus(GameState& s, std::string_view everyone, std::string_view own) {
    for (int seat = 0; seat < 5; ++seat) Fukidasi(s, seat, everyone);
    Fukidasi(s, 0, own);
}

// Tables are indexed by seat. Entry 0 is empty in these tables because seat 0 always takes a
// chorus branch instead; kJokerAnswer alone is read for seat 0 too.
constexpr Lines kMightyLines = {"", "マイチュ☆", "ハニーーー└|∵|┐（マイティ", "マイティよ！", "マイティ！"};
constexpr Lines kJokerAnswer = {"ぐはあっ！∑(ﾟ▽､ﾟ# （吐血）", "あうちゅっ！！", "ハニハニハニ！！（あううう）",
                                "覚えときなさいよ！！（怒）", "生まれてすみません"};
constexpr Lines kJokerLines = {"", "Joでちゅう☆", "ハニニニー└|∵|┐（Jo）", "ジョーカー！", "ジョーカー！"};
constexpr Lines kRightBower = {"", "正ジャックでちゅう☆", "ハニンニー└|∵|┐（正Ｊ）", "正Ｊよ！", "正ジャック！"};
constexpr Lines kLeftBower = {"", "裏ジャックでちゅう☆", "ハーニニー└|∵|┐（裏Ｊ）", "裏ジャックよ！", "裏ジャック！"};
constexpr Lines kRequest = {"", "請求でモグタ", "ハニワアーー（Jo請求）", "ジョーカーをお出しっ！！", "ジョーカー請求"};

// Reads the deal-order hands, from which a played card has been removed, so a Joker already on the
// table does not count.
bool jokerStillHeld(const GameState& s) {
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] == kJoker) return true;
    return false;
}

}  // namespace

void Comment(GameState& s, int seat, int card) {
    if (!isSeat(seat)) return;
    const int trump = s.intSengenSuit;
    const Card request = jokerRequestCard(s);
    if (card == kMighty) {
        if (seat == 0) {
            // The joke cycles with the trick number: trick 4 gives 4 % 3 = 1, the second joke.
            switch (s.intTurn % 3) {
            case 0: chorus(s, "さぶっ！！", "マイティ革命！"); break;
            case 1: chorus(s, "ふるっ！！", "マイティングまちこ先生！"); break;
            default: chorus(s, "知ってます（きっぱり）", "正式名オールマイティ！"); break;
            }
        } else {
            Fukidasi(s, seat, kMightyLines[seat]);
        }
    } else if (card == kJoker) {
        // The Joker answers a request when it is not the lead and the leader's card on the table
        // is the request card; this check comes before the seat-0 chorus.
        const bool answersRequest = s.intBafudaMaisu > 0 && s.intBafuda[s.intDaifudaPlayer] == request;
        if (answersRequest) {
            hyojo(s, seat, Expression::Dismayed);
            Fukidasi(s, seat, kJokerAnswer[seat]);
        } else if (seat == 0) {
            // The parity of the time-limit gauge picks between the two punch lines.
            chorus(s, "さぶっ！！", s.intTimeGate % 2 == 0 ? "♪迫るぅ～ジョーカー！" : "ばばチョップ！");
        } else {
            Fukidasi(s, seat, kJokerLines[seat]);
        }
    } else if (card == rightBower(trump)) {
        if (seat == 0) chorus(s, "さぶっ！！", s.intTurn % 2 == 0 ? "お前の正ジャ！！！" : "正ジャの行進！！！");
        else Fukidasi(s, seat, kRightBower[seat]);
    } else if (card == leftBower(trump)) {
        if (seat == 0) chorus(s, "さぶっ！！", "よせてあげる裏ジャ！！！");
        else Fukidasi(s, seat, kLeftBower[seat]);
    } else if (card == kYoromeki) {
        // Every seat, the player included, says the same line.
        for (int other = 0; other < 5; ++other) Fukidasi(s, other, "ハートＱ！");
    } else if (card == request) {
        // Only a lead calls the Joker out, and only while someone (the leader
        // included) still holds it; otherwise the balloon stays as it was.
        if (s.intBafudaMaisu == 0 && jokerStillHeld(s)) {
            if (seat == 0) {
                for (int other = 1; other < 5; ++other) Fukidasi(s, other, "意味不明！！！");
                Fukidasi(s, 0, "請求リットガード！！");
            } else {
                Fukidasi(s, seat, kRequest[seat]);
            }
        }
    } else {
        Silent(s, seat);
    }
}

// Only powers 14, 28, 33 and 34 bring a line; any other power leaves the balloons as they are.
void winnerLine(GameState& s, int w, int power) {
    if (!isSeat(w)) return;
    static constexpr Lines kSameTwo = {"", "セイムモグタ☆", "ハハニぃー（セイム２）", "２だからって、甘く見ないでよ！",
                                       "セイム２です"};
    static constexpr Lines kYoromekiLines = {"", "よろめきチュ☆", "ハニニーー（キラーン）",
                                             "マイティなんてちょろいもんよ！", "よろめきました"};
    std::string_view own;
    std::string_view others;
    switch (power) {
    // Powers 14 and 28 share kSameTwo for seats 1..4 but differ in seat 0's line and in the
    // others' reply.
    case 14: own = w == 0 ? "生理痛！！" : kSameTwo[w]; others = "さぶっ！！！"; break;
    case 28: own = w == 0 ? "せいむまん！" : kSameTwo[w]; others = "意味不明！！！"; break;
    case 33: own = w == 0 ? "よろめけ！ぐるぐる温泉！" : kYoromekiLines[w]; others = "意味不明！！！"; break;
    // Power 34 gives the winner's line only, with no replies and no change of expression.
    case 34: Fukidasi(s, w, "よろめき返し！！！"); return;
    default: return;
    }
    // Only when seat 0 wins do the other seats reply and look dismayed. Their lines are written
    // before the winner's.
    if (w == 0) {
        for (int seat = 1; seat < 5; ++seat) {
            Fukidasi(s, seat, others);
            hyojo(s, seat, Expression::Dismayed);
        }
    }
    Fukidasi(s, w, own);
}

}  // namespace tarvello
