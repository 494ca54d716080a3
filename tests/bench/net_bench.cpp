// The network table's speed: the stream reader and codec on a recorded mix
// of messages, and a host serving four clients through real sockets on the
// loopback address.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "core/text_file.h"
#include "net/net_session.h"
#include "net/protocol.h"
#include "net/socket_qt.h"
#include "net/stream_reader.h"

namespace tarvello::net {
namespace {

// One game's traffic to a client, each message as the host sends it: the
// seat, names and rules, the deal, a round of bids, the adjutant card, the
// discards, ten tricks and a little chat.
std::vector<QByteArray> recordedMix() {
    std::vector<QString> texts = {encode(SeatedMsg{}),
                                  encode(NameListMsg{{QStringLiteral("ひろし"), QStringLiteral("Aki"), {},
                                                      QStringLiteral("ぼく"), {}}})};
    RulesMsg rules;
    rules.rule[4] = rules.rule[5] = rules.rule[10] = 100;
    texts.push_back(encode(rules));
    DealMsg deal;
    for (int p = 0; p < kDealCards; ++p) deal.haifuJun[p] = static_cast<int16_t>((p * 7) % kDealCards);
    texts.push_back(encode(deal));
    for (int i = 0; i < 10; ++i) texts.push_back(encode(BidMsg{i % 5, i < 3 ? 5 + 5 * i : kPass}));
    texts.push_back(encode(AdjutantMsg{51}));
    texts.push_back(encode(DiscardsMsg{{0, 1, 2}}));
    for (int trick = 0; trick < 10; ++trick)
        for (int seat = 0; seat < 5; ++seat) texts.push_back(encode(PlayMsg{trick, seat, (trick * 5 + seat) % 52}));
    texts.push_back(encode(ChatMsg{2, QStringLiteral("よろしく")}));
    texts.push_back(encode(DropMsg{4}));
    std::vector<QByteArray> bytes;
    for (const QString& t : texts) bytes.push_back(toShiftJis(t));
    return bytes;
}

void BM_StreamReaderAndCodec(benchmark::State& state) {
    const std::vector<QByteArray> mix = recordedMix();
    StreamReader reader;
    Tick now = 0;
    int64_t messages = 0;
    for (auto _ : state) {
        for (const QByteArray& arrival : mix) {
            reader.feed(arrival, now);
            now += 40;  // senders leave 30 ms and more between messages
            while (std::optional<QString> text = reader.next(now)) {
                benchmark::DoNotOptimize(parseToClient(*text));
                ++messages;
            }
        }
    }
    if (messages != static_cast<int64_t>(state.iterations() * mix.size())) state.SkipWithError("a message was lost");
    state.SetItemsProcessed(messages);
}
BENCHMARK(BM_StreamReaderAndCodec);

// Lets the sockets work until `done` holds; false after two seconds.
template <class F>
bool pump(F done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 2000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// A host with four clients seated over 127.0.0.1, every pause off. Each
// iteration is one broadcast from the host until all four clients have read it.
void BM_LoopbackBroadcastToFourClients(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "tarvello_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;

    int16_t rules[20] = {};
    SocketAdapter host(rules);
    host.setListenAddress(QStringLiteral("127.0.0.1"));
    host.session().scheduler().setPace(0);
    const int base = 42017;
    host.act([&](NetSession& s, Tick t) { s.host(QStringLiteral("host"), QString::number(base), {}, t); });
    for (int seat = 1; seat <= 4; ++seat) {
        if (host.listeningPort(seat) == 0) {
            state.SkipWithError("ports 42017..42020 are taken");
            return;
        }
    }
    std::vector<std::unique_ptr<SocketAdapter>> clients;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<SocketAdapter>(rules));
        SocketAdapter& c = *clients.back();
        c.session().scheduler().setPace(0);
        c.act([&](NetSession& s, Tick t) {
            s.join(QStringLiteral("p%1").arg(i), QStringLiteral("127.0.0.1"), QString::number(base), t);
        });
        if (!pump([&] { return !c.session().joining(); })) {
            state.SkipWithError("a client could not join");
            return;
        }
    }
    // The names and rules of the last join have arrived.
    if (!pump([&] {
            for (auto& c : clients)
                if (!c->session().state().strData.startsWith(QChar(kRulesHeader))) return false;
            return true;
        })) {
        state.SkipWithError("the rules did not arrive");
        return;
    }
    host.session().setSetTimes(1);
    int trick = 0;
    for (auto _ : state) {
        const QString text = encode(PlayMsg{trick++ % 10, 0, 12});
        host.act([&](NetSession& s, Tick) { s.scheduler().spawn(s.broadcast(text)); });
        const bool arrived = pump([&] {
            for (auto& c : clients)
                if (c->session().state().strData != text) return false;
            return true;
        });
        if (!arrived) {
            state.SkipWithError("a broadcast did not arrive");
            return;
        }
        for (auto& c : clients) c->session().state().strData.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoopbackBroadcastToFourClients)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace tarvello::net
