#pragma once
// Network tables for tests: deals written in card notation, a game brought
// to the point a case needs, and five machines played in lockstep.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/display.h"
#include "core/hand.h"
#include "net/net_bidding.h"
#include "net/net_game.h"
#include "net/net_tricks.h"
#include "tests/cpu/table_builder.h"

namespace tarvello::net_testing {

using cpu_testing::card;
using cpu_testing::cardName;
using cpu_testing::cards;
using namespace tarvello::net;

// A deal order with the given cards at the start of these seats' hands
// (and of the kitty); every other place takes the cards left, lowest first.
inline std::array<int16_t, kDealCards> dealOrder(const std::map<int, std::string_view>& hands,
                                                std::string_view kitty = {}) {
    std::array<int16_t, kDealCards> order;
    order.fill(kEmpty);
    bool used[kDealCards] = {};
    const auto place = [&](int first, std::string_view text) {
        int p = first;
        for (Card c : cards(text)) {
            order[p++] = c;
            used[c] = true;
        }
    };
    for (const auto& [seat, text] : hands) place(seat * 10, text);
    place(kKittyPosition, kitty);
    int next = 0;
    for (auto& c : order) {
        if (c != kEmpty) continue;
        while (used[next]) ++next;
        c = static_cast<int16_t>(next);
        used[next] = true;
    }
    return order;
}

// A machine of the table with `localSeat`, the deal taken and shown, bidding open.
inline TableGame dealtTable(int localSeat, const std::array<int16_t, kDealCards>& order) {
    TableGame n;
    openTable(n, localSeat);
    n.strJokyo = NetStatus::Waiting;
    EXPECT_TRUE(takeDeal(n, order));
    Dealing(n);
    return n;
}

// Bidding where only `napoleon` bids v: everybody else passes until the turn
// comes back to him, and the Napoleon is decided.
inline void bidOnly(TableGame& n, int napoleon, int v) {
    bool bid = false;
    while (!biddingOver(n)) {
        const int seat = n.g.intJunban;
        ASSERT_TRUE(applyBid(n, seat, seat == napoleon && !bid ? v : kPass));
        bid = bid || seat == napoleon;
    }
    ASSERT_TRUE(NapoleonKettei(n));
}

// From the deal to the first lead: `napoleon` bids v, names `adjutant`
// and discards `discards`.
inline void toFirstTrick(TableGame& n, int napoleon, int v, std::string_view adjutant, std::string_view discards) {
    bidOnly(n, napoleon, v);
    ASSERT_TRUE(FukukanKettei(n, card(adjutant)));
    const auto c = cards(discards);
    const std::array<int16_t, 3> three{c.at(0), c.at(1), c.at(2)};
    ASSERT_TRUE(acceptsDiscards(n, napoleon, three));
    arrayFusefudaHyoji(n, three);
}

// Plays the cards (round the table from intJunban) through the gate.
inline PlayResult play(TableGame& n, std::string_view text) {
    PlayResult last;
    for (Card c : cards(text)) {
        const int seat = n.g.intJunban;
        EXPECT_TRUE(recordCard(n, n.g.intTurn, seat, c)) << cardName(c) << " by seat " << seat;
        last = arrayBafudaHyoji(n, n.g.intTurn, seat, c);
    }
    return last;
}

// One host and four clients in lockstep: every action the host takes is
// applied to each client as its message would be. Seats marked human in
// `people` are played by the computer player on their own client, which
// sends its choice to the host, as the headless seat does.
class Lockstep {
public:
    explicit Lockstep(std::array<bool, 5> people, uint32_t seed, std::string time = "12:34:56",
                      int rule2 = 0, int rule14 = 0)
        : people_(people) {
        for (int m = 0; m < 5; ++m) {
            TableGame& n = machine_[m];
            n.g.random = UniformSource(seed);
            n.g.strTimeText = time;
            n.g.intRule[rule::kClubLegend] = static_cast<int16_t>(rule2);
            n.g.intRule[rule::kNoTrumpBid] = static_cast<int16_t>(rule14);
            openTable(n, m);
            n.strJokyo = NetStatus::Waiting;
        }
    }

    TableGame& host() { return machine_[0]; }
    TableGame& client(int seat) { return machine_[seat]; }

