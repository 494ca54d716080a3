#include "core/trick.h"

#include <cassert>

#include "core/display.h"
#include "core/hand.h"
#include "core/lines.h"
#include "core/power_table.h"
#include "core/scoring.h"

namespace tarvello {

namespace {

// A suit here is one of the four (the Joker, code 52, belongs to none).
bool holdsSuit(const GameState& s, int seat, int suit) {
    return suit >= 0 && suit <= 3 && s.intSuitMaisu[seat][suit] > 0;
}

// The adjutant card has just been played by p: the table learns the sides.
void reveal(GameState& s, int p, bool humanPlay) {
    TableView& v = s.view;
    v.centreMessage.assign("副官発覚！");
    for (auto& seat : v.seat) seat.role.assign("連");
    v.seat[p].role.assign("副");
    v.seat[p].roleCyan = true;
    const int napoleon = s.intNapoleon;
    if (isSeat(napoleon)) v.seat[napoleon].role.assign("ナ");
    if (p == napoleon) {
        v.centreMessage.assign("副官なし！");
        if (humanPlay) v.seat[napoleon].role.assign("独");
    } else if (isSeat(napoleon)) {
        const int side = maisu(s, p) + maisu(s, napoleon);
        int all = 0;
        for (int seat = 0; seat < 5; ++seat) all += maisu(s, seat);
        setMaisu(s, 5, side);
        setMaisu(s, 6, all - side);
    }
    s.intYakusyoku[p] = static_cast<int16_t>(s.intYakusyoku[p] + 3);
    s.bFukukanHakkaku = 1;
}

void leadSuitShown(GameState& s) {
    const int d = s.intDaifudaSuit;
    s.view.leadSuitMark = d >= 0 && d <= 3 ? static_cast<int16_t>(d) : kPicBlank;
}

}  // namespace

void BuildCardPower(GameState& s) { writeCardPowers(s, s.intDaifudaSuit, s.intSengenSuit); }

int16_t ImaIchiban(GameState& s) {
    BuildCardPower(s);
    const int n = s.intBafudaMaisu;
    if (n <= 0) return s.intIchiban;
    const int leader = s.intDaifudaPlayer;
    if (n == 1) {
        // With only the lead down, a trump lead is still just the lead suit:
        // the trumps count from the second card on. (Any other lead suit
        // reads 1..13 already.)
        const int d = s.intDaifudaSuit;
        const int t = s.intSengenSuit;
        if (d >= 0 && d <= 3 && d == t) {
            for (int r = 0; r <= 12; ++r) {
                const int c = d * 13 + r;
                if (c != rightBower(t) && c != leftBower(t) && c != kMighty) s.cardPower(c) = static_cast<int16_t>(r + 1);
            }
        }
    }
    // The winner among the cards actually on the table: seats that have not
    // played yet still show the previous trick's card in intBafuda.
    assert(isSeat(leader));
    if (!isSeat(leader)) return s.intIchiban;
    s.intIchiban = static_cast<int16_t>(strongestSeat(s, leader, n < 5 ? n : 5));
    return s.intIchiban;
}

bool isLegalPlay(const GameState& s, int seat, int card) {
    if (!isSeat(seat) || card < 0 || card > 52) return false;
    if (!holds(s, seat, card)) return false;
    if (s.intBafudaMaisu == 0) return true;
    const int led = s.intBafuda[s.intDaifudaPlayer];
    if (led == jokerRequestCard(s) && holds(s, seat, kJoker)) return card == kJoker;
    if (!holdsSuit(s, seat, s.intDaifudaSuit)) return true;
    return card == kJoker || card / 13 == s.intDaifudaSuit;
}

void BafudaHyoji(GameState& s, GameHost& host, int seat, int card) {
    s.bTefudaLock = 0;
    if (!isSeat(seat) || card < 0 || card > 52) return;
    // A card joins a trick that still has room.
    assert(s.intBafudaMaisu >= 0 && s.intBafudaMaisu < 5);
    const bool human = s.intPhase == Phase::HumanPlays || s.intPhase == Phase::HumanNamesJokerSuit;
    if (!human) {
        // The computer's view of the table (IchibanCard) is refreshed by
        // every card choice that reads it and the power table is rebuilt
        // below, so nothing here needs it.
        if (s.intBafudaMaisu == 0) {
            s.intDaifudaPlayer = static_cast<int16_t>(seat);
            s.intDaifudaSuit = static_cast<int16_t>(card / 13);
        }
        // The computer's choice was checked against the hand before it came here.
        [[maybe_unused]] const bool held = removeFromHand(s, seat, card);
        assert(held);
    }
    if (card != kJoker) --s.intSuitMaisu[seat][card / 13];
    if (isFaceCard(static_cast<Card>(card))) ++s.intYakufuda[5];
    s.view.seat[seat].table = static_cast<int16_t>(card);
    s.intBafuda[seat] = static_cast<int16_t>(card);
    Comment(s, seat, card);
    removeFromSortedRow(s, seat, card);
    Cardhyoji(s, s.intPlayerSeat == kNoSeat ? seat : s.intPlayerSeat);
    const bool adjutantCard = card == s.intFukukanCard && s.bFukukanHakkaku == 0;
    if (adjutantCard) reveal(s, seat, human);

    ++s.intBafudaMaisu;
    if (s.intBafudaMaisu == 1 && !human) {
        if (card != kJoker) {
            s.intDaifudaSuit = static_cast<int16_t>(card / 13);
        } else {
            // A computer's Joker calls trump for the Napoleon's side and
            // diamonds for the allies (and for everyone without a trump).
            const int side = s.intYakusyoku[seat] % 3;
            if (side != 0 && s.intSengenSuit != kNoTrump) {
                s.intDaifudaSuit = s.intSengenSuit;
                Fukidasi(s, seat, "切り札");
            } else {
                s.intDaifudaSuit = kDiamond;
                Fukidasi(s, seat, "ダイヤ");
            }
        }
        leadSuitShown(s);
    }
    ImaIchiban(s);
    if (s.intBafudaMaisu >= 5) {
        s.timer1Period = 2 * s.intInterval;
        TurnSyohai(s, host);
    } else {
        s.intJunban = static_cast<int16_t>((s.intJunban + 1) % 5);
        s.intPhase = Phase::Playing;
        s.timer1Enabled = true;
    }
    // The sounds come last, once the state has moved on: a click delivered
    // while they play finds the card already down and the turn passed. The
    // game timer stays still while they play, as it did while the card
    // travelled.
    const bool running = s.timer1Enabled;
    s.timer1Enabled = false;
    host.Sound(sound::kCard, 1);
    if (adjutantCard && !human) host.Sound(sound::kReveal, 1);
    s.timer1Enabled = running;
}

void CompleteTrickPowers(GameState& s) {
    BuildCardPower(s);
    const int d = s.intDaifudaSuit;
    bool sameSuit = true;
    bool mighty = false, heartQ = false, diamondQ = false;
    for (int seat = 0; seat < 5; ++seat) {
        const int c = s.intBafuda[seat];
        sameSuit = sameSuit && c != kJoker && c / 13 == d;
        mighty = mighty || c == kMighty;
        heartQ = heartQ || c == kYoromeki;
        diamondQ = diamondQ || c == kYoromekiGaeshi;
    }
    s.bSameSuit = sameSuit ? 1 : 0;
    if (sameSuit && s.intTurn != 0) raiseSameTwos(s, d, s.intSengenSuit);
    applyYoromeki(s, mighty, heartQ, diamondQ);
}

void TurnSyohai(GameState& s, GameHost& host) {
    // Every seat has played its card to the trick.
    assert(s.intBafudaMaisu == 5);
    s.intPhase = Phase::TrickComplete;
    Cardhyoji(s, s.intPlayerSeat == kNoSeat ? s.intJunban : s.intPlayerSeat);
    CompleteTrickPowers(s);
    // The strongest card; on a tie (no two cards of a trick have one) the
    // earlier seat.
    const int w = strongestSeat(s, 0, 5);
    s.intIchiban = static_cast<int16_t>(w);
    s.intJunban = static_cast<int16_t>(w);

    for (int seat = 0; seat < 5; ++seat) hyojo(s, seat, Expression::Neutral);
    hyojo(s, w, Expression::Pleased);
    const int power = s.cardPower(s.intBafuda[w]);
    s.view.centreMessage.assign(powerCategory(power));
    winnerLine(s, w, power);
    s.view.leadSuitMark = kPicBlank;
    trickStatistics(s, w);
    if (s.intTurn >= 0 && s.intTurn <= 9) {
        for (int seat = 0; seat < 5; ++seat) s.intFu[s.intTurn][seat] = s.intBafuda[seat];
        s.intTurnWinner[s.intTurn] = static_cast<int16_t>(w);
        s.trickLeadSuit[s.intTurn] = s.intDaifudaSuit;
    }
    s.timer1Enabled = true;
}

namespace {

// What each power stands for, as the winning-card indicator and the centre
// message name it.
constexpr std::string_view kPowerText[35] = {
    "??????",          "台札スート最高位", "台札スート最高位", "台札スート最高位", "台札スート最高位",
    "台札スート最高位", "台札スート最高位", "台札スート最高位", "台札スート最高位", "台札スート最高位",
    "台札スート最高位", "台札スート最高位", "台札スート最高位", "台札スート最高位", "台札スートセイム２",
    "切り札の最高位",   "切り札の最高位",   "切り札の最高位",   "切り札の最高位",   "切り札の最高位",
    "切り札の最高位",   "切り札の最高位",   "切り札の最高位",   "切り札の最高位",   "切り札の最高位",
    "切り札の最高位",   "切り札の最高位",   "切り札の最高位",   "切り札のセイム２", "裏ジャック",
    "正ジャック",       "ジョーカー",       "マイティ",         "よろめき",         "よろめき返し",
};

}  // namespace

std::string_view powerCategory(int power) { return power >= 0 && power <= 34 ? kPowerText[power] : kPowerText[0]; }

// The views are of whole literals, so their data ends with the terminator.
const char* powerCategoryText(int power) { return powerCategory(power).data(); }

}  // namespace tarvello
