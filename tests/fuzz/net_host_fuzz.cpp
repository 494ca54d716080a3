// The host's handling of what clients send. A host session (its own seat
// played by the computer, as the headless host does; the seats the input
// picks held by people, the rest by the computer) is fed an arbitrary
// sequence of events: time passing, "ゲーム開始", the awaited person's
// proper move (once or twice, as a resend does), a message of any kind with
// any fields from any person's seat, raw bytes on any person's connection,
// and a person leaving.
//
// After every event the table must hold together: the deal is the 53 cards
// once each; in trick play every seat holds ten cards less those it has
// played, the hands, the tricks and the discards are the 53 cards once
// each, a card once recorded for a seat in a trick never changes, and the
// turn follows the cards on the table; bidding and the previous game's
// record stay within their values. Everything the host sends is a message
// a client reads, and goes to a seat that is connected.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "core/text_file.h"
#include "fuzz_check.h"
#include "net/net_bidding.h"
#include "net/net_game.h"
#include "net/net_session.h"
#include "net/net_tricks.h"
#include "net/protocol.h"
#include "records/npf_file.h"

using namespace tarvello;
using namespace tarvello::net;

namespace {

bool isSeat(int v) { return v >= 0 && v <= 4; }

struct Host {
    std::unique_ptr<NetSession> session;
    Tick now = 1000;
    std::array<bool, 5> connected{};
    int16_t fu[10][5];  // intFu as last checked

    const TableGame& table() const { return session->state().game; }

    // What the adapter does with the host's effects; every text sent must
    // be a message a client reads, on a connection that is there.
    void pump() {
        for (const Effect& e : session->takeEffects()) {
            switch (e.kind) {
            case Effect::Kind::Send: {
                FUZZ_CHECK(e.conn >= 1 && e.conn <= 4 && connected[e.conn]);
                const std::optional<ToClient> m = parseToClient(e.text);
                FUZZ_CHECK(m);
                FUZZ_CHECK(std::visit([](const auto& kind) { return encode(kind); }, *m) == e.text);
                break;
            }
            case Effect::Kind::Accept: connected[e.conn] = true; break;
            case Effect::Kind::Close: connected[e.conn] = false; break;
            default: break;
            }
        }
    }

    // The clock runs for ms, stopping at every deadline on the way.
    void run(uint32_t ms) {
        const Tick end = now + ms;
        for (int steps = 0; steps < 1000; ++steps) {
            const std::optional<Tick> next = session->nextDeadline();
            if (!next || !reached(end, *next)) break;
            if (!reached(now, *next)) now = *next;
            session->onTimer(now);
            pump();
        }
        now = end;
        session->onTimer(now);
        pump();
    }

    void arrive(int conn, const QByteArray& bytes) {
        session->onArrival(conn, bytes, now);
        pump();
    }
};

// What the awaited person's client sends when its player moves as the
// computer would.
std::optional<std::pair<int, QByteArray>> properMove(const Host& h) {
    TableGame n = h.table();
    int seat = kNoSeat;
    const SeatAction action = awaitedAction(n, seat);
    if (!isSeat(seat) || seat == 0 || !h.connected[seat]) return std::nullopt;
    QString text;
    switch (action) {
    case SeatAction::Bid: text = encode(BidMsg{seat, computerBid(n, seat)}); break;
    case SeatAction::Adjutant: text = encode(AdjutantMsg{intCPUFukukanSentaku(n)}); break;
    case SeatAction::Discards: text = encode(DiscardsMsg{ArrayComFusefuda(n)}); break;
    case SeatAction::Card: text = encode(PlayMsg{n.g.intTurn, seat, computerCard(n)}); break;
    case SeatAction::None: return std::nullopt;
    }
    return std::pair{seat, toShiftJis(text)};
}

// A message of any kind with fields near what the table expects.
QString anyMessage(FuzzedDataProvider& in, const TableGame& n) {
    const auto cardValue = [&in] { return in.ConsumeIntegralInRange<int>(0, kHighestLeadCode); };
    const int seat = in.ConsumeIntegralInRange<int>(0, 4);
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return encode(BidMsg{seat, in.ConsumeIntegralInRange<int>(0, kHighestBid)});
    case 1: return encode(AdjutantMsg{in.ConsumeIntegralInRange<int>(0, net::kJoker)});
    case 2: {
        DiscardsMsg d;
        for (auto& c : d.cards) c = static_cast<int16_t>(in.ConsumeIntegralInRange<int>(0, net::kJoker));
        return encode(d);
    }
    case 3: {
        const int trick = in.ConsumeBool() ? n.g.intTurn : in.ConsumeIntegralInRange<int>(0, 9);
        return encode(PlayMsg{trick, seat, cardValue()});
    }
    default: return encode(ChatMsg{seat, QStringLiteral("x")});
    }
}

