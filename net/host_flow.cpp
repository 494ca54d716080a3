// The host: seats by port, the join handshake, the name list and rules, the
// recovery commands, people who leave, and the relay of chat.
#include <algorithm>

#include "net/net_session.h"

namespace tarvello::net {

namespace {

// Runs the host side of a network table. host opens one listening port per seat from a base port,
// and onConnectionRequest seats a knocking client only while the table waits. hostMessage checks
// each parsed message against the connection that sent it before handing it to the name, chat or
// game handlers. Sends run as coroutine Tasks spawned on sched_ and pause between clients.
// keepSent records the last deal, bids, adjutant card, discards and play so the recovery commands
// can resend them to the seat in intTaisyo. A seat whose connection ends passes to the computer,
// and its port listens again.
constexpr uint32_t kSendGapMs = 30;     // after each copy or per-client send
// Gap in nameArrived between the name list and the rule settings sent to every person.
constexpr uint32_t kNamesToRulesMs = 100;
constexpr uint32_t kRulesSetMs = 100;   // the rule window's pause before sending
// Pause in reloadTask between resending the names and resending the rules.
constexpr uint32_t kReloadGapMs = 1000;
// Wait after a seat is freed before its port listens again.
constexpr uint32_t kRelistenMs = 10;

}  // namespace

// Refuses when the session already has a role or the name is empty. Seat k listens on base + k -
// 1, so with base 5000 seat 1 uses 5000 and seat 2 uses 5001.
bool NetSession::host(const QString& name, const QString& portText, const QString& localAddress, Tick now) {
    enter(now);
    if (s_.role != Role::None) return false;
    if (name.isEmpty()) {
        systemLog(QStringLiteral("名前を入力してください"));
        return false;
    }
    const std::optional<int> base = basePortOf(portText);
    if (!base) {
        systemLog(QStringLiteral("ポート番号は1～65532の数字で入力してください"));
        return false;
    }
    s_.role = Role::Host;
    s_.basePort = *base;
    for (int seat = 1; seat <= kHostPorts; ++seat) push(Effect::listen(seat, *base + seat - 1));
    openTable(s_.game, 0);
    s_.game.strJokyo = NetStatus::Waiting;
    systemLog(QStringLiteral("接続要求を受け付けました。ポート：%1 IPアドレス：%2").arg(*base).arg(localAddress));
    s_.menus.connect = false;
    s_.menus.start = s_.menus.rule = s_.menus.serverCommand = true;
    s_.menus.reloadVisible = true;
    s_.names[0] = cleanName(name, 0);
    // Seat 0 is the host's own seat. It counts as a person unless computerLocal_ says the computer
    // plays it there.
    s_.bMancom[0] = !computerLocal_;
    return true;
}

// Only reports the failure, naming the port that seat would have used.
void NetSession::onListenFailed(int seat, const QString& reason, Tick now) {
    enter(now);
    systemLog(QStringLiteral("ポート%1で接続を待てません（%2）").arg(s_.basePort + seat - 1).arg(reason));
}

void NetSession::onConnectionRequest(int seat, Tick now) {
    enter(now);
    // Outside "人待ち" the knock is answered by closing at once, so the client
    // tries elsewhere instead of believing itself seated.
    if (s_.role != Role::Host || seat < 1 || seat > kHostPorts || s_.status() != NetStatus::Waiting ||
        connected_[seat]) {
        push(Effect::refuse(seat));
        return;
    }
    // connected_ marks the seat taken, so a second knock on the same port is refused. A new
    // StreamReader means the seat's input starts from nothing.
    push(Effect::accept(seat));
    connected_[seat] = true;
    readers_[seat] = std::make_unique<StreamReader>();
    dropOutgoing(seat);
    systemLog(QStringLiteral("新しい入室者が来ました。"));
    // The seat counts as a person at once, so it receives every send that follows. Its name
    // arrives later in a NameMsg.
    s_.bMancom[seat] = true;
    send(seat, encode(SeatedMsg{}));
}

// conn is the seat of the connection the text came from. Text that does not parse is dropped
// without a reply.
void NetSession::hostMessage(int conn, const QString& text) {
    std::optional<ToHost> msg = parseToHost(text);
    if (!msg) return;
    // Every message that names a seat is taken only from that seat's
    // connection; the adjutant card and the discards only from the Napoleon's.
    if (auto* name = std::get_if<NameMsg>(&*msg)) {
        // A NameMsg carries no seat of its own, so the name is stored for the sending connection's
        // seat.
        sched_.spawn(nameArrived(conn, name->name));
    } else if (auto* chat = std::get_if<ChatMsg>(&*msg)) {
        if (chat->seat != conn) return;
        // Chat is cut to kMaxChatLength before it is shown and relayed, so every machine sees the
        // same shortened text.
        ChatMsg cut{chat->seat, chat->text.left(kMaxChatLength)};
        sched_.spawn(chatLogS(cut, encode(cut)));
    } else if (auto* bid = std::get_if<BidMsg>(&*msg)) {
        if (bid->seat != conn) return;
        hostGameMessage(conn, *msg);
    } else if (std::holds_alternative<AdjutantMsg>(*msg) || std::holds_alternative<DiscardsMsg>(*msg)) {
        if (conn != s_.game.g.intNapoleon) return;
        hostGameMessage(conn, *msg);
    } else if (auto* play = std::get_if<PlayMsg>(&*msg)) {
        if (play->seat != conn) return;
        hostGameMessage(conn, *msg);
    }
}

// Stores the cleaned name, then sends the full name list and, 100 ms later, the rules to every
// person. A newcomer thereby learns the table, and the others see the new name.
Task NetSession::nameArrived(int seat, QString name) {
    s_.names[seat] = cleanName(name, seat);
    co_await sendNamesToAll(false);
    co_await sched_.pause(kNamesToRulesMs);
    co_await sendRulesToAll(false);
}

// Only seats 1 up to kSeats - 1 that a person holds. The host's seat 0 is never included.
std::vector<int> NetSession::humanClients() const {
    std::vector<int> seats;
    for (int seat = 1; seat < kSeats; ++seat)
        if (s_.bMancom[seat]) seats.push_back(seat);
    return seats;
}

QString NetSession::nameList() const { return encode(NameListMsg{s_.names}); }

QString NetSession::rulesText() const { return encode(rulesOf(s_.game.g.intRule)); }

Task NetSession::sendNamesToAll(bool log) {
    // The list is encoded once before the loop, so a name changed during the pauses goes out only
    // in a later send.
    const QString list = nameList();
    for (int seat = 1; seat < kSeats; ++seat) {
        if (!s_.bMancom[seat]) continue;
        send(seat, list);
        co_await sched_.pause(kSendGapMs);
    }
    if (log) systemLog(QStringLiteral("プレイヤー名のリストを全員に再送信しました。"));
}

Task NetSession::sendRulesToAll(bool log) {
    for (int seat = 1; seat < kSeats; ++seat) {
        if (!s_.bMancom[seat]) continue;
        // rulesText is encoded again for each seat, so a rule changed during a pause already
        // reaches the seats after it.
        send(seat, rulesText());
        co_await sched_.pause(kSendGapMs);
    }
    if (log) systemLog(QStringLiteral("ルール設定を全員に再送信しました"));
}

// One copy to the target seat, or one to each person for "全員", 30 ms
// apart; nothing for seat 0.
Task NetSession::sendToTarget(QString text, bool pauseAfterOne) {
    const int target = s_.intTaisyo;
    if (target == kEverybody) {
        for (int seat = 1; seat < kSeats; ++seat) {
            if (!s_.bMancom[seat]) continue;
            send(seat, text);
            co_await sched_.pause(kSendGapMs);
        }
    } else if (target >= 1 && target < kSeats && s_.bMancom[target]) {
        send(target, text);
        if (pauseAfterOne) co_await sched_.pause(kSendGapMs);
    }
}

// Stores the text as strSendData and passes it to keepSent, then sends intSetTimes copies to each
// seat in turn. It pauses after every copy even for a seat no person holds, so with intSetTimes 3
// each client seat costs three 30 ms gaps whoever is present.
Task NetSession::broadcast(QString text) {
    s_.strSendData = text;
    keepSent(text);
    for (int seat = 1; seat < kSeats; ++seat) {
        for (int copy = 0; copy < s_.intSetTimes; ++copy) {
            if (s_.bMancom[seat]) send(seat, text);
            co_await sched_.pause(kSendGapMs);
        }
    }
}

// Sorts sent text by its first character, the message header, into the slot its resend command
// reads, and turns that command's menu on. Empty text and unknown headers are not kept.
void NetSession::keepSent(const QString& text) {
    if (text.isEmpty()) return;
    switch (text[0].unicode()) {
    case kDealHeader:
        // A new deal: what was kept of the last game no longer applies. The
        // same deal sent again keeps the bids and cards kept since.
        if (text == lastDeal_) break;
        lastDeal_ = text;
        lastAdjutant_.clear();
        lastDiscards_.clear();
        lastPlay_.clear();
        for (QString& bid : lastBid_) bid.clear();
        s_.menus.dealResend = s_.menus.bidResend = true;
        s_.menus.adjutantResend = s_.menus.discardsResend = s_.menus.playResend = false;
        break;
    case kBidHeader:
        // Bids are kept per bidding seat, so each seat's latest bid in the deal can be resent on
        // its own. Text that fails to parse is not kept.
        if (auto bid = parseToClient(text)) lastBid_[std::get<BidMsg>(*bid).seat] = text;
        break;
    case kAdjutantHeader:
        lastAdjutant_ = text;
        s_.menus.adjutantResend = true;
        break;
    case kDiscardsHeader:
        lastDiscards_ = text;
        s_.menus.discardsResend = true;
        break;
    case kPlayHeader:
        lastPlay_ = text;
        s_.menus.playResend = true;
        break;
    default: break;
    }
}

// Shows the chat on the host first, then relays the raw encoded text to every person, the sender
// included.
Task NetSession::chatLogS(ChatMsg msg, QString raw) {
    showChat(msg);
    for (int seat = 1; seat < kSeats; ++seat) {
        if (!s_.bMancom[seat]) continue;
        send(seat, raw);
        co_await sched_.pause(kSendGapMs);
    }
}

// Starts only from the waiting state. The start menu goes off before net::startGame resets the
// table, and whatDoServer then runs on the scheduler.
void NetSession::startGame(Tick now) {
    enter(now);
    if (s_.role != Role::Host || s_.status() != NetStatus::Waiting) return;
    s_.menus.start = false;
    net::startGame(s_.game);
    sched_.spawn(whatDoServer());
}

void NetSession::rerunStep(Tick now) {
    enter(now);
    // Spawns another whatDoServer on the host. On a client it does nothing.
    if (s_.role == Role::Host) sched_.spawn(whatDoServer());
}

void NetSession::setSetTimes(int copies) {
    // Only a value listed in kSetTimesChoices is taken. Anything else leaves the copy count as it
    // was.
    if (std::find(std::begin(kSetTimesChoices), std::end(kSetTimesChoices), copies) != std::end(kSetTimesChoices))
        s_.intSetTimes = copies;
}

void NetSession::setTaisyo(int target) {
    // Accepts 0 through kEverybody. A value out of range leaves the target unchanged.
    if (target >= 0 && target <= kEverybody) s_.intTaisyo = target;
}

void NetSession::resendNames(Tick now) {
    enter(now);
    if (s_.role != Role::Host) return;
    // To a single seat the names go without a trailing pause, while resendRules keeps one. To
    // everybody, both pause after each copy.
    sched_.spawn(sendToTarget(nameList(), false));
    systemLog(QStringLiteral("プレイヤー名のリストを再送信しました。"));
}

void NetSession::resendRules(Tick now) {
    enter(now);
    if (s_.role != Role::Host) return;
    sched_.spawn(sendToTarget(rulesText(), true));
    systemLog(QStringLiteral("ルール設定を再送信しました。"));
}

void NetSession::resendDeal(Tick now) {
    enter(now);
    if (s_.role != Role::Host || lastDeal_.isEmpty()) return;
    // To everybody the deal is broadcast, so intSetTimes copies go to each seat. broadcast hands
    // it to keepSent again, and there the unchanged deal keeps the bids and cards kept since. To
    // one seat the deal goes once.
    if (s_.intTaisyo == kEverybody) sched_.spawn(broadcast(lastDeal_));
    else sched_.spawn(sendToTarget(lastDeal_, false));
    systemLog(QStringLiteral("カード配布状況を再送信しました。"));
}

void NetSession::resendBid(int seat, Tick now) {
    enter(now);
    if (s_.role != Role::Host || seat < 0 || seat >= kSeats || lastDeal_.isEmpty()) return;
    // A seat that has not bid in this game has nothing to send: a pass made
    // up for it would be taken as its move by a machine waiting for it.
    if (lastBid_[seat].isEmpty()) return;
    const QString text = lastBid_[seat];
    // strSendData also records the resent text, as broadcast does for its own text.
    s_.strSendData = text;
    sched_.spawn(sendToTarget(text, false));
}

void NetSession::resendAdjutant(Tick now) {
    enter(now);
    if (s_.role != Role::Host || lastAdjutant_.isEmpty()) return;
    s_.strSendData = lastAdjutant_;
    sched_.spawn(sendToTarget(lastAdjutant_, false));
}

void NetSession::resendDiscards(Tick now) {
    enter(now);
    if (s_.role != Role::Host || lastDiscards_.isEmpty()) return;
    s_.strSendData = lastDiscards_;
    sched_.spawn(sendToTarget(lastDiscards_, false));
    systemLog(QStringLiteral("伏せ札を再送信しました。"));
}

void NetSession::resendPlay(Tick now) {
    enter(now);
    if (s_.role != Role::Host || lastPlay_.isEmpty()) return;
    s_.strSendData = lastPlay_;
    sched_.spawn(sendToTarget(lastPlay_, false));
    systemLog(QStringLiteral("最後に出た札を再送信しました。"));
}

// Acts on one seat at a time from intTaisyo. Everybody, seat 0 and a seat with no connection are
// each refused with a message.
void NetSession::forceDisconnect(Tick now) {
    enter(now);
    if (s_.role != Role::Host) return;
    const int seat = s_.intTaisyo;
    if (seat == kEverybody) {
        push(Effect::inform(QStringLiteral("強制切断は一人ずつ行ってください")));
        return;
    }
    if (seat == 0) {
        push(Effect::inform(QStringLiteral("プレイヤー指定が不正です。")));
        return;
    }
    if (!connected_[seat]) {
        push(Effect::inform(seatCaption(seat) + QStringLiteral("には誰も接続していません。")));
        return;
    }
    sched_.spawn(forceDisconnectTask(seat));
}

Task NetSession::forceDisconnectTask(int seat) {
    // Every client learns of the drop before the connection closes. The close, the reader reset
    // and seatLeft follow only if the seat is still connected after all the copies.
    co_await broadcast(encode(DropMsg{seat}));
    if (!connected_[seat]) co_return;  // it left during the broadcast
    push(Effect::close(seat));
    connected_[seat] = false;
    readers_[seat].reset();
    dropOutgoing(seat);
    seatLeft(seat, true);
}

// A forced drop goes to kyoseisetudan. Otherwise the loss is logged under the seat's name, or
// under its caption when it has none, and the name is cleared.
void NetSession::seatLeft(int seat, bool forced) {
    // The seat goes to the computer, which plays it from the cards it still
    // holds; its port takes a new player between games.
    if (forced) {
        kyoseisetudan(seat);
    } else {
        const QString name = s_.names[seat].isEmpty() ? seatCaption(seat) : s_.names[seat];
        systemLog(name + QStringLiteral("さんの接続が切れました。コンピュータが代わりに入ります。"));
        s_.names[seat].clear();
    }
    // Once the seat is not a person's, every later send loop skips it.
    s_.bMancom[seat] = false;
    sched_.spawn(seatFreed(seat));
}

Task NetSession::seatFreed(int seat) {
    co_await sched_.pause(kRelistenMs);
    // The port listens again only if nobody has reconnected during the 10 ms pause.
    if (!connected_[seat]) push(Effect::listen(seat, s_.basePort + seat - 1));
    // Everybody sees the seat empty; if the game waits for it, the computer
    // takes its turn now.
    co_await sendNamesToAll(false);
    if (s_.game.g.intJunban == seat && s_.status() != NetStatus::Waiting) co_await whatDoServer();
}

// Works only while the table waits. Names and rules are resent with log lines a second apart, and
// every seat no person holds listens on its port again.
void NetSession::reload(Tick now) {
    enter(now);
    if (s_.role != Role::Host || s_.status() != NetStatus::Waiting) return;
    sched_.spawn(reloadTask());
}

Task NetSession::reloadTask() {
    co_await sendNamesToAll(true);
    co_await sched_.pause(kReloadGapMs);
    co_await sendRulesToAll(true);
    for (int seat = 1; seat < kSeats; ++seat)
        if (!s_.bMancom[seat]) push(Effect::listen(seat, s_.basePort + seat - 1));
}

void NetSession::rulesSet(Tick now) {
    enter(now);
    if (s_.role != Role::Host) return;
    sched_.spawn(rulesSetTask());
}

// Waits 100 ms, then sends the rules once to each person with no gap between them.
Task NetSession::rulesSetTask() {
    co_await sched_.pause(kRulesSetMs);
    for (int seat : humanClients()) send(seat, rulesText());
}

}  // namespace tarvello::net
