#include "net/net_game.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/adjutant.h"
#include "core/deal.h"
#include "core/display.h"
#include "core/hand.h"
#include "net/net_bidding.h"

namespace tarvello::net {

namespace {

void clearHands(GameState& g) {
    for (auto& hand : g.intTefuda)
        for (auto& slot : hand) slot = kEmpty;
    for (auto& hand : g.intSortTefuda)
        for (auto& slot : hand) slot = kEmpty;
}

// Role labels empty and white, count labels "0", the comment cleared: a
// game about to be dealt.
void clearLabels(GameState& g) {
    for (int seat = 0; seat < 5; ++seat) {
        g.view.seat[seat].role.clear();
        g.view.seat[seat].roleCyan = false;
        setMaisu(g, seat, 0);
    }
    g.view.centreMessage.clear();
}

// Seat s's hand is deal positions 10s..10s+9; the kitty stays apart.
void handsFromDeal(TableGame& n) {
    GameState& g = n.g;
    clearHands(g);
    for (int c = 0; c <= kJoker; ++c) g.intHaifu[c] = 1;
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 10; ++slot) g.intTefuda[seat][slot] = n.intHaifuJun[seat * 10 + slot];
    for (int k = 0; k < 3; ++k) {
        const int16_t c = n.intHaifuJun[kKittyPosition + k];
        g.intFu[kFuKitty][k] = c;
        if (c >= 0 && c <= kJoker) g.intHaifu[c] = 0;
    }
    recountSuits(g);
    SortTefuda(g, 12);
}

// The spread value of the deal: the start time's hours + 10 x minutes +
// 100 x seconds.
int timeSpread(const std::string& timeText) {
    return leadingNumber(timeLabel(timeText, 2)) + 10 * leadingNumber(timeLabel(timeText, 3)) +
           100 * leadingNumber(timeLabel(timeText, 4));
}

// The kitty cards not yet in the Napoleon's hand go into its slots 10..12.
void kittyIntoHand(TableGame& n, int napoleon) {
    GameState& g = n.g;
    for (int k = 0; k < 3; ++k) {
        const int16_t c = n.intHaifuJun[kKittyPosition + k];
        if (c < 0 || c > kJoker || holds(g, napoleon, c)) continue;
        for (int slot = 10; slot <= 12; ++slot) {
            if (g.intTefuda[napoleon][slot] != kEmpty) continue;
            g.intTefuda[napoleon][slot] = c;
            break;
        }
    }
}

bool inThirteen(const TableGame& n, int napoleon, int card) {
    if (card < 0 || card > kJoker) return false;
    for (int slot = 0; slot < 10; ++slot)
        if (n.g.intTefuda[napoleon][slot] == card) return true;
    for (int k = 0; k < 3; ++k)
        if (n.intHaifuJun[kKittyPosition + k] == card) return true;
    return holds(n.g, napoleon, card);
}

}  // namespace

void recountSuits(GameState& g) {
    for (auto& seat : g.intSuitMaisu)
        for (auto& suit : seat) suit = 0;
    for (int seat = 0; seat < 5; ++seat)
        for (int16_t c : g.intTefuda[seat])
            if (c >= 0 && c <= 51) ++g.intSuitMaisu[seat][c / 13];
}

void openTable(TableGame& n, int localSeat) {
    const auto rules = std::to_array(n.g.intRule);
    const std::string time = n.g.strTimeText;
    const UniformSource random = n.g.random;
    n = TableGame();
    GameState& g = n.g;
    g.random = random;
    std::copy(rules.begin(), rules.end(), g.intRule);
    g.strTimeText = time;
    g.bNetPlay = true;
    g.intPlayerSeat = static_cast<int16_t>(isSeat(localSeat) ? localSeat : 0);
    clearHands(g);
    for (auto& c : n.intHaifuJun) c = kEmpty;
    for (int row = 0; row <= 12; ++row)
        for (int seat = 0; seat < 5; ++seat) g.intFu[row][seat] = kEmpty;
    for (auto& b : g.intBafuda) b = kEmpty;
    g.intNapoleon = kNoSeat;
    g.intFukukanCard = kEmpty;
    g.view = TableView{};
    for (auto& seat : g.view.seat) {
        seat.role.clear();
        seat.name.clear();
    }
    g.view.bidCount.clear();
    g.view.adjutant.clear();
    g.view.kitty[1] = kCardBack;
}