// The cards given are the 53 cards once each; a led Joker's 53..55 is the
// Joker, an empty cell no card.
void checkFiftyThree(const std::vector<int16_t>& cells) {
    std::bitset<kDealCards> seen;
    for (int16_t cell : cells) {
        if (cell == kEmpty) continue;
        const int16_t c = plainCard(cell);
        FUZZ_CHECK(c >= 0 && c <= net::kJoker);
        FUZZ_CHECK(!seen[c]);
        seen[c] = true;
    }
    FUZZ_CHECK(seen.all());
}

template <typename Rows>
void addTricks(std::vector<int16_t>& cells, const Rows& rows, int tricks) {
    for (int t = 0; t < tricks; ++t)
        for (int s = 0; s < 5; ++s) cells.push_back(rows[t][s]);
}

void check(Host& h) {
    const TableGame& n = h.table();
    const GameState& g = n.g;
    FUZZ_CHECK(n.strJokyo <= NetStatus::GameDecision);

    if (n.gamesDealt > 0) {
        std::bitset<kDealCards> dealt;
        for (int16_t c : n.intHaifuJun) {
            FUZZ_CHECK(c >= 0 && c <= net::kJoker && !dealt[c]);
            dealt[c] = true;
        }
    }

    switch (n.strJokyo) {
    case NetStatus::Bidding:
        FUZZ_CHECK(isSeat(g.intJunban));
        FUZZ_CHECK(n.intSaikoSengen == kNoBidYet || isBidValue(n.intSaikoSengen));
        FUZZ_CHECK(n.intSengensya == kNobody || isSeat(n.intSengensya));
        break;
    case NetStatus::NamingAdjutant:
    case NetStatus::Discarding:
        FUZZ_CHECK(isSeat(g.intNapoleon));
        FUZZ_CHECK(g.intSengenSuit >= 0 && g.intSengenSuit <= 4);
        break;
    case NetStatus::Turn: {
        FUZZ_CHECK(g.intTurn >= 0 && g.intTurn <= 9);
        FUZZ_CHECK(isSeat(g.intJunban));
        FUZZ_CHECK(g.intBafudaMaisu >= 0 && g.intBafudaMaisu <= 4);
        // The host records a card before it puts it on the table, and
        // broadcasts it in between: only the seat to play may have a card
        // recorded that is not down yet, and it still holds it.
        int onTable = 0;
        for (int s = 0; s < 5; ++s) {
            const int16_t recorded = g.intFu[g.intTurn][s];
            const bool down = g.intBafuda[s] != kEmpty;
            onTable += down;
            if (down) FUZZ_CHECK(plainCard(recorded) == g.intBafuda[s]);
            if (!down && recorded != kEmpty) {
                FUZZ_CHECK(s == g.intJunban);
                bool holds = false;
                for (int16_t c : g.intTefuda[s]) holds = holds || c == plainCard(recorded);
                FUZZ_CHECK(holds);
            }
            int held = 0;
            for (int16_t c : g.intTefuda[s]) held += c != kEmpty;
            int played = down;
            for (int t = 0; t < g.intTurn; ++t) played += g.intFu[t][s] != kEmpty;
            FUZZ_CHECK(held + played == 10);
        }
        FUZZ_CHECK(onTable == g.intBafudaMaisu);
        if (onTable > 0) FUZZ_CHECK(g.intJunban == (g.intDaifudaPlayer + onTable) % 5);
        std::vector<int16_t> cells(std::begin(n.intFusefuda), std::end(n.intFusefuda));
        addTricks(cells, g.intFu, g.intTurn);
        cells.insert(cells.end(), std::begin(g.intBafuda), std::begin(g.intBafuda) + 5);
        for (int s = 0; s < 5; ++s) cells.insert(cells.end(), std::begin(g.intTefuda[s]), std::end(g.intTefuda[s]));
        checkFiftyThree(cells);
        break;
    }
    default: break;
    }

    // A card recorded for a seat in a trick stays until the game is over.
    const bool inPlay = n.strJokyo == NetStatus::Turn;
    for (int t = 0; t < 10; ++t) {
        for (int s = 0; s < 5; ++s) {
            if (inPlay && h.fu[t][s] != kEmpty) FUZZ_CHECK(plainCard(g.intFu[t][s]) == plainCard(h.fu[t][s]));
            h.fu[t][s] = inPlay ? g.intFu[t][s] : kEmpty;
        }
    }

    if (n.hasPreviousGame) {
        std::vector<int16_t> cells(n.intMaeFu[12], n.intMaeFu[12] + 3);
        addTricks(cells, n.intMaeFu, 10);
        checkFiftyThree(cells);
        for (int16_t w : n.intMaeTurnWinner) FUZZ_CHECK(isSeat(w));
        int faceCards = 0;
        for (int16_t y : n.intMaeYakufuda) faceCards += y;
        FUZZ_CHECK(faceCards == 20);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    int16_t rules[20] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 500, 0, 0};
    rules[2] = in.ConsumeBool();   // クラブ伝説
    rules[14] = in.ConsumeBool();  // no trump not allowed
    const uint8_t people = in.ConsumeIntegral<uint8_t>();
    Host h;
    h.session = std::make_unique<NetSession>(rules, h.now);
    h.session->setComputerPlaysLocalSeat(true);
    FUZZ_CHECK(h.session->host(QStringLiteral("Host"), QString(), QStringLiteral("192.168.1.2"), h.now));
    h.pump();
    for (int seat = 1; seat < 5; ++seat) {
        if (!(people >> seat & 1)) continue;
        h.session->onConnectionRequest(seat, h.now);
        h.pump();
    }
    for (auto& row : h.fu)
        for (auto& cell : row) cell = kEmpty;
    h.run(500);
    check(h);

    for (int events = 0; events < 800 && in.remaining_bytes() > 0; ++events) {
        const int conn = in.ConsumeIntegralInRange<int>(1, 4);
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
        case 1:
        case 2: h.run(in.ConsumeIntegralInRange<uint32_t>(0, 3000)); break;
        case 3: h.session->startGame(h.now); h.pump(); break;
        case 4:
        case 5:
            if (const auto move = properMove(h)) h.arrive(move->first, move->second);
            break;
        case 6:
            if (const auto move = properMove(h)) {
                h.arrive(move->first, move->second);
                h.run(in.ConsumeIntegralInRange<uint32_t>(0, 100));
                check(h);
                h.arrive(move->first, move->second);
            }
            break;
        case 7: h.arrive(conn, toShiftJis(anyMessage(in, h.table()))); break;
        case 8: {
            const std::string raw = in.ConsumeRandomLengthString(64);
            h.arrive(conn, QByteArray::fromStdString(raw));
            break;
        }
        default:
            if (in.ConsumeIntegralInRange<int>(0, 7) == 0 && h.connected[conn]) {
                h.connected[conn] = false;
                h.session->onClosed(conn, h.now);
                h.pump();
            }
            break;
        }
        check(h);
    }
    return 0;
}
