#pragma once
// The sockets of the network table: four host ports and one client
// connection over QTcpServer and QTcpSocket. It only carries bytes and
// connection events to the NetSession and does what its effects say; text
// crosses the socket as Shift_JIS, nothing added.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "net/net_session.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace tarvello::net {

class SocketAdapter : public QObject {
    Q_OBJECT
public:
    // Listens on every interface: the players are on the local network.
    // Tests pass the loopback address instead.
    explicit SocketAdapter(const int16_t (&rules)[20], QObject* parent = nullptr);
    ~SocketAdapter() override;

    NetSession& session() { return *session_; }
    Tick now() const;

    // Runs an event on the session and then whatever it asks for.
    void act(const std::function<void(NetSession&, Tick)>& event);

    // The host listens on this address (any interface by default).
    void setListenAddress(const QString& address) { listenAddress_ = address; }
    // The port each seat's server listens on, 0 when it does not.
    int listeningPort(int seat) const;

    // This machine's address on the local network, as dotted IPv4; the
    // loopback address only when there is no other.
    static QString localAddress();

signals:
    // The state changed: the window draws it again.
    void changed();
    void informed(const QString& text);
    void joinDone();

private:
    void apply();
    void perform(const Effect& e);
    void listen(int seat, int port);
    void newConnection(int seat);
    void watch(QTcpSocket* socket, int conn);
    void connectTo(const QString& address, int port);
    void dropClientSocket();
    void close(int conn);
    void armTimer();

    std::unique_ptr<NetSession> session_;
    QElapsedTimer clock_;
    QTimer* timer_ = nullptr;
    QString listenAddress_;
    std::array<QTcpServer*, kSeats> servers_{};
    std::array<QPointer<QTcpSocket>, kSeats> pending_{};
    std::array<QPointer<QTcpSocket>, kSeats> conns_{};
    QPointer<QTcpSocket> client_;
    bool applying_ = false;
};

}  // namespace tarvello::net
