/*
 * Implements the socket-free session core: every entry point first advances the scheduler to the
 * given time, and results are collected as Effects for takeEffects. Outgoing text goes through
 * send, which queues behind any hold on that connection, then transmit, which emits the Send
 * effect and may start a hold. Incoming bytes fill each connection's StreamReader, and drain
 * passes each whole message to the host or client handler.
 */
#include "net/net_session.h"

#include <algorithm>

namespace tarvello::net {

NetSession::NetSession(const int16_t (&rules)[20], Tick now) : sched_(now) {
    // The table plays with the rules in memory when the window opens; the
    // host's rule window and the rules message change them from then on.
    std::copy(std::begin(rules), std::end(rules), s_.game.g.intRule);
    std::fill(std::begin(s_.game.g.intBafuda), std::end(s_.game.g.intBafuda), kEmpty);
}

NetSession::~NetSession() = default;

void NetSession::send(int conn, const QString& text) {
    if (conn < 0 || conn >= kSeats || text.isEmpty()) return;
    if (tap_) tap_(true, conn, text);
    // An expired hold is lifted here rather than waiting for flushOutgoing.
    if (holding_[conn] && reached(sched_.now(), holdUntil_[conn])) holding_[conn] = false;
    // Anything already queued keeps this text behind it, so texts leave a connection in the order
    // given.
    if (holding_[conn] || !outgoing_[conn].empty()) {
        outgoing_[conn].push_back(text);
        return;
    }
    transmit(conn, text);
}

void NetSession::transmit(int conn, const QString& text) {
    push(Effect::send(conn, text));
    // A fixed-length message needs no pause; any other, such as a name list or chat line, holds
    // this connection for two quiet periods before the next text goes.
    if (fixedLength(text[0].unicode()) != 0) return;
    holding_[conn] = true;
    holdUntil_[conn] = sched_.now() + 2 * StreamReader::kQuietMs;
    sched_.after(2 * StreamReader::kQuietMs, [this, conn] { flushOutgoing(conn); });
}

void NetSession::flushOutgoing(int conn) {
    // An earlier scheduled flush that fires while a later hold is still running does nothing; that
    // hold's own flush follows.
    if (holding_[conn] && !reached(sched_.now(), holdUntil_[conn])) return;
    holding_[conn] = false;
    // Stops as soon as a transmitted text starts a new hold, leaving the rest queued for that
    // hold's flush.
    while (!outgoing_[conn].empty() && !holding_[conn]) {
        const QString text = std::move(outgoing_[conn].front());
        outgoing_[conn].pop_front();
        transmit(conn, text);
    }
}

void NetSession::dropOutgoing(int conn) {
    outgoing_[conn].clear();
    holding_[conn] = false;
}

std::vector<Effect> NetSession::takeEffects() { return std::exchange(effects_, {}); }

// The earliest of the scheduler's deadline and every live reader's deadline, or nullopt if none
// has one.
std::optional<Tick> NetSession::nextDeadline() const {
    std::optional<Tick> next = sched_.nextDeadline();
    for (int conn = 0; conn < kSeats; ++conn) {
        if (!readers_[conn]) continue;
        if (auto d = readers_[conn]->deadline()) next = next ? earlier(*next, *d) : *d;
    }
    return next;
}

void NetSession::onTimer(Tick now) {
    enter(now);
    for (int conn = 0; conn < kSeats; ++conn) drain(conn);
}

void NetSession::onArrival(int conn, QByteArrayView bytes, Tick now) {
    enter(now);
    // Bytes for an out-of-range, closed or readerless connection are ignored, though the clock
    // still advances.
    if (conn < 0 || conn >= kSeats || !connected_[conn] || !readers_[conn]) return;
    // feed returns false when the reader cannot take the bytes; the connection is then cut.
    if (!readers_[conn]->feed(bytes, now)) {
        overflow(conn);
        return;
    }
    drain(conn);
}

void NetSession::drain(int conn) {
    // Both conditions are rechecked on each pass because handling a message may close the
    // connection or reset its reader.
    while (connected_[conn] && readers_[conn]) {
        std::optional<QString> text = readers_[conn]->next(sched_.now());
        if (!text) break;
        s_.strData = *text;
        if (tap_) tap_(false, conn, *text);
        if (s_.role == Role::Host) hostMessage(conn, *text);
        else clientMessage(*text);
    }
}

void NetSession::overflow(int conn) {
    const QString who = s_.role == Role::Host ? (s_.names[conn].isEmpty() ? seatCaption(conn) : s_.names[conn])
                                              : QStringLiteral("ホスト");
    systemLog(who + QStringLiteral("から読み切れないほどのデータが届いたため、接続を切りました。"));
    // The Close effect is queued and the session's own bookkeeping runs at once, without waiting
    // for the adapter to report the close.
    push(Effect::close(conn));
    onClosed(conn, sched_.now());
}

void NetSession::onClosed(int conn, Tick now) {
    enter(now);
    if (conn < 0 || conn >= kSeats) return;
    if (s_.role == Role::Client) {
        // Before the host's 接 a closed connection is a failed attempt.
        if (link_ == Link::Seated) {
            connected_[0] = false;
            readers_[0].reset();
            dropOutgoing(0);
            hostGone();
        } else if (joining()) {
            attemptFailed();
        }
        return;
    }
    // A second close of the same seat does nothing.
    if (!connected_[conn]) return;
    connected_[conn] = false;
    readers_[conn].reset();
    dropOutgoing(conn);
    seatLeft(conn, false);
}

void NetSession::chat(const QString& text, Tick now) {
    enter(now);
    if (text.isEmpty()) return;
    const QString line = text.left(kMaxChatLength);
    if (s_.role == Role::Host) {
        const ChatMsg msg{0, line};
        // The host's line goes out through a scheduled chatLogS task as seat 0, with the encoded
        // text.
        sched_.spawn(chatLogS(msg, encode(msg)));
    } else if (s_.role == Role::Client && link_ == Link::Seated) {
        // A client sends only once seated, tagged with its own seat; otherwise the line is
        // dropped.
        send(0, encode(ChatMsg{s_.localSeat(), line}));
    }
}

void NetSession::showChat(const ChatMsg& msg) {
    // A line that itself starts like a chat message is neither shown nor
    // kept (the old way of hiding a test message).
    const QString& t = msg.text;
    // For example, a text made of kChatHeader then '2' is hidden.
    if (t.size() >= 2 && t[0] == QChar(kChatHeader) && t[1] >= u'0' && t[1] <= u'4') return;
    const QString line = s_.names[msg.seat] + QStringLiteral(" > ") + t;
    s_.lChatLog.add(line);
    s_.chat.add(line);
}

void NetSession::kyoseisetudan(int seat) {
    // The local seat gets the passive wording and any other seat the active one; the name is
    // cleared after logging.
    const QString tail = seat == s_.localSeat() ? QStringLiteral("さんは強制切断されました。")
                                                : QStringLiteral("さんを強制切断しました。");
    systemLog(s_.names[seat] + tail);
    s_.names[seat].clear();
}

QString NetSession::debugText(DebugText which) const {
    switch (which) {
    case DebugText::Data:
        // The deal holds every hand: never shown.
        if (s_.strData.startsWith(QChar(kDealHeader))) return QStringLiteral("×××");
        return s_.strData;
    case DebugText::SendData: return s_.role == Role::Client ? s_.strWhatSendClientI : s_.strSendData;
    case DebugText::Jokyo: return QString::fromUtf8(statusText(s_.status()));
    }
    return {};
}

std::optional<int> basePortOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return kDefaultBasePort;
    bool ok = false;
    const int port = t.toInt(&ok);
    // The upper bound leaves room for kHostPorts ports: with four, 65532 is the highest base,
    // giving 65532..65535.
    if (!ok || port < 1 || port > 65535 - (kHostPorts - 1)) return std::nullopt;
    return port;
}

QString cleanName(const QString& name, int seat) {
    QString n = name;
    // Each name-list delimiter is replaced by kDelimiterStandIn, so a name cannot break the list
    // apart; the cut to kMaxNameLength comes after.
    for (char16_t d : kNameDelimiters) n.replace(QChar(d), QChar(kDelimiterStandIn));
    n = n.left(kMaxNameLength);
    return n.isEmpty() ? seatCaption(seat) : n;
}

}  // namespace tarvello::net
