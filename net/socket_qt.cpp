/*
 * Connects a NetSession to Qt sockets. Socket signals and one single-shot timer become session
 * events through act; after each event apply takes the session's effects and carries them out
 * until none are left, then re-arms the timer and emits changed. As host it keeps a server per
 * seat 1..4, holds each new socket in pending_ until an Accept or Refuse effect decides it, and
 * moves accepted ones to conns_. As client it has the single client_ socket, which the session
 * knows as connection 0.
 */
#include "net/socket_qt.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "core/text_file.h"

namespace tarvello::net {

namespace {

// Connection failures map to the session's categories; any other Qt error, such as a proxy error,
// becomes Other.
ConnectError connectError(QAbstractSocket::SocketError e) {
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError: return ConnectError::Refused;
    case QAbstractSocket::HostNotFoundError: return ConnectError::HostNotFound;
    case QAbstractSocket::NetworkError: return ConnectError::Unreachable;
    case QAbstractSocket::SocketTimeoutError: return ConnectError::TimedOut;
    default: return ConnectError::Other;
    }
}

}  // namespace

SocketAdapter::SocketAdapter(const int16_t (&rules)[20], QObject* parent) : QObject(parent) {
    clock_.start();
    session_ = std::make_unique<NetSession>(rules, now());
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    // The timer fires once; apply sets it again after every event, so it always follows the
    // session's next deadline.
    connect(timer_, &QTimer::timeout, this, [this] { act([](NetSession& s, Tick t) { s.onTimer(t); }); });
}

SocketAdapter::~SocketAdapter() {
    // Sockets first, quietly: their last signals must not reach a session
    // that is going away.
    for (auto& c : conns_)
        if (c) c->disconnect(this);
    for (auto& p : pending_)
        if (p) p->disconnect(this);
    if (client_) client_->disconnect(this);
}

// Milliseconds since construction, the one clock every event is stamped with.
Tick SocketAdapter::now() const { return static_cast<Tick>(clock_.elapsed()); }

void SocketAdapter::act(const std::function<void(NetSession&, Tick)>& event) {
    event(*session_, now());
    apply();
}

void SocketAdapter::apply() {
    // Effects can lead to events (a failed listen), which lead to effects.
    if (applying_) return;
    applying_ = true;
    for (;;) {
        std::vector<Effect> effects = session_->takeEffects();
        if (effects.empty()) break;
        for (const Effect& e : effects) perform(e);
    }
    applying_ = false;
    armTimer();
    emit changed();
}

void SocketAdapter::armTimer() {
    const std::optional<Tick> next = session_->nextDeadline();
    if (!next) {
        timer_->stop();
        return;
    }
    // A deadline already passed gives a negative wait, so the timer fires at the next turn of the
    // event loop.
    const int32_t wait = static_cast<int32_t>(*next - now());
    timer_->start(std::max(0, wait));
}

void SocketAdapter::perform(const Effect& e) {
    switch (e.kind) {
    case Effect::Kind::Send: {
        // A client has one socket whatever e.conn says; the host picks the seat's. Text for a
        // socket that is gone or not connected is dropped.
        QTcpSocket* s = session_->state().role == Role::Client ? client_.data() : conns_[e.conn].data();
        if (s && s->state() == QAbstractSocket::ConnectedState) s->write(toShiftJis(e.text));
        break;
    }
    case Effect::Kind::Listen: listen(e.conn, e.port); break;
    case Effect::Kind::Accept:
        // Only a socket still pending is promoted; QPointer turns null if it was deleted
        // meanwhile, and then nothing happens.
        if (QTcpSocket* s = pending_[e.conn]) {
            pending_[e.conn] = nullptr;
            conns_[e.conn] = s;
            watch(s, e.conn);
            // The seat's port takes nobody else until it listens again.
            if (servers_[e.conn]) servers_[e.conn]->close();
            // Bytes that came before watch connected readyRead raise no new signal, so they go to
            // the session now.
            if (s->bytesAvailable() > 0) {
                const QByteArray bytes = s->readAll();
                session_->onArrival(e.conn, bytes, now());
            }
        }
        break;
    case Effect::Kind::Refuse:
        if (QTcpSocket* s = pending_[e.conn]) {
            pending_[e.conn] = nullptr;
            s->disconnect(this);
            s->abort();
            s->deleteLater();
        }
        break;
    case Effect::Kind::Close: close(e.conn); break;
    case Effect::Kind::Connect: connectTo(e.text, e.port); break;
    case Effect::Kind::Inform: emit informed(e.text); break;
    case Effect::Kind::JoinDone: emit joinDone(); break;
    }
}