void startGame(TableGame& n) {
    clearLabels(n.g);
    n.strJokyo = NetStatus::BeforeDeal;
}

void arrayHaifu(TableGame& n) {
    GameState& g = n.g;
    n.strJokyo = NetStatus::Dealing;
    // k: a small number that changes from game to game, so that two games
    // started in the same second are not dealt alike.
    const int k = n.gamesDealt % 6;
    ++n.gamesDealt;
    const int spread = timeSpread(g.strTimeText) + k;
    const auto draw = [&g, spread](int from) {
        return static_cast<int>(std::floor(g.random.next() * (spread + 100))) % from;
    };
    bool drawn[kDealCards] = {};
    const auto fill = [&](int position, int from) {
        int c = draw(from);
        while (drawn[c]) c = draw(from);
        drawn[c] = true;
        n.intHaifuJun[position] = static_cast<int16_t>(c);
    };
    for (auto& c : n.intHaifuJun) c = kEmpty;
    // "クラブ伝説": in two deals of three the kitty is drawn from the clubs
    // and the three lowest diamonds, which leaves the hands rich in clubs.
    if (g.intRule[rule::kClubLegend] == 1 && spread % 3 != 0) {
        for (int position = 52; position >= kKittyPosition; --position) fill(position, 16);
        for (int position = 0; position < kKittyPosition; ++position) fill(position, kDealCards);
    } else {
        for (int position = 0; position < kDealCards; ++position) fill(position, kDealCards);
    }
    handsFromDeal(n);
}

bool takeDeal(TableGame& n, const std::array<int16_t, kDealCards>& order) {
    if (n.strJokyo != NetStatus::Waiting) return false;
    // The deal of the game just played, sent again late, is not a new game.
    if (std::equal(order.begin(), order.end(), n.intHaifuJun)) return false;
    bool seen[kDealCards] = {};
    for (int16_t c : order) {
        if (c < 0 || c > kJoker || seen[c]) return false;
        seen[c] = true;
    }
    n.strJokyo = NetStatus::Dealing;
    std::copy(order.begin(), order.end(), n.intHaifuJun);
    handsFromDeal(n);
    clearLabels(n.g);
    return true;
}

void Dealing(TableGame& n) {
    GameState& g = n.g;
    const int local = g.intPlayerSeat;
    for (int seat = 0; seat < 5; ++seat) g.view.seat[seat].nameRed = seat == local;
    SortTefuda(g, 12);
    Cardhyoji(g, local);
    g.view.kitty[0] = g.view.kitty[1] = g.view.kitty[2] = kCardBack;
    for (int row = 0; row <= 9; ++row)
        for (int seat = 0; seat < 5; ++seat) g.intFu[row][seat] = kEmpty;
    for (int seat = 0; seat < 5; ++seat) {
        g.intBafuda[seat] = kEmpty;
        g.view.seat[seat].table = kPicBlank;
        g.intYakusyoku[seat] = kAllied;
    }
    for (auto& y : g.intYakufuda) y = 0;
    g.intNapoleon = kNoSeat;
    g.intFukukanCard = kEmpty;
    g.intSengenSuit = 0;
    g.intSengenMaisu = 0;
    g.view.trumpMark = kPicBlank;
    g.view.bidCount.clear();
    g.view.adjutant.clear();
    g.view.leadSuitMark = kPicBlank;
    n.intFuseCount = 0;
    n.intFusefuda[0] = n.intFusefuda[1] = n.intFusefuda[2] = kEmpty;
    n.cancelVisible = false;
    n.bClickLock = false;

    n.strJokyo = NetStatus::Bidding;
    n.intSengensya = kNobody;
    n.intSengen = kNoBidYet;
    n.intSaikoSengen = kNoBidYet;
    g.intJunban = 0;
    g.intTurn = 0;
    g.intBafudaMaisu = 0;
    computeCpuSengenMax(n);
}

