#pragma once
// The network table without sockets: the host's and the client's procedures,
// chat and logs, driven by events (a connection asked for, made, closed, an
// arrival, a menu entry, a dialog's OK, the clock) and answering with effects
// (send this text on that connection, listen, close, show a message box).
//
// Connections are numbered by seat: on the host 1..4, the client seated by
// port base + seat - 1; on a client 0, its one connection to the host. The
// adapter owns the sockets and turns effects into socket calls; tests wire a
// host and clients together in memory on a fake clock.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/clock.h"
#include "net/net_state.h"
#include "net/net_tricks.h"
#include "net/protocol.h"
#include "net/scheduler.h"
#include "net/stream_reader.h"
#include "net/table_show.h"

namespace tarvello::net {

struct Effect {
    enum class Kind {
        Send,       // text on connection `conn`
        Listen,     // host: listen on port `port` for seat `conn` (no harm if it already does)
        Accept,     // host: the connection asked for on seat `conn`'s port is that seat's; stop listening there
        Refuse,     // host: close the connection asked for on seat `conn`'s port at once
        Close,      // end connection `conn` (or the attempt under way)
        Connect,    // client: start an attempt to `text`:`port`
        Inform,     // a message box with `text`
        JoinDone,   // client: seated; the join dialog closes
    };
    Kind kind;
    int conn = 0;
    int port = 0;
    QString text;

    bool operator==(const Effect&) const = default;

    static Effect send(int conn, QString text) { return {Kind::Send, conn, 0, std::move(text)}; }
    static Effect listen(int seat, int port) { return {Kind::Listen, seat, port, {}}; }
    static Effect accept(int seat) { return {Kind::Accept, seat, 0, {}}; }
    static Effect refuse(int seat) { return {Kind::Refuse, seat, 0, {}}; }
    static Effect close(int conn) { return {Kind::Close, conn, 0, {}}; }
    static Effect connect(QString address, int port) { return {Kind::Connect, 0, port, std::move(address)}; }
    static Effect inform(QString text) { return {Kind::Inform, 0, 0, std::move(text)}; }
    static Effect joinDone() { return {Kind::JoinDone, 0, 0, {}}; }
};

// Why a client's connection attempt failed, as the adapter saw it.
enum class ConnectError { Refused, HostNotFound, Unreachable, TimedOut, Other };

// The debug menus' displays.
enum class DebugText { Data, SendData, Jokyo };

class NetSession {
public:
    // How long one connection attempt may take, and the least time between
    // attempts.
    static constexpr uint32_t kAttemptMs = 2000;
    static constexpr uint32_t kRetryMs = 500;
    // How long a connected client waits for the host's 接 before it tries
    // the next port.
    static constexpr uint32_t kSeatWaitMs = 3000;

    NetSession(const int16_t (&rules)[20], Tick now);
    ~NetSession();

    NetState& state() { return s_; }
    const NetState& state() const { return s_; }
    Scheduler& scheduler() { return sched_; }
    const Scheduler& scheduler() const { return sched_; }

    // What the adapter must do; taken after every call.
    std::vector<Effect> takeEffects();
    // When onTimer wants to be called next.
    std::optional<Tick> nextDeadline() const;
    void onTimer(Tick now);

    // ---- Host ----------------------------------------------------------
    // The host dialog's OK: false (and a line in the message list) when the
    // name is empty or the port is not one.
    bool host(const QString& name, const QString& portText, const QString& localAddress, Tick now);
    void onConnectionRequest(int seat, Tick now);
    void onListenFailed(int seat, const QString& reason, Tick now);
    // The host's menu and button.
    void startGame(Tick now);                 // "ゲーム開始"
    void rerunStep(Tick now);                 // "サーバーの処理をもう一度実行"
    void setSetTimes(int copies);             // "データ送信回数"
    void setTaisyo(int target);               // "情報復旧の対象"
    void resendNames(Tick now);               // "プレイヤー名の再送信"
    void resendRules(Tick now);               // "ルールの再送信"
    void resendDeal(Tick now);                // "配札の再送信"
    void resendBid(int seat, Tick now);       // "ナポレオン宣言の再送信" → seat's bid
    void resendAdjutant(Tick now);            // "副官指定札の再送信"
    void resendDiscards(Tick now);            // "伏せ札の再送信"
    void resendPlay(Tick now);                // "最後に出た札の再送信"
    void forceDisconnect(Tick now);           // "強制切断"
    void reload(Tick now);                    // cReload "最新の情報に更新"
    // The rule window's "ルール設定" on the host, after it has put the typed
    // values into the rules (only while waiting for players).
    void rulesSet(Tick now);
    // The host broadcasts a game message: intSetTimes copies to each seat
    // held by a person, 30 ms after each copy. Kept for the resend commands.
    Task broadcast(QString text);

    // ---- Client --------------------------------------------------------
    // The join dialog's OK: false (and a line) when the name or the address
    // is empty or the port is not one.
    bool join(const QString& name, const QString& address, const QString& portText, Tick now);
    void cancelJoin(Tick now);                // the join dialog's "キャンセル"
    bool joining() const { return link_ != Link::Idle && link_ != Link::Seated; }
    void onConnected(Tick now);
    void onConnectFailed(ConnectError error, Tick now);
    void resendToServer(Tick now);            // "サーバーにもう一度送信"
    // The client's send routine: one copy to the host.
    void sendToHost(const QString& text);