void SocketAdapter::listen(int seat, int port) {
    // Seat 0 is the host itself; only seats 1..4 have a server.
    if (seat < 1 || seat >= kSeats) return;
    QTcpServer*& server = servers_[seat];
    if (!server) {
        server = new QTcpServer(this);
        // A server is made once per seat and reused, so listening again after an Accept closed it
        // reopens the same object.
        connect(server, &QTcpServer::newConnection, this, [this, seat] { newConnection(seat); });
    }
    if (server->isListening()) return;
    const QHostAddress address = listenAddress_.isEmpty() ? QHostAddress(QHostAddress::Any)
                                                          : QHostAddress(listenAddress_);
    // The failure goes to the session as an event; the loop in apply performs what it asks for.
    if (!server->listen(address, static_cast<quint16>(port)))
        session_->onListenFailed(seat, server->errorString(), now());
}

int SocketAdapter::listeningPort(int seat) const {
    const QTcpServer* server = seat >= 1 && seat < kSeats ? servers_[seat] : nullptr;
    return server && server->isListening() ? server->serverPort() : 0;
}

void SocketAdapter::newConnection(int seat) {
    while (QTcpSocket* s = servers_[seat]->nextPendingConnection()) {
        if (pending_[seat]) {
            // Two knocks at once: the seat goes to the first.
            s->abort();
            s->deleteLater();
            continue;
        }
        pending_[seat] = s;
        // The session answers with Accept or Refuse; until then the socket waits in pending_.
        act([seat](NetSession& n, Tick t) { n.onConnectionRequest(seat, t); });
    }
}

void SocketAdapter::watch(QTcpSocket* socket, int conn) {
    // The messages are a few bytes each and every one is awaited at once:
    // no waiting to gather more into a packet.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, conn] {
        const QByteArray bytes = socket->readAll();
        // The bytes are taken by reference: act calls the event before returning, while they still
        // exist.
        act([conn, &bytes](NetSession& n, Tick t) { n.onArrival(conn, bytes, t); });
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, conn] {
        socket->disconnect(this);
        // The socket is deleted later; conns_ holds it through QPointer, which then reads null.
        socket->deleteLater();
        act([conn](NetSession& n, Tick t) { n.onClosed(conn, t); });
    });
}

void SocketAdapter::connectTo(const QString& address, int port) {
    // Every handler below checks s against client_, so signals from an earlier, dropped socket are
    // ignored.
    dropClientSocket();
    auto* s = new QTcpSocket(this);
    client_ = s;
    connect(s, &QTcpSocket::connected, this, [this, s] {
        if (s != client_) return;
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        act([](NetSession& n, Tick t) { n.onConnected(t); });
    });
    connect(s, &QTcpSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
        // Only failures before the connection is made reach onConnectFailed; while connected the
        // handler returns, and a closed link is reported by disconnected as onClosed.
        if (s != client_ || s->state() == QAbstractSocket::ConnectedState) return;
        if (e == QAbstractSocket::RemoteHostClosedError) return;  // disconnected says it
        act([e](NetSession& n, Tick t) { n.onConnectFailed(connectError(e), t); });
    });
    connect(s, &QTcpSocket::readyRead, this, [this, s] {
        if (s != client_) return;
        const QByteArray bytes = s->readAll();
        act([&bytes](NetSession& n, Tick t) { n.onArrival(0, bytes, t); });
    });
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (s != client_) return;
        act([](NetSession& n, Tick t) { n.onClosed(0, t); });
    });
    s->connectToHost(address, static_cast<quint16>(port));
}

void SocketAdapter::dropClientSocket() {
    if (!client_) return;
    QTcpSocket* s = client_;
    // client_ is cleared before abort so that nothing abort raises is taken for the current
    // connection.
    client_ = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

void SocketAdapter::close(int conn) {
    // As client, or for connection 0, the close concerns client_.
    if (session_->state().role != Role::Host || conn == 0) {
        if (client_ && client_->state() == QAbstractSocket::ConnectedState) {
            // Whatever was queued (a last message) goes out first.
            QTcpSocket* s = client_;
            client_ = nullptr;
            s->disconnect(this);
            // This object's handlers are gone, so the socket deletes itself when disconnected;
            // disconnectFromHost sends queued data before closing.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromHost();
        } else {
            dropClientSocket();
        }
        return;
    }
    if (conn < 1 || conn >= kSeats) return;
    if (QTcpSocket* s = conns_[conn]) {
        conns_[conn] = nullptr;
        s->disconnect(this);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        // A socket already unconnected after the call is also scheduled for deletion here.
        if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
    }
}

QString SocketAdapter::localAddress() {
    // A wired or wireless card first: virtual bridges (containers, VPNs)
    // have addresses the other players cannot reach.
    QString other;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        // Ethernet and Wi-Fi count as cards; the first of their IPv4 addresses is returned at
        // once.
        const bool card = iface.type() == QNetworkInterface::Ethernet || iface.type() == QNetworkInterface::Wifi;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback()) continue;
            if (card) return a.toString();
            // The first IPv4 address of any other interface is kept in case no card has one.
            if (other.isEmpty()) other = a.toString();
        }
    }
    return other.isEmpty() ? QStringLiteral("127.0.0.1") : other;
}

}  // namespace tarvello::net
