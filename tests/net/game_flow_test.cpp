// Whole network games between one host and its clients on the fake clock:
// every seat played by the computer players, through the same sessions and
// messages as a real table.
#include <gtest/gtest.h>

#include <random>

#include "net/net_record.h"
#include "tests/net/table_wiring.h"

using namespace tarvello;
using namespace tarvello::net;
using tarvello::net::testing::Wiring;

namespace {

// How far a machine has come: games finished, then the point of the game.
std::tuple<int, int, int, int, int> progress(const NetSession& m) {
    const TableGame& g = m.state().game;
    const int stage = g.strJokyo == NetStatus::Waiting ? 0 : static_cast<int>(g.strJokyo);
    return {m.gamesFinished(), stage, g.intRirekiCount, g.g.intTurn, g.g.intBafudaMaisu};
}

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A headless host (its own seat played by the computer) and `clients`
// headless clients, seated.
struct Table {
    explicit Table(int clients, double pace = 0, int copies = 5) : t(0) {
        t.host->setComputerPlaysLocalSeat(true);
        t.host->state().game.g.strTimeText = "19:45:12";
        t.host->scheduler().setPace(pace);
        EXPECT_TRUE(t.hostUp());
        t.host->setSetTimes(copies);
        for (int i = 0; i < clients; ++i) {
            NetSession& c = t.addClient();
            c.setComputerPlaysLocalSeat(true);
            c.scheduler().setPace(pace);
            EXPECT_TRUE(t.join(c, QString(q("客%1")).arg(i)));
        }
    }

    std::vector<NetSession*> machines() {
        std::vector<NetSession*> all{t.host.get()};
        for (auto& c : t.clients)
            if (t.seatOf.count(c.get())) all.push_back(c.get());
        return all;
    }

    // Plays until every machine has finished `games` games, starting each
    // game when the host is free; false if that takes more than `limitMs`
    // of table time. `between` runs every 100 ms.
    bool play(int games, uint32_t limitMs, const std::function<void()>& between = {}) {
        for (uint32_t spent = 0; spent < limitMs; spent += 100) {
            bool done = true;
            for (NetSession* m : machines()) done = done && m->gamesFinished() >= games;
            if (done) return true;
            NetSession& h = *t.host;
            if (h.state().status() == NetStatus::Waiting && h.gamesFinished() < games) h.startGame(t.now);
            t.run(100);
            if (between) between();
        }
        return false;
    }

    void expectSameGame() {
        const auto first = previousGame(t.host->state().game);
        ASSERT_TRUE(first);
        for (NetSession* m : machines()) {
            SCOPED_TRACE(m->state().localSeat());
            const auto p = previousGame(m->state().game);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->record, first->record);
            EXPECT_TRUE(std::equal(std::begin(p->bids), std::end(p->bids), std::begin(first->bids)));
            EXPECT_TRUE(std::equal(std::begin(p->faceCards), std::end(p->faceCards), std::begin(first->faceCards)));
            EXPECT_EQ(m->lastResult().comment, t.host->lastResult().comment);
        }
        int faceCards = 0;
        for (int16_t f : first->faceCards) faceCards += f;
        EXPECT_EQ(faceCards, 20);
    }

    Wiring t;
};

}  // namespace

TEST(NetTableGames, EveryMachineEndsEachGameWithTheSameRecord) {
    for (int clients : {0, 1, 2, 4}) {
        SCOPED_TRACE(clients);
        Table table(clients);
        for (int game = 1; game <= 3; ++game) {
            SCOPED_TRACE(game);
            ASSERT_TRUE(table.play(game, 600'000));
            table.expectSameGame();
        }
    }
}

TEST(NetTableGames, AtTheTablesPaceAGameTakesItsPauses) {
    // Five computers at one host: about a second a card and the table's
    // showing of each step; well within three minutes of table time.
    Table table(0, 1.0, 1);
    const Tick start = table.t.now;
    ASSERT_TRUE(table.play(1, 180'000));
    const uint32_t spent = elapsed(start, table.t.now);
    EXPECT_GT(spent, 50'000u);
    table.expectSameGame();
}

TEST(NetTableGames, LostAndDoubledMessagesAreRecoveredByTheResendCommands) {
    Table table(3, 1.0, 1);
    std::mt19937 random(20261213);
    table.t.copies = [&random](bool, const QString& text) {
        // Only the game's messages are lost or doubled.
        if (text.isEmpty() || QStringLiteral("札ナ副伏タ").indexOf(text[0]) < 0) return 1;
        const unsigned r = random() % 100;
        return r < 8 ? 0 : r < 16 ? 2 : 1;
    };
    // What a watchful host does when a machine falls behind: it sends that
    // machine again what it waits for (the deal, the bid of the seat it
    // waits on, the adjutant card, the discards, the last card played), and
    // the players send their last move again.
    int resends = 0;
    int stalled = 0;
    int stalledSeat = kNoSeat;
    const auto recover = [&] {
        NetSession& h = *table.t.host;
        const TableGame& hg = h.state().game;
        for (auto& c : table.t.clients) {
            const TableGame& cg = c->state().game;
            if (progress(*c) >= progress(h)) continue;
            ++resends;
            h.setTaisyo(c->state().localSeat());
            switch (cg.strJokyo) {
            case NetStatus::Waiting: h.resendDeal(table.t.now); break;
            case NetStatus::Bidding: h.resendBid(cg.g.intJunban, table.t.now); break;
            case NetStatus::NamingAdjutant: h.resendAdjutant(table.t.now); break;
            case NetStatus::Discarding: h.resendDiscards(table.t.now); break;
            case NetStatus::Turn: h.resendPlay(table.t.now); break;
            default: break;
            }
        }
        // A player whose move the host still waits for after a while sends
        // it again.
        int awaited = kNoSeat;
        const bool waits = awaitedAction(hg, awaited) != SeatAction::None && awaited != 0;
        stalled = waits && awaited == stalledSeat ? stalled + 1 : 0;
        stalledSeat = waits ? awaited : kNoSeat;
        if (stalled >= 15) {
            if (NetSession* c = table.t.atSeat(awaited)) c->resendToServer(table.t.now);
            stalled = 0;
        }
    };
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        ASSERT_TRUE(table.play(game, 900'000, recover));
        table.expectSameGame();
    }
    EXPECT_GT(resends, 0) << "messages were lost";
}

TEST(NetTableGames, AClientLeavingMidGameIsPlayedOnByTheComputer) {
    Table table(2, 1.0, 1);
    NetSession& leaver = table.t.client(1);
    const int seat = table.t.seatOf.at(&leaver);
    bool left = false;
    ASSERT_TRUE(table.play(1, 600'000, [&] {
        if (!left && table.t.host->state().game.g.intTurn >= 4) {
            table.t.leave(leaver);
            left = true;
        }
    }));
    EXPECT_TRUE(left);
    EXPECT_FALSE(table.t.host->state().bMancom[seat]);
    table.expectSameGame();
    EXPECT_EQ(leaver.gamesFinished(), 0);
}
