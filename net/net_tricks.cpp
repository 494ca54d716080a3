#include "net/net_tricks.h"

#include "core/deal.h"
#include "core/display.h"
#include "core/hand.h"
#include "core/trick.h"
#include "cpu/card_select.h"

namespace tarvello::net {

namespace {

// The code of a led Joker calling a suit (see cardOnTable).
bool isCallingJoker(int card) { return card >= kJoker && card <= kJoker + 3; }

// The adjutant card has been played by `seat`: the labels learn the sides.
// A Napoleon who plays his own card plays alone ("独").
void reveal(GameState& g, int seat) {
    const int napoleon = g.intNapoleon;
    g.view.seat[seat].roleCyan = true;
    for (auto& label : g.view.seat) label.role = "連";
    if (seat == napoleon) {
        g.view.seat[napoleon].role = "独";
    } else {
        if (isSeat(napoleon)) g.view.seat[napoleon].role = "ナ";
        g.view.seat[seat].role = "副";
    }
    g.view.centreMessage = "副官発覚！";
}

void addToCount(GameState& g, int seat, int faceCards) { setMaisu(g, seat, maisu(g, seat) + faceCards); }

// The local Napoleon picks discard number intFuseCount from a hand slot.
HandClick pickDiscard(TableGame& n, int slot) {
    GameState& g = n.g;
    const int local = g.intPlayerSeat;
    const int16_t card = g.intSortTefuda[local][slot];
    if (card < 0 || card > kJoker || n.intFuseCount >= 3) return {};
    for (int k = 0; k < n.intFuseCount; ++k)
        if (n.intFuseSlot[k] == slot) return {};
    const int k = n.intFuseCount;
    n.intFusefuda[k] = card;
    n.intFuseSlot[k] = static_cast<int16_t>(slot);
    g.view.hand[slot] = kPicBlank;
    g.view.seat[k + 1].table = card;
    n.intFuseCount = static_cast<int16_t>(k + 1);
    n.cancelVisible = true;
    if (n.intFuseCount < 3) return {HandClick::Kind::DiscardPicked, card};
    // The third pick ends the discarding at once: the hand loses the three
    // before any card can be led.
    const std::array<int16_t, 3> cards{n.intFusefuda[0], n.intFusefuda[1], n.intFusefuda[2]};
    n.cancelVisible = false;
    for (int spot = 1; spot <= 3; ++spot) g.view.seat[spot].table = kPicBlank;
    placeDiscards(n, cards);
    return {HandClick::Kind::DiscardsDone, kEmpty, cards};
}

}  // namespace

HandClick handClick(TableGame& n, int slot) {
    GameState& g = n.g;
    const int local = g.intPlayerSeat;
    if (slot < 0 || slot > 12 || !isSeat(local) || g.intJunban != local) return {};
    if (n.bClickLock) {
        n.bClickLock = false;
        return {HandClick::Kind::LockReleased};
    }
    if (n.strJokyo == NetStatus::Discarding) {
        if (local != g.intNapoleon) return {};
        return pickDiscard(n, slot);
    }
    if (n.strJokyo != NetStatus::Turn) return {};
    const int16_t card = g.intSortTefuda[local][slot];
    if (card < 0 || card > kJoker) return {};
    // One card per seat per trick: the host's own card is already in the
    // record while its broadcast goes out.
    if (g.intTurn < 0 || g.intTurn > 9 || g.intFu[g.intTurn][local] != kEmpty) return {HandClick::Kind::Refused};
    if (!isLegalPlay(g, local, card)) return {HandClick::Kind::Refused};
    n.bClickLock = true;
    if (card == kJoker && g.intBafudaMaisu == 0) {
        n.strJokyo = NetStatus::PickingSuit;
        n.intJokerSuitSlot = static_cast<int16_t>(slot);
        return {HandClick::Kind::AskSuit, card};
    }
    return {HandClick::Kind::Play, card};
}

HandClick jokerSuitPicked(TableGame& n, int suit) {
    if (n.strJokyo != NetStatus::PickingSuit || suit < 0 || suit > 3) return {};
    n.strJokyo = NetStatus::Turn;
    n.intJokerSuitSlot = -1;
    return {HandClick::Kind::Play, static_cast<int16_t>(kJoker + suit)};
}

bool cancelDiscard(TableGame& n) {
    GameState& g = n.g;
    if (n.strJokyo != NetStatus::Discarding || g.intPlayerSeat != g.intNapoleon || n.intFuseCount <= 0) return false;
    const int k = --n.intFuseCount;
    g.view.seat[k + 1].table = kPicBlank;
    g.view.hand[n.intFuseSlot[k]] = n.intFusefuda[k];
    n.intFusefuda[k] = kEmpty;
    n.cancelVisible = n.intFuseCount > 0;
    return true;
}

bool acceptsCard(const TableGame& n, int trick, int seat, int card) {
    const GameState& g = n.g;
    if (n.strJokyo != NetStatus::Turn || trick != g.intTurn || trick < 0 || trick > 9) return false;
    if (!isSeat(seat) || seat != g.intJunban || g.intFu[trick][seat] != kEmpty) return false;
    if (card > kJoker) {
        if (!isCallingJoker(card) || g.intBafudaMaisu != 0) return false;
        card = kJoker;
    }
    return isLegalPlay(g, seat, card);
}

bool recordCard(TableGame& n, int trick, int seat, int card) {
    if (!acceptsCard(n, trick, seat, card)) return false;
    n.g.intFu[trick][seat] = static_cast<int16_t>(card);
    return true;
}

PlayResult arrayBafudaHyoji(TableGame& n, int trick, int seat, int card) {
    GameState& g = n.g;
    PlayResult result;
    if (!isSeat(seat) || card < 0 || card > kJoker + 3 || trick != g.intTurn) return result;
    if (g.intBafudaMaisu == 0) {
        // A new trick: the last one's comment goes.
        g.view.centreMessage.clear();
        g.intDaifudaSuit = static_cast<int16_t>(card >= kJoker ? card - kJoker : card / 13);
        g.intDaifudaPlayer = static_cast<int16_t>(seat);
        g.view.leadSuitMark = g.intDaifudaSuit;
    }
    card = cardOnTable(card);
    g.intBafuda[seat] = static_cast<int16_t>(card);
    g.view.seat[seat].table = static_cast<int16_t>(card);
    removeFromHand(g, seat, card);
    SortTefuda(g, 12);
    Cardhyoji(g, g.intPlayerSeat);
    if (isFaceCard(static_cast<Card>(card))) ++g.intYakufuda[5];
    ++g.intBafudaMaisu;
    n.bClickLock = false;
    if (card == g.intFukukanCard) {
        reveal(g, seat);
        result.revealed = true;
    }
    recountSuits(g);
    if (g.intBafudaMaisu >= 5) {
        n.strJokyo = NetStatus::TrickDecision;
        result.trick = arrayTurnSyohai(n);
        if (n.strJokyo == NetStatus::GameDecision) result.game = arraySyohaiKettei(n);
    } else {
        g.intJunban = static_cast<int16_t>((seat + 1) % 5);
    }
    return result;
}

int16_t netCardPower(const TableGame& n, int card) {
    if (card > kJoker && card <= kJoker + 4) return 31;
    return n.g.cardPower(card);
}

TrickResult arrayTurnSyohai(TableGame& n) {
    GameState& g = n.g;
    CompleteTrickPowers(g);
    // The strongest card; on equal power the lower seat keeps it.
    int w = 0;
    for (int seat = 1; seat < 5; ++seat)
        if (netCardPower(n, g.intBafuda[seat]) > netCardPower(n, g.intBafuda[w])) w = seat;
    TrickResult r;
    r.winner = static_cast<int16_t>(w);
    r.power = netCardPower(n, g.intBafuda[w]);
    r.comment.assign(powerCategory(r.power));
    g.intIchiban = g.intJunban = static_cast<int16_t>(w);
    const int trick = g.intTurn;
    if (trick >= 0 && trick <= 9) {
        for (int seat = 0; seat < 5; ++seat) g.intFu[trick][seat] = g.intBafuda[seat];
        g.intTurnWinner[trick] = static_cast<int16_t>(w);
    }
    g.view.leadSuitMark = kPicBlank;
    // What won the trick stays on show until the next lead.
    g.view.centreMessage = r.comment;
    g.intYakufuda[5] = 0;
    // The discarded face cards go to the winner of the first trick.
    if (trick == 0) {
        for (int k = 0; k < 3; ++k) {
            r.faceCards = static_cast<int16_t>(r.faceCards + isFaceCard(n.intFusefuda[k]));
            g.view.kitty[k] = kPicBlank;
        }
    }
    for (int seat = 0; seat < 5; ++seat) {
        r.faceCards = static_cast<int16_t>(r.faceCards + isFaceCard(g.intBafuda[seat]));
        g.intBafuda[seat] = kEmpty;
        g.view.seat[seat].table = kPicBlank;
    }
    addToCount(g, w, r.faceCards);
    ++g.intTurn;
    g.intBafudaMaisu = 0;
    n.strJokyo = g.intTurn >= 10 ? NetStatus::GameDecision : NetStatus::Turn;
    return r;
}

GameResult arraySyohaiKettei(TableGame& n) {
    GameState& g = n.g;
    GameResult r;
    // The Napoleon's side is whoever the labels show in cyan: the Napoleon,
    // and his adjutant once revealed.
    for (int seat = 0; seat < 5; ++seat)
        if (g.view.seat[seat].roleCyan) r.napoleonSide = static_cast<int16_t>(r.napoleonSide + maisu(g, seat));
    if (r.napoleonSide == 20) r.comment = "ナポレオン軍完全勝利";
    else if (r.napoleonSide == 0) r.comment = "連合軍完全勝利";
    else if (r.napoleonSide < g.intSengenMaisu) r.comment = "連合軍勝利";
    else r.comment = "ナポレオン軍勝利";
    g.view.centreMessage = r.comment;
    n.strJokyo = NetStatus::Waiting;

    // Kept for the previous-game record window.
    for (int i = 0; i <= 70; ++i) {
        n.intSengenRireki[i][1] = n.intSengenRireki[i][0];
        n.intSengenRireki[i][0] = 0;
    }
    for (auto& row : n.intMaeFu)
        for (auto& cell : row) cell = 0;
    for (int trick = 0; trick <= 9; ++trick) {
        for (int seat = 0; seat < 5; ++seat) {
            n.intMaeFu[trick][seat] = g.intFu[trick][seat];
            g.intFu[trick][seat] = kEmpty;
        }
        n.intMaeTurnWinner[trick] = g.intTurnWinner[trick];
    }
    for (int k = 0; k < 3; ++k) {
        n.intMaeFu[11][k] = n.intHaifuJun[kKittyPosition + k];
        n.intMaeFu[12][k] = n.intFusefuda[k];
    }
    n.intMaeFu[13][0] = g.intSengenSuit;
    n.intMaeFu[13][1] = g.intSengenMaisu;
    n.intMaeFu[13][2] = g.intNapoleon;
    n.intMaeFu[13][3] = g.intFukukanCard;
    for (int seat = 0; seat < 5; ++seat) n.intMaeYakufuda[seat] = static_cast<int16_t>(maisu(g, seat));
    n.hasPreviousGame = true;

    // Ready for the next deal; the labels and the comment stay until then.
    g.intTurn = 0;
    g.intJunban = 0;
    g.intYakufuda[5] = 0;
    n.intFuseCount = 0;
    n.intRirekiCount = 0;
    n.intSengensya = kNobody;
    for (auto& hand : g.intTefuda)
        for (auto& slot : hand) slot = kEmpty;
    SortTefuda(g, 12);
    Cardhyoji(g, g.intPlayerSeat);
    g.view.kitty[1] = kCardBack;
    return r;
}

int16_t computerCard(TableGame& n) {
    GameState& g = n.g;
    const int seat = g.intJunban;
    if (!isSeat(seat)) return kEmpty;
    const int16_t lead = g.intDaifudaSuit;
    const int16_t leader = g.intDaifudaPlayer;
    int16_t card = ChooseCard(g);
    // The choice may name the suit a lead calls; the table sets it itself
    // when the card is played (a led Joker calls clubs).
    g.intDaifudaSuit = lead;
    g.intDaifudaPlayer = leader;
    if (isLegalPlay(g, seat, card)) return card;
    for (int16_t c : g.intSortTefuda[seat])
        if (isLegalPlay(g, seat, c)) return c;
    return kEmpty;
}

}  // namespace tarvello::net
