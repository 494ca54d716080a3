// The client: the join over the four ports, the host's messages, chat.
#include "net/net_session.h"

namespace tarvello::net {

namespace {

// Milliseconds that chatLogC waits before it shows a chat message from the host.
constexpr uint32_t kChatShowMs = 100;

// Gives the text that onConnectFailed puts after the address and port. ConnectError::Other, and
// any value the switch does not name, falls through to the general text.
QString connectErrorText(ConnectError e) {
    switch (e) {
    case ConnectError::Refused: return QStringLiteral("接続を断られました");
    case ConnectError::HostNotFound: return QStringLiteral("ホストが見つかりません");
    case ConnectError::Unreachable: return QStringLiteral("ホストに届きません");
    case ConnectError::TimedOut: return QStringLiteral("応答がありません");
    case ConnectError::Other: break;
    }
    return QStringLiteral("接続できません");
}

}  // namespace

// Refuses while this session hosts, is seated or is already joining. It then checks the name, the
// address and the port in that order, logs a message for the first that fails and returns false
// with nothing changed. On success it becomes a client, clears the once-per-kind error flags for
// this join, closes connection 0 and starts the first attempt.
bool NetSession::join(const QString& name, const QString& address, const QString& portText, Tick now) {
    enter(now);
    if (s_.role == Role::Host || link_ == Link::Seated || joining()) return false;
    if (name.isEmpty()) {
        systemLog(QStringLiteral("名前を入力してください"));
        return false;
    }
    if (address.trimmed().isEmpty()) {
        systemLog(QStringLiteral(
            "ホストのＩＰアドレスを入力してください。わからなかったら、チャットで聞いてみてください。"));
        return false;
    }
    const std::optional<int> base = basePortOf(portText);
    if (!base) {
        systemLog(QStringLiteral("ポート番号は1～65532の数字で入力してください"));
        return false;
    }
    s_.role = Role::Client;
    s_.basePort = *base;
    address_ = address.trimmed();
    myName_ = name;
    std::fill(std::begin(errorShown_), std::end(errorShown_), false);
    push(Effect::close(0));
    systemLog(address_ + QStringLiteral("に接続中…"));
    startAttempt();
    return true;
}

// Each attempt takes a new id from attempt_. The timer restarts only if no later attempt has begun
// and this one is still connecting, so a timer left from an earlier attempt does nothing. Closing
// before connecting leaves at most one connection 0.
void NetSession::startAttempt() {
    // The first attempt goes to the second port, then round the four.
    s_.intPortIndex = (s_.intPortIndex + 1) % kHostPorts;
    const uint64_t id = ++attempt_;
    link_ = Link::Connecting;
    attemptStart_ = sched_.now();
    push(Effect::close(0));
    push(Effect::connect(address_, s_.basePort + s_.intPortIndex));
    sched_.after(kAttemptMs, [this, id] {
        if (id == attempt_ && link_ == Link::Connecting) startAttempt();
    });
}

// Acts only while connecting or awaiting the seat, so a second failure report for the same attempt
// finds the link Failed and does nothing. The next attempt starts no sooner than kRetryMs after
// this one began: with a retry time of 1000 ms, a failure 300 ms in waits 700 ms more.
void NetSession::attemptFailed() {
    if (link_ != Link::Connecting && link_ != Link::AwaitingSeat) return;
    link_ = Link::Failed;
    connected_[0] = false;
    readers_[0].reset();
    dropOutgoing(0);
    const uint64_t id = attempt_;
    const uint32_t spent = elapsed(attemptStart_, sched_.now());
    auto next = [this, id] {
        if (id == attempt_ && link_ == Link::Failed) startAttempt();
    };
    if (spent >= kRetryMs) next();
    else sched_.after(kRetryMs - spent, next);
}

void NetSession::onConnectFailed(ConnectError error, Tick now) {
    enter(now);
    if (link_ != Link::Connecting) return;
    // Said once per kind of failure; the attempts go on round the ports.
    const int kind = static_cast<int>(error);
    if (!errorShown_[kind]) {
        errorShown_[kind] = true;
        systemLog(QStringLiteral("%1:%2 %3。ほかのポートも試します…")
                      .arg(address_)
                      .arg(s_.basePort + s_.intPortIndex)
                      .arg(connectErrorText(error)));
    }
    attemptFailed();
}

void NetSession::onConnected(Tick now) {
    enter(now);
    if (link_ != Link::Connecting) return;
    // The connection stands, but the seat is ours only when the host says
    // so with 接; a host that is in a game closes it instead.
    link_ = Link::AwaitingSeat;
    connected_[0] = true;
    readers_[0] = std::make_unique<StreamReader>();
    const uint64_t id = attempt_;
    // If the host sends no seat within kSeatWaitMs, the connection is closed and counted as a
    // failed attempt, which moves on to the next port.
    sched_.after(kSeatWaitMs, [this, id] {
        if (id == attempt_ && link_ == Link::AwaitingSeat) {
            push(Effect::close(0));
            attemptFailed();
        }
    });
}

void NetSession::cancelJoin(Tick now) {
    enter(now);
    if (!joining()) return;
    // Raising attempt_ turns every pending timer of this join into a no-op. Role None lets join be
    // called again.
    ++attempt_;
    link_ = Link::Idle;
    connected_[0] = false;
    readers_[0].reset();
    dropOutgoing(0);
    s_.role = Role::None;
    push(Effect::close(0));
    systemLog(QStringLiteral("接続をやめました。"));
}

void NetSession::seated() {
    link_ = Link::Seated;
    // Raising attempt_ here stops any seat-wait or retry timer of the winning attempt.
    ++attempt_;
    systemLog(QStringLiteral("接続できました"));
    s_.menus.connect = false;
    s_.menus.rule = s_.menus.clientCommand = true;
    // The seat follows from the port that answered: port index 0 gives seat 1, index 3 gives seat
    // 4.
    const int seat = s_.intPortIndex + 1;
    s_.names[seat] = myName_;
    openTable(s_.game, seat);
    s_.game.strJokyo = NetStatus::Waiting;
    push(Effect::joinDone());
}

void NetSession::hostGone() {
    link_ = Link::Idle;
    // Resets role, status and menus and cancels pending timers, but leaves the connection flags
    // and reader of connection 0 as they are.
    ++attempt_;
    s_.role = Role::None;
    s_.game.strJokyo = NetStatus::None;
    s_.menus = NetMenus{};
    systemLog(QStringLiteral("ホストとの接続が切れました。「接続」からもう一度参加できます。"));
}

void NetSession::clientMessage(const QString& text) {
    std::optional<ToClient> msg = parseToClient(text);
    if (!msg) return;
    // Before the seat is given, only a seated message counts. Once seated, a repeated one only
    // sends the name again. In any other link state every message is dropped.
    if (link_ == Link::AwaitingSeat) {
        if (!std::holds_alternative<SeatedMsg>(*msg)) return;
        seated();
        send(0, encode(NameMsg{s_.names[s_.localSeat()]}));
        return;
    }
    if (link_ != Link::Seated) return;
    if (auto* drop = std::get_if<DropMsg>(&*msg)) {
        kyoseisetudan(drop->seat);
    } else if (auto* chat = std::get_if<ChatMsg>(&*msg)) {
        sched_.spawn(chatLogC(*chat));
    } else if (std::holds_alternative<SeatedMsg>(*msg)) {
        send(0, encode(NameMsg{s_.names[s_.localSeat()]}));
    } else if (auto* list = std::get_if<NameListMsg>(&*msg)) {
        s_.names = list->names;
    } else if (auto* rules = std::get_if<RulesMsg>(&*msg)) {
        applyRules(*rules, s_.game.g.intRule);
    } else {
        // 札, ナ, 副, 伏, タ: the game applies each where its status, turn
        // and record let it (a later copy of a broadcast falls through).
        clientGameMessage(*msg);
    }
}

// Spawned once per chat message, so several chats wait their pauses side by side.
Task NetSession::chatLogC(ChatMsg msg) {
    co_await sched_.pause(kChatShowMs);
    showChat(msg);
}

void NetSession::sendToHost(const QString& text) {
    // The text is kept even when not seated, so resendToServer can send the last one again later.
    s_.strWhatSendClientI = text;
    if (link_ == Link::Seated) send(0, text);
}

void NetSession::resendToServer(Tick now) {
    enter(now);
    if (link_ == Link::Seated && !s_.strWhatSendClientI.isEmpty()) send(0, s_.strWhatSendClientI);
}

}  // namespace tarvello::net