    // Plays one game to its end; false if it did not end within a bound.
    bool playGame() {
        startGame(host());
        for (int steps = 0; steps < 2000; ++steps) {
            if (host().strJokyo == NetStatus::Waiting) return true;
            if (!step()) return false;
        }
        return false;
    }

    // Whether all five machines hold the same finished game.
    void expectSameRecord() {
        for (int m = 1; m < 5; ++m) {
            SCOPED_TRACE(m);
            const TableGame& a = machine_[0];
            const TableGame& b = machine_[m];
            EXPECT_EQ(b.strJokyo, NetStatus::Waiting);
            for (int row = 0; row < 14; ++row)
                for (int col = 0; col < 6; ++col) EXPECT_EQ(a.intMaeFu[row][col], b.intMaeFu[row][col]) << row << "," << col;
            for (int t = 0; t < 10; ++t) EXPECT_EQ(a.intMaeTurnWinner[t], b.intMaeTurnWinner[t]);
            for (int s = 0; s < 5; ++s) EXPECT_EQ(a.intMaeYakufuda[s], b.intMaeYakufuda[s]);
            for (int i = 0; i < 71; ++i) EXPECT_EQ(a.intSengenRireki[i][1], b.intSengenRireki[i][1]);
            EXPECT_EQ(a.g.view.centreMessage, b.g.view.centreMessage);
        }
    }

    int bidsSeen = 0;

private:
    std::array<bool, 5> humanMask() const {
        std::array<bool, 5> mask = people_;
        mask[0] = false;  // the host's seat is the computer's (the headless host)
        return mask;
    }

    bool step() {
        TableGame& h = host();
        const HostStep next = WhatDoServer(h, humanMask());
        switch (next.kind) {
        case HostStep::Kind::Deal: {
            arrayHaifu(h);
            Dealing(h);
            const auto order = std::to_array(h.intHaifuJun);
            for (int m = 1; m < 5; ++m) {
                if (!takeDeal(machine_[m], order)) return false;
                Dealing(machine_[m]);
            }
            return true;
        }
        case HostStep::Kind::DecideNapoleon:
            if (!NapoleonKettei(h)) return false;
            for (int m = 1; m < 5; ++m) {
                if (WhatDoClient(machine_[m]).kind != ClientStep::Kind::DecideNapoleon) return false;
                NapoleonKettei(machine_[m]);
            }
            return true;
        case HostStep::Kind::Computer:
            return act(h, next.action, next.seat);
        case HostStep::Kind::Nothing:
        case HostStep::Kind::Local:
            break;
        }
        // A person's move is awaited: that client's computer player makes it.
        for (int m = 1; m < 5; ++m) {
            const ClientStep c = WhatDoClient(machine_[m]);
            if (c.kind == ClientStep::Kind::Local) return act(machine_[m], c.action, m);
        }
        return false;
    }

    // `from` decides for `seat`; the host takes it and every client follows.
    bool act(TableGame& from, SeatAction action, int seat) {
        switch (action) {
        case SeatAction::Bid: {
            const int16_t v = computerBid(from, seat);
            ++bidsSeen;
            for (TableGame& n : machine_)
                if (!applyBid(n, seat, v)) return false;
            return true;
        }
        case SeatAction::Adjutant: {
            const int16_t c = intCPUFukukanSentaku(from);
            for (TableGame& n : machine_)
                if (!FukukanKettei(n, c)) return false;
            return true;
        }
        case SeatAction::Discards: {
            const auto three = ArrayComFusefuda(from);
            for (TableGame& n : machine_) {
                if (!acceptsDiscards(n, seat, three)) return false;
                arrayFusefudaHyoji(n, three);
            }
            return true;
        }
        case SeatAction::Card: {
            const int16_t c = computerCard(from);
            const int trick = from.g.intTurn;
            for (TableGame& n : machine_) {
                if (!recordCard(n, trick, seat, c)) return false;
                arrayBafudaHyoji(n, trick, seat, c);
            }
            return true;
        }
        case SeatAction::None:
            break;
        }
        return false;
    }

    std::array<bool, 5> people_;
    TableGame machine_[5];
};

}  // namespace tarvello::net_testing
