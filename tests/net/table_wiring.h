#pragma once
// A host and its clients wired together in memory on one fake clock: the
// effects of each session become the events of the others, as the sockets
// would make them, with every text going through Shift_JIS as on the wire.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/text_file.h"
#include "net/net_session.h"

namespace tarvello::net::testing {

class Wiring {
public:
    static constexpr Tick kStart = 1000;

    explicit Wiring(int clients = 0) {
        int16_t rules[20] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 500, 0, 0};
        host = std::make_unique<NetSession>(rules, now);
        for (int i = 0; i < clients; ++i) addClient();
    }

    NetSession& addClient() {
        int16_t rules[20] = {};
        clients.push_back(std::make_unique<NetSession>(rules, now));
        return *clients.back();
    }

    // Client i's session (0-based, in the order added).
    NetSession& client(int i) { return *clients[i]; }
    // The client seated at `seat`, if any.
    NetSession* atSeat(int seat) {
        auto it = seatOf.end();
        for (auto i = seatOf.begin(); i != seatOf.end(); ++i)
            if (i->second == seat) it = i;
        return it == seatOf.end() ? nullptr : it->first;
    }

    // Sends and connection changes flow until nothing more happens now.
    void settle() {
        for (int round = 0; round < 10000; ++round) {
            bool any = pumpEffects(*host, true);
            for (auto& c : clients) any |= pumpEffects(*c, false);
            if (!any) return;
        }
        FAIL() << "the table never settled";
    }

    // Runs the clock for ms milliseconds, stopping at every deadline.
    void run(uint32_t ms) {
        settle();
        const Tick end = now + ms;
        for (;;) {
            std::optional<Tick> next;
            auto consider = [&](NetSession& s) {
                if (auto d = s.nextDeadline()) next = next ? earlier(*next, *d) : *d;
            };
            consider(*host);
            for (auto& c : clients) consider(*c);
            if (!next || !reached(end, *next)) break;
            if (reached(now, *next)) *next = now;
            now = *next;
            host->onTimer(now);
            for (auto& c : clients) c->onTimer(now);
            settle();
        }
        now = end;
        host->onTimer(now);
        for (auto& c : clients) c->onTimer(now);
        settle();
    }

    bool hostUp(const QString& port = {}) {
        const bool ok = host->host(QStringLiteral("Host"), port, QStringLiteral("192.168.1.2"), now);
        settle();
        return ok;
    }
    // The client joins and the clock runs until it is seated (or 5 s pass).
    bool join(NetSession& c, const QString& name, const QString& port = {}) {
        if (!c.join(name, QStringLiteral("host.lan"), port, now)) return false;
        for (int i = 0; i < 50 && seatOf.find(&c) == seatOf.end(); ++i) run(100);
        run(400);  // names and rules follow
        return seatOf.find(&c) != seatOf.end();
    }

    // Bytes the host sends to a seat, as that client receives them.
    std::vector<QString> sentTo(int seat) const {
        auto it = sent.find(seat);
        return it == sent.end() ? std::vector<QString>{} : it->second;
    }

    Tick now = kStart;
    std::unique_ptr<NetSession> host;
    std::vector<std::unique_ptr<NetSession>> clients;
    std::map<int, int> listening;                 // seat → port
    std::map<NetSession*, int> seatOf;            // connected clients
    std::map<NetSession*, int> attemptPort;       // an attempt under way
    std::vector<int> portsTried;
    std::map<int, std::vector<QString>> sent;     // host → seat, every text
    std::vector<QString> hostBoxes, clientBoxes;
    std::vector<QString> toHost;                  // client → host, every text
    bool hostSendsSeated = true;                  // false: a host that never says 接
    // How many times a text arrives: 0 lost, 2 and more duplicated (null:
    // once). toHost tells the direction.
    std::function<int(bool toHost, const QString& text)> copies;

    // The client's connection drops, as when its program ends.
    void leave(NetSession& c) {
        auto it = seatOf.find(&c);
        if (it == seatOf.end()) return;
        const int seat = it->second;
        seatOf.erase(it);
        c.onClosed(0, now);
        host->onClosed(seat, now);
        settle();
    }

private:
    bool pumpEffects(NetSession& s, bool isHost) {
        std::vector<Effect> effects = s.takeEffects();
        for (const Effect& e : effects) isHost ? hostEffect(e) : clientEffect(s, e);
        return !effects.empty();
    }

    void hostEffect(const Effect& e) {
        switch (e.kind) {
        case Effect::Kind::Send:
            if (!hostSendsSeated && e.text == QStringLiteral("接")) break;
            sent[e.conn].push_back(e.text);
            for (int n = copies ? copies(false, e.text) : 1; n > 0; --n)
                if (NetSession* c = atSeat(e.conn)) c->onArrival(0, toShiftJis(e.text), now);
            break;
        case Effect::Kind::Listen: listening[e.conn] = e.port; break;
        case Effect::Kind::Accept: listening.erase(e.conn); break;
        case Effect::Kind::Refuse: break;
        case Effect::Kind::Close:
            if (NetSession* c = atSeat(e.conn)) {
                seatOf.erase(c);
                c->onClosed(0, now);
            }
            break;
        case Effect::Kind::Inform: hostBoxes.push_back(e.text); break;
        default: break;
        }
    }

    void clientEffect(NetSession& c, const Effect& e) {
        switch (e.kind) {
        case Effect::Kind::Send:
            toHost.push_back(e.text);
            for (int n = copies ? copies(true, e.text) : 1; n > 0; --n)
                if (auto it = seatOf.find(&c); it != seatOf.end()) host->onArrival(it->second, toShiftJis(e.text), now);
            break;
        case Effect::Kind::Close:
            if (auto it = seatOf.find(&c); it != seatOf.end()) {
                const int seat = it->second;
                seatOf.erase(it);
                host->onClosed(seat, now);
            }
            break;
        case Effect::Kind::Connect: {
            portsTried.push_back(e.port);
            int seat = 0;
            for (auto& [s, port] : listening)
                if (port == e.port) seat = s;
            if (!seat) {
                c.onConnectFailed(ConnectError::Refused, now);
                break;
            }
            host->onConnectionRequest(seat, now);
            std::vector<Effect> answer = host->takeEffects();
            bool accepted = false;
            for (const Effect& a : answer)
                if (a.kind == Effect::Kind::Accept && a.conn == seat) accepted = true;
            if (accepted) {
                listening.erase(seat);
                seatOf[&c] = seat;
                c.onConnected(now);
            } else {
                c.onConnected(now);
                c.onClosed(0, now);
            }
            for (const Effect& a : answer)
                if (a.kind != Effect::Kind::Accept && a.kind != Effect::Kind::Refuse) hostEffect(a);
            break;
        }
        case Effect::Kind::Inform: clientBoxes.push_back(e.text); break;
        default: break;
        }
    }
};

}  // namespace tarvello::net::testing