int16_t intCPUFukukanSentaku(const TableGame& n) {
    const GameState& g = n.g;
    const int p = g.intNapoleon;
    if (!isSeat(p)) return kMighty;
    // "Held" is among his ten dealt cards: a card in the kitty is not.
    const auto held = [&g, p](int card) {
        for (int slot = 0; slot < 10; ++slot)
            if (g.intTefuda[p][slot] == card) return true;
        return false;
    };
    const int t = g.intSengenSuit;
    if (t == kNoTrump) {
        for (Card c : {tarvello::kJoker, kMighty, kYoromeki, cardOf(kHeart, 12), cardOf(kDiamond, 12)})
            if (!held(c)) return c;
        return kJoker;
    }
    if (!held(kMighty) && t != kSpade) return kMighty;
    for (Card c : {tarvello::kJoker, leftBower(t), rightBower(t)})
        if (!held(c)) return c;
    return kMighty;
}

std::string fukukanText(int card, int trump) { return adjutantName(card, trump); }

bool FukukanKettei(TableGame& n, int card) {
    if (n.strJokyo != NetStatus::NamingAdjutant || card < 0 || card > kJoker) return false;
    GameState& g = n.g;
    const int napoleon = g.intNapoleon;
    if (!isSeat(napoleon)) return false;
    n.strJokyo = NetStatus::Discarding;
    g.intFukukanCard = static_cast<int16_t>(card);
    const std::string text = fukukanText(card, g.intSengenSuit);
    g.view.adjutant = text;
    g.view.centreMessage = "副官は" + text;

    // The roles follow the ten dealt cards: a card in the kitty, or in the
    // Napoleon's own hand, makes nobody the adjutant.
    int holder = -1;
    for (int seat = 0; seat < 5 && holder < 0; ++seat)
        for (int slot = 0; slot < 10; ++slot)
            if (g.intTefuda[seat][slot] == card) holder = seat;
    for (int seat = 0; seat < 5; ++seat) g.intYakusyoku[seat] = kAllied;
    g.intYakusyoku[napoleon] = kNapoleonRole;
    if (holder >= 0 && holder != napoleon) g.intYakusyoku[holder] = kAdjutant;

    const int local = g.intPlayerSeat;
    if (local != napoleon && isSeat(local)) {
        if (holder == local) {
            for (auto& seat : g.view.seat) seat.role = "連";
            g.view.seat[local].role = "副";
            g.view.seat[napoleon].role = "ナ";
        } else {
            g.view.seat[local].role = "連";
        }
    }
    n.intFuseCount = 0;
    // The kitty goes to the Napoleon: his machine takes it into his hand,
    // the others see it move to his seat.
    for (auto& spot : g.view.kitty) spot = kPicBlank;
    if (local == napoleon) {
        kittyIntoHand(n, napoleon);
        recountSuits(g);
        SortTefuda(g, 12);
        Cardhyoji(g, local);
    }
    return true;
}

std::array<int16_t, 3> ArrayComFusefuda(const TableGame& n) {
    const GameState& g = n.g;
    const int p = g.intNapoleon;
    std::array<int16_t, 3> out{kEmpty, kEmpty, kEmpty};
    if (!isSeat(p)) return out;
    std::vector<int16_t> hand;
    for (int c = 0; c <= kJoker; ++c)
        if (inThirteen(n, p, c)) hand.push_back(static_cast<int16_t>(c));
    const int t = g.intSengenSuit;
    const auto isTrump = [t](int c) { return c < kJoker && c / 13 == t; };
    int k = 0;
    // From the lowest code up: no trump, no 2 (the Joker counts as one), not
    // the Mighty, not the left bower.
    for (int16_t c : hand) {
        if (k == 3) break;
        if (isTrump(c) || c % 13 == 0 || c == kMighty || c == leftBower(t)) continue;
        out[k++] = c;
    }
    if (k == 3) return out;
    // Fewer than three of those: the lowest of the rest, side suits before
    // trumps, and the Joker, the Mighty and the bowers only when nothing
    // else is left.
    std::vector<int16_t> rest;
    for (int16_t c : hand)
        if (std::find(out.begin(), out.begin() + k, c) == out.begin() + k) rest.push_back(c);
    const auto special = [t](int c) { return c == kJoker || c == kMighty || c == rightBower(t) || c == leftBower(t); };
    std::stable_sort(rest.begin(), rest.end(), [&](int16_t a, int16_t b) {
        const auto key = [&](int c) { return std::tuple(special(c), isTrump(c), c % 13, c); };
        return key(a) < key(b);
    });
    for (int16_t c : rest) {
        if (k == 3) break;
        out[k++] = c;
    }
    return out;
}