    // ---- The game (game_flow.cpp) -----------------------------------------
    // The local player's moves, from the window's dialogs, clicks and keys.
    void localBid(int value, Tick now);            // fSuit: a suit button, or "パス" (0)
    void localAdjutant(int card, Tick now);        // fFukukan
    HandClick localHandClick(int slot, Tick now);  // the hand, its key labels, tKey
    HandClick localJokerSuit(int suit, Tick now);  // fSuit's suit form after leading the Joker
    bool localCancelDiscard(Tick now);             // "キャンセル"
    // The local seat played by the computer players, as the host plays a
    // computer seat (the headless seat).
    void setComputerPlaysLocalSeat(bool on);
    // Games finished at this table since the session began, and how the
    // last one ended.
    int gamesFinished() const { return gamesFinished_; }
    const GameResult& lastResult() const { return lastResult_; }
    // Sees every message this machine sends (sent = true) and every one it
    // takes from a connection, whole, before it is acted on.
    using MessageTap = std::function<void(bool sent, int conn, const QString& text)>;
    void setMessageTap(MessageTap tap) { tap_ = std::move(tap); }
    // Sees each step of the game as the table shows it, once it is made on
    // this machine (the window animates them; nothing is kept without one).
    using ShowTap = std::function<void(const TableShow&)>;
    void setShowTap(ShowTap tap) { showTap_ = std::move(tap); }

    // ---- Both ------------------------------------------------------------
    void onArrival(int conn, QByteArrayView bytes, Tick now);
    void onClosed(int conn, Tick now);
    void chat(const QString& text, Tick now);  // Enter in tChat
    QString debugText(DebugText which) const;
    void systemLog(const QString& line) { s_.lChatLog.add(line); }

private:
    enum class Link { Idle, Connecting, Failed, AwaitingSeat, Seated };

    void push(Effect e) { effects_.push_back(std::move(e)); }
    // Sends in order. A name list or chat line runs to the end of what the
    // receiver reads, so whatever follows it on the same connection waits
    // past the receiver's quiet time, pauses or no pauses.
    void send(int conn, const QString& text);
    void transmit(int conn, const QString& text);
    void flushOutgoing(int conn);
    void dropOutgoing(int conn);
    void enter(Tick now) { sched_.advance(now); }
    void drain(int conn);
    void overflow(int conn);

    // Host.
    void hostMessage(int conn, const QString& text);
    void seatLeft(int seat, bool forced);
    Task seatFreed(int seat);
    Task nameArrived(int seat, QString name);
    Task sendNamesToAll(bool log);
    Task sendRulesToAll(bool log);
    Task sendToTarget(QString text, bool pauseAfterOne);
    Task forceDisconnectTask(int seat);
    Task reloadTask();
    Task rulesSetTask();
    Task chatLogS(ChatMsg msg, QString raw);
    // The host's step for the current status (WhatDoServer), and the moves
    // it takes (game_flow.cpp).
    Task whatDoServer();
    Task hostDeal();
    Task hostDecidesNapoleon();
    Task computerMove(SeatAction action, int seat);
    Task hostBid(int seat, int value);
    Task hostAdjutant(int card);
    Task localAdjutantOnHost(int card);
    Task hostDiscards(std::array<int16_t, 3> cards);
    Task broadcastDiscards(std::array<int16_t, 3> cards);
    Task hostPlays(int seat, int card);
    void hostGameMessage(int conn, const ToHost& msg);
    void gameEnded(const GameResult& r);
    // The table's showing of a step, for the show tap.
    void showStep(TableShow::Kind kind, int seat);
    void showCard(int seat, int card, const CardBefore& before, const PlayResult& r, int trick);
    void keepSent(const QString& text);
    QString nameList() const;
    QString rulesText() const;
    std::vector<int> humanClients() const;

    // Client.
    void clientMessage(const QString& text);
    void clientGameMessage(const ToClient& msg);
    void maybeComputerMovesLocally();
    Task localComputerMove(SeatAction action);
    void localMove(const HandClick& click);
    void startAttempt();
    void attemptFailed();
    void seated();
    void hostGone();
    Task chatLogC(ChatMsg msg);

    // Both.
    // A chat line on the list and in the history, unless it is hidden.
    void showChat(const ChatMsg& msg);
    void kyoseisetudan(int seat);

    NetState s_;
    Scheduler sched_;
    std::vector<Effect> effects_;
    std::array<std::unique_ptr<StreamReader>, kSeats> readers_;
    std::array<bool, kSeats> connected_{};
    std::array<std::deque<QString>, kSeats> outgoing_;
    std::array<bool, kSeats> holding_{};
    std::array<Tick, kSeats> holdUntil_{};

    // Host: the last copy of each game message broadcast, for the resends.
    QString lastDeal_, lastAdjutant_, lastDiscards_, lastPlay_;
    std::array<QString, kSeats> lastBid_;

    // The game.
    MessageTap tap_;
    ShowTap showTap_;
    bool computerLocal_ = false;
    int gamesFinished_ = 0;
    GameResult lastResult_;
    uint64_t localMoveKey_ = ~uint64_t{0};

    // Client.
    Link link_ = Link::Idle;
    uint64_t attempt_ = 0;
    Tick attemptStart_ = 0;
    QString address_;
    QString myName_;
    bool errorShown_[5] = {};
};

// The base port typed in a dialog: 8000 when empty; nullopt when it is not
// a number from 1 to 65532 (the four ports base..base + 3 must exist).
std::optional<int> basePortOf(const QString& text);

// A name as the host stores it: delimiters of the name list replaced, cut to
// kMaxNameLength, the seat's caption when empty.
QString cleanName(const QString& name, int seat);

}  // namespace tarvello::net
