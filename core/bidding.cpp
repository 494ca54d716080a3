/*
 * Runs the auction on the shared GameState: the standing bid is intSengenMaisu cards in
 * intSengenSuit held by intNapoleon, and intJunban, the seat to speak, moves round the five seats
 * after every bid or pass. The human speaks through his buttons and humanBid, a computer through
 * Sengen's threshold rule on its per-suit hand values (intCpuParam) or through SengenChosen.
 * redeal starts the auction again at 11 spades held by nobody.
 */
#include "core/bidding.h"

#include <string_view>

#include "core/deal.h"
#include "core/display.h"
#include "cpu/bid_eval.h"

namespace tarvello {

namespace {

// Index 4 is empty because no-trump is code 5.
constexpr std::string_view kBidSuitText[6] = {"クラブで", "ダイヤで", "ハートで", "スペードで", "", "ノートランプで"};

// Only the human's and the computers' bids reach here; suits are 0..3, 5.
void showBid(GameState& s, int seat) {
    std::string& text = s.view.seat[seat].comment;
    const int suit = s.intSengenSuit;
    text.assign(suit >= 0 && suit <= 5 ? kBidSuitText[suit] : std::string_view{});
    text.append(smallNumber(s.intSengenMaisu));
    text.append("枚宣言します");
    s.view.seat[seat].balloonVisible = true;
}

void nextSpeaker(GameState& s) { s.intJunban = static_cast<int16_t>((s.intJunban + 1) % 5); }

// No-trump (5) ranks 4, just above spade, so 13 spades beat 13 hearts and 13 no-trump beat 13
// spades.
int suitRank(int suit) { return suit == kNoTrump ? 4 : suit; }

}  // namespace

bool isHigherBid(int count, int suit, int standingCount, int standingSuit) {
    return count > standingCount || (count == standingCount && suitRank(suit) > suitRank(standingSuit));
}

bool bidThresholds(int c, int& lo, int& hi) {
    switch (c) {
    case 11:
    case 12: lo = 300; hi = 350; return true;
    case 13: lo = 350; hi = 400; return true;
    case 14: lo = 400; hi = 500; return true;
    case 15: lo = 500; hi = 550; return true;
    case 16: lo = 550; hi = 600; return true;
    case 17: lo = 600; hi = 700; return true;
    case 18: lo = 700; hi = 780; return true;
    case 19: lo = 780; hi = 800; return true;
    // Twenty is the highest count, so there is nothing to raise to.
    case 20: lo = 800; hi = -1; return true;
    default: return false;
    }
}

int humanBidCount(const GameState& s, int suit) {
    const int count = s.intSengenMaisu;
    // For example, against 13 hearts the spade button bids 13 and the club button bids 14.
    return isHigherBid(count, suit, count, s.intSengenSuit) ? count : count + 1;
}

void showBidButtons(GameState& s) {
    for (int b = 0; b <= 3; ++b) s.view.bidButtonVisible[b] = humanBidCount(s, b) <= 20;
    s.view.bidButtonVisible[4] = true;
    // Button 4 is the pass and is always offered; button 5 is no-trump.
    s.view.bidButtonVisible[5] = s.intRule[rule::kNoTrumpBid] == 0 && humanBidCount(s, kNoTrump) <= 20;
}

void humanBid(GameState& s, int button) {
    const int human = s.intPlayerSeat;
    for (auto& seat : s.view.seat)
        if (seat.comment == "パスします") {
            seat.comment.clear();
        }
    if (button == 4) {
        Fukidasi(s, human, "パスします");
    } else {
        s.intSengenMaisu = static_cast<int16_t>(humanBidCount(s, button));
        s.intNapoleon = static_cast<int16_t>(human);
        s.intSengenSuit = static_cast<int16_t>(button);
        s.intSengenSeat = static_cast<int16_t>(human);
        showBid(s, human);
    }
    for (auto& visible : s.view.bidButtonVisible) visible = false;
    nextSpeaker(s);
    s.timer1Enabled = true;
}

namespace {

// Seat p has bid or passed: its balloon and face say which, and the turn
// moves on.
void speak(GameState& s, int p) {
    // A seat counts as having bid whenever it holds the standing bid after its turn.
    if (s.intNapoleon == p) {
        showBid(s, p);
        s.intSengenSeat = static_cast<int16_t>(p);
        hyojo(s, p, Expression::Pleased);
    } else {
        Fukidasi(s, p, "パスします");
        hyojo(s, p, Expression::Dismayed);
    }
    nextSpeaker(s);
}

}  // namespace

void Sengen(GameState& s) {
    const int p = s.intJunban;
    if (!isSeat(p)) return;
    const int highest = s.intRule[rule::kNoTrumpBid] == 0 ? 4 : 3;
    int lo = 0, hi = 0;
    if (bidThresholds(s.intSengenMaisu, lo, hi)) {
        for (int t = 0; t <= highest; ++t) {
            const int v = s.intCpuParam[p][t];
            // For example, against 13 hearts (lo 350, hi 400) a spade value of 380 bids 13 spades,
            // while a club value of 420 raises to 14 clubs; a later suit that qualifies overwrites
            // an earlier one.
            if (s.intSengenSuit < t && v > lo) {
                s.intNapoleon = static_cast<int16_t>(p);
                s.intSengenSuit = static_cast<int16_t>(t);
            } else if (hi >= 0 && v > hi) {
                s.intNapoleon = static_cast<int16_t>(p);
                s.intSengenSuit = static_cast<int16_t>(t);
                ++s.intSengenMaisu;
            }
        }
    }
    if (s.intSengenSuit == 4) s.intSengenSuit = kNoTrump;
    speak(s, p);
}

bool isAllowedBid(const GameState& s, int count, int suit) {
    const bool suitOk = (suit >= 0 && suit <= 3) || (suit == kNoTrump && s.intRule[rule::kNoTrumpBid] == 0);
    return suitOk && count <= 20 && isHigherBid(count, suit, s.intSengenMaisu, s.intSengenSuit);
}

void SengenChosen(GameState& s, const BidChoice& choice) {
    const int p = s.intJunban;
    if (!isSeat(p)) return;
    if (choice.bids && isAllowedBid(s, choice.count, choice.suit)) {
        s.intNapoleon = static_cast<int16_t>(p);
        s.intSengenSuit = static_cast<int16_t>(choice.suit);
        s.intSengenMaisu = static_cast<int16_t>(choice.count);
    } else if (choice.bids) {
        // An illegal bid is counted and then spoken as a pass.
        ++s.illegalChoiceCount;
    }
    speak(s, p);
}

void redeal(GameState& s) {
    for (int seat = 0; seat <= 5; ++seat)
        for (auto& n : s.intSuitMaisu[seat]) n = 0;
    Haifu(s, 52, 10, 4);
    SengenTensu(s);
    // Against 11 spades with lo 300, only no-trump can be bid at 11; any suit needs a value above
    // 350 to raise to 12.
    s.intSengenMaisu = 11;
    s.intSengenSuit = kSpade;
    s.intNapoleon = kNoSeat;
    s.intSengenSeat = kNobody;
    s.intJunban = 0;
    SilentAll(s);
    for (int seat = 0; seat < 5; ++seat) hyojo(s, seat, Expression::Neutral);
    ++s.redealCount;
}

}  // namespace tarvello