bool acceptsDiscards(const TableGame& n, int seat, const std::array<int16_t, 3>& cards) {
    if (n.strJokyo != NetStatus::Discarding || seat != n.g.intNapoleon || !isSeat(seat)) return false;
    for (int i = 0; i < 3; ++i) {
        if (!inThirteen(n, seat, cards[i])) return false;
        for (int j = 0; j < i; ++j)
            if (cards[j] == cards[i]) return false;
    }
    return true;
}

void placeDiscards(TableGame& n, const std::array<int16_t, 3>& cards) {
    GameState& g = n.g;
    const int p = g.intNapoleon;
    for (int k = 0; k < 3; ++k) {
        const int16_t c = cards[k];
        n.intFusefuda[k] = c;
        g.intFu[kFuDiscards][k] = c;
        // Face cards lie face up for the first trick's winner to take.
        if (isFaceCard(c)) {
            g.view.kitty[k] = c;
            ++g.intYakufuda[5];
        } else {
            g.view.kitty[k] = kCardBack;
        }
    }
    if (isSeat(p)) {
        // Every machine keeps the Napoleon's true hand from here on: the
        // computer players read its suit counts, and the host plays it if
        // its player leaves.
        kittyIntoHand(n, p);
        for (int16_t c : cards) removeFromHand(g, p, c);
    }
    recountSuits(g);
    SortTefuda(g, 12);
    Cardhyoji(g, g.intPlayerSeat);
    n.strJokyo = NetStatus::Turn;
}

void arrayFusefudaHyoji(TableGame& n, const std::array<int16_t, 3>& cards) { placeDiscards(n, cards); }

SeatAction awaitedAction(const TableGame& n, int& seat) {
    const GameState& g = n.g;
    switch (n.strJokyo) {
    case NetStatus::Bidding:
        seat = g.intJunban;
        return biddingOver(n) ? SeatAction::None : SeatAction::Bid;
    case NetStatus::NamingAdjutant:
        seat = g.intNapoleon;
        return SeatAction::Adjutant;
    case NetStatus::Discarding:
        seat = g.intNapoleon;
        return SeatAction::Discards;
    case NetStatus::Turn:
        seat = g.intJunban;
        if (g.intTurn < 0 || g.intTurn > 9 || !isSeat(seat) || g.intFu[g.intTurn][seat] != kEmpty)
            return SeatAction::None;
        return SeatAction::Card;
    default:
        seat = kNoSeat;
        return SeatAction::None;
    }
}

HostStep WhatDoServer(const TableGame& n, const std::array<bool, 5>& human) {
    if (n.strJokyo == NetStatus::BeforeDeal) return {HostStep::Kind::Deal};
    if (n.strJokyo == NetStatus::Bidding && biddingOver(n)) return {HostStep::Kind::DecideNapoleon};
    int seat = kNoSeat;
    const SeatAction action = awaitedAction(n, seat);
    if (action == SeatAction::None || !isSeat(seat)) return {};
    if (!human[seat]) return {HostStep::Kind::Computer, action, static_cast<int16_t>(seat)};
    if (seat == n.g.intPlayerSeat) return {HostStep::Kind::Local, action, static_cast<int16_t>(seat)};
    return {};
}

ClientStep WhatDoClient(const TableGame& n) {
    if (n.strJokyo == NetStatus::Bidding && biddingOver(n)) return {ClientStep::Kind::DecideNapoleon};
    int seat = kNoSeat;
    const SeatAction action = awaitedAction(n, seat);
    if (action == SeatAction::None || seat != n.g.intPlayerSeat) return {};
    return {ClientStep::Kind::Local, action};
}

}  // namespace tarvello::net
