// The host and client procedures on a fake clock: joining, names and rules,
// the host's commands, people who leave, chat and the message list.
#include <gtest/gtest.h>

#include <random>

#include "net/table_wiring.h"

namespace tarvello::net {
namespace {

using testing::Wiring;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Exact match against the lines kept in the session's chat log.
bool hasLine(const NetSession& s, const QString& line) {
    for (const QString& l : s.state().lChatLog.lines())
        if (l == line) return true;
    return false;
}

TEST(TableFlow, JoinHandshakeSeatsByPortAndSharesNamesAndRules) {
    Wiring t(2);
    ASSERT_TRUE(t.hostUp());
    // Seat n listens on base + n - 1, with 8000 as the base when no port is typed.
    EXPECT_EQ(t.listening, (std::map<int, int>{{1, 8000}, {2, 8001}, {3, 8002}, {4, 8003}}));
    EXPECT_TRUE(hasLine(*t.host, q("接続要求を受け付けました。ポート：8000 IPアドレス：192.168.1.2")));
    EXPECT_EQ(t.host->state().status(), NetStatus::Waiting);

    ASSERT_TRUE(t.join(t.client(0), q("Aki")));
    // The first attempt goes to the second port: seat 2.
    EXPECT_EQ(t.seatOf[&t.client(0)], 2);
    EXPECT_EQ(t.client(0).state().localSeat(), 2);
    EXPECT_TRUE(hasLine(t.client(0), q("接続できました")));
    EXPECT_TRUE(hasLine(*t.host, q("新しい入室者が来ました。")));
    EXPECT_FALSE(t.listening.count(2));

    // The second client also knocks on 8001 first, finds it taken, moves on.
    ASSERT_TRUE(t.join(t.client(1), q("Bo")));
    EXPECT_EQ(t.seatOf[&t.client(1)], 3);
    // The first 8001 seats Aki; accepting removes that port from listening, so Bo's 8001 is
    // refused and 8002 seats him.
    EXPECT_EQ(t.portsTried, (std::vector<int>{8001, 8001, 8002}));

    // Index 0 is the host, and seats 1 and 4 have no client, so their entries stay empty.
    const std::array<QString, 5> names = {q("Host"), {}, q("Aki"), q("Bo"), {}};
    EXPECT_EQ(t.host->state().names, names);
    EXPECT_EQ(t.client(0).state().names, names);
    EXPECT_EQ(t.client(1).state().names, names);
    EXPECT_EQ(t.host->state().bMancom, (std::array<bool, 5>{true, false, true, true, false}));
    for (int i = 0; i < 2; ++i) {
        const int16_t* r = t.client(i).state().game.g.intRule;
        // The clients start with all-zero rules, so these values, equal to the host's rules at
        // indices 4 to 10, can only have come over the wire.
        EXPECT_EQ(std::vector<int16_t>(r + 4, r + 11), (std::vector<int16_t>{100, 100, 75, 75, 5, 10, 100}));
        EXPECT_EQ(t.client(i).state().status(), NetStatus::Waiting);
    }
    // Computer seats stay without a name, so no seat there is mistaken for a person.
    EXPECT_TRUE(t.sentTo(1).empty());
}

TEST(TableFlow, NameListThenRulesWithTheirPauses) {
    Wiring t(1);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    const std::vector<QString> got = t.sentTo(2);
    // In order: the seat announcement, the name list, then the rules.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], q("接"));
    EXPECT_EQ(got[1], q("名Host㍾㍽Aki㍼㍻"));
    EXPECT_EQ(got[2], q("ル0001100110010751075105110110000"));
}

TEST(TableFlow, NamesAndChatStayApartWithPausesOff) {
    // A name list or chat line runs to the end of what the receiver reads:
    // whatever follows it waits past the quiet time, even at pace 0.
    Wiring t(1);
    t.host->scheduler().setPace(0);
    t.client(0).scheduler().setPace(0);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    EXPECT_EQ(t.client(0).state().names[2], q("Aki"));
    EXPECT_EQ(t.client(0).state().game.g.intRule[rule::kNapoleonWinPoints], 100);

    t.host->chat(q("yo"), t.now);
    t.host->setSetTimes(1);
    // The タ message follows the chat line at once; the client showing the chat line and reading
    // タ0012 as data proves the two were not merged.
    t.host->scheduler().spawn(t.host->broadcast(q("タ0012")));
    t.run(100);
    EXPECT_TRUE(hasLine(t.client(0), q("Host > yo")));
    EXPECT_EQ(t.client(0).debugText(DebugText::Data), q("タ0012"));
}

TEST(TableFlow, RetryOrderRoundTheFourPorts) {
    Wiring t(1);  // nobody hosts
    ASSERT_TRUE(t.client(0).join(q("Aki"), q("host.lan"), {}, t.now));
    // Nobody listens, so every attempt is refused, and the ports go round 8001, 8002, 8003, 8000
    // and back to 8001.
    t.run(2100);
    EXPECT_EQ(t.portsTried, (std::vector<int>{8001, 8002, 8003, 8000, 8001}));
    EXPECT_TRUE(t.client(0).joining());
    // One line for the kind of failure, not one per attempt.
    int lines = 0;
    for (const QString& l : t.client(0).state().lChatLog.lines())
        if (l.contains(q("接続を断られました"))) ++lines;
    EXPECT_EQ(lines, 1);

    // After cancelJoin no further ports are tried and joining() turns false.
    t.client(0).cancelJoin(t.now);
    t.portsTried.clear();
    t.run(3000);
    EXPECT_TRUE(t.portsTried.empty());
    EXPECT_FALSE(t.client(0).joining());
}

TEST(TableFlow, ChosenBasePort) {
    Wiring t(1);
    ASSERT_TRUE(t.hostUp(q("9000")));
    EXPECT_EQ(t.listening, (std::map<int, int>{{1, 9000}, {2, 9001}, {3, 9002}, {4, 9003}}));
    ASSERT_TRUE(t.join(t.client(0), q("Aki"), q("9000")));
    // A typed base port moves every port, and the client still starts at base + 1.
    EXPECT_EQ(t.portsTried.front(), 9001);
}

TEST(TableFlow, DialogsRefuseWhatIsMissing) {
    Wiring t(1);
    EXPECT_FALSE(t.host->host({}, {}, {}, t.now));
    EXPECT_TRUE(hasLine(*t.host, q("名前を入力してください")));
    // With base 65533 the four ports would run to 65536, past the 16-bit port range; "80a" is not
    // a number.
    EXPECT_FALSE(t.host->host(q("Host"), q("65533"), {}, t.now));
    EXPECT_FALSE(t.host->host(q("Host"), q("80a"), {}, t.now));
    EXPECT_TRUE(t.listening.empty());
    EXPECT_FALSE(t.client(0).join(q("Aki"), {}, {}, t.now));
    EXPECT_TRUE(hasLine(t.client(0),
                        q("ホストのＩＰアドレスを入力してください。わからなかったら、チャットで聞いてみてください。")));
    EXPECT_FALSE(t.client(0).join({}, q("host.lan"), {}, t.now));
    t.settle();
    // A join refused in its dialog makes no connection attempt.
    EXPECT_TRUE(t.portsTried.empty());
}

TEST(TableFlow, NamesAreCleanedBeforeTheyAreStored) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"A㍾B㍻C", "A・B・C"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
        {"", "プレイヤー３"},
        {"<b>x</b>", "<b>x</b>"},
    };
    // The client joins as "tmp", then a name message is injected as if from seat 2; both sides
    // must end up with the cleaned name, so it is the cleaned text that is relayed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Wiring t(1);
        t.hostUp();
        t.client(0).join(q("tmp"), q("host.lan"), {}, t.now);
        t.run(200);
        ASSERT_EQ(t.seatOf[&t.client(0)], 2);
        t.host->onArrival(2, toShiftJis(q("名") + q(c.typed)), t.now);
        t.run(500);
        // Separator characters become ・, a name is cut to 10 characters, an empty one gets a
        // default numbered seat + 1 (seat 2 shows 3), and markup is kept as typed.
        EXPECT_EQ(t.host->state().names[2], q(c.stored));
        EXPECT_EQ(t.client(0).state().names[2], q(c.stored));
    }
}

TEST(TableFlow, BroadcastSendsSetTimesCopiesWithPauses) {
    for (int copies : {1, 5, 10}) {
        SCOPED_TRACE(copies);
        Wiring t(2);
        t.hostUp();
        t.join(t.client(0), q("Aki"));
        t.join(t.client(1), q("Bo"));
        t.host->setSetTimes(copies);
        t.sent.clear();
        const Tick start = t.now;
        t.host->scheduler().spawn(t.host->broadcast(q("落4")));
        // The pauses cover all four seats, whether or not a client sits there: with 5 copies the
        // broadcast takes 4 × 5 × 30 = 600 ms, and it is still running 1 ms before that.
        t.run(4 * copies * 30 - 1);
        EXPECT_FALSE(t.host->scheduler().idle());
        t.run(1);
        EXPECT_TRUE(t.host->scheduler().idle());
        EXPECT_EQ(t.now - start, uint32_t(4 * copies * 30));
        EXPECT_EQ(t.sentTo(2).size(), size_t(copies));
        EXPECT_EQ(t.sentTo(3).size(), size_t(copies));
        // Only seats with a client receive texts; seat 1 has none.
        EXPECT_TRUE(t.sentTo(1).empty());
        EXPECT_EQ(t.host->debugText(DebugText::SendData), q("落4"));
    }
    Wiring t;
    t.host->setSetTimes(4);  // not a menu choice
    // 4 is not a menu value, and afterwards intSetTimes reads 5.
    EXPECT_EQ(t.host->state().intSetTimes, 5);
}

TEST(TableFlow, ChatShownEverywhereAndRelayed) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));
    t.client(0).chat(q("hi"), t.now);
    t.run(StreamReader::kQuietMs);
    // The host shows the line once its reader's quiet time has passed.
    EXPECT_TRUE(hasLine(*t.host, q("Aki > hi")));
    EXPECT_FALSE(hasLine(t.client(0), q("Aki > hi")));  // shown 100 ms after it comes back
    // The sender shows its own line only when the relay comes back, plus its own quiet time and
    // 100 ms more.
    t.run(StreamReader::kQuietMs + 99);
    EXPECT_FALSE(hasLine(t.client(0), q("Aki > hi")));
    t.run(1);
    EXPECT_TRUE(hasLine(t.client(0), q("Aki > hi")));
    t.run(30);  // the relay to the next seat went 30 ms later
    EXPECT_TRUE(hasLine(t.client(1), q("Aki > hi")));

    // Chat from the host's own seat carries seat digit 0.
    t.sent.clear();
    t.host->chat(q("yo"), t.now);
    t.run(200);
    EXPECT_EQ(t.sentTo(2), std::vector<QString>{q("チ0yo")});
    EXPECT_TRUE(hasLine(t.client(1), q("Host > yo")));

    // Typed "チ1abc" is sent and relayed, and shown nowhere.
    t.sent.clear();
    t.client(1).chat(q("チ1abc"), t.now);
    t.run(300);
    // Seat 3's text is sent with its own seat digit in front, so the typed header is just text and
    // is never read as a second chat line.
    EXPECT_EQ(t.sentTo(2), std::vector<QString>{q("チ3チ1abc")});
    for (NetSession* s : {t.host.get(), &t.client(0), &t.client(1)})
        for (const QString& l : s->state().lChatLog.lines()) EXPECT_FALSE(l.contains(q("abc")));

    // A chat line names the seat of the connection it came on, or is dropped.
    t.host->onArrival(2, toShiftJis(q("チ3forged")), t.now);
    t.run(300);
    for (const QString& l : t.host->state().lChatLog.lines()) EXPECT_FALSE(l.contains(q("forged")));

    // A long line is cut at 1000 characters.
    t.client(0).chat(QString(1500, u'x'), t.now);
    t.run(300);
    EXPECT_EQ(t.host->state().lChatLog.lines().back(), q("Aki > ") + QString(1000, u'x'));
}

TEST(TableFlow, MessageListKeepsEightLinesAndHistoryListsOneMore) {
    Wiring t;
    t.hostUp();
    for (int i = 1; i <= 3; ++i) t.host->chat(QString::number(i), t.now);
    t.run(50);
    const std::vector<QString> shown = t.host->state().chat.shown();
    // shown() always gives four entries, with empty ones after the last line.
    EXPECT_EQ(shown, (std::vector<QString>{q("Host > 1"), q("Host > 2"), q("Host > 3"), {}}));
    for (int i = 4; i <= 9; ++i) t.host->chat(QString::number(i), t.now);
    const auto& lines = t.host->state().lChatLog.lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.front(), q("Host > 2"));
    EXPECT_EQ(lines.back(), q("Host > 9"));

    ChatHistory h;
    for (int i = 0; i < 1003; ++i) h.add(QString::number(i));
    // 1003 adds leave the count at 3, so the first three slots hold 1000 to 1002 while the next
    // slot still holds "3" from the first round.
    EXPECT_EQ(h.intChatCount, 3);
    EXPECT_EQ(h.shown(), (std::vector<QString>{q("1000"), q("1001"), q("1002"), q("3")}));
}

TEST(TableFlow, ForcedDisconnection) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));

    // kEverybody and seat 0 are both refused with a message box, and nobody is cut off.
    t.host->setTaisyo(kEverybody);
    t.host->forceDisconnect(t.now);
    t.host->setTaisyo(0);
    t.host->forceDisconnect(t.now);
    t.settle();
    EXPECT_EQ(t.hostBoxes, (std::vector<QString>{q("強制切断は一人ずつ行ってください"), q("プレイヤー指定が不正です。")}));
    EXPECT_EQ(t.seatOf.size(), 2u);

    t.host->setTaisyo(2);
    t.host->forceDisconnect(t.now);
    // The 落2 broadcast with the default 5 copies takes 4 × 5 × 30 = 600 ms; the extra 50 ms lets
    // the last texts settle.
    t.run(4 * 5 * 30 + 50);
    EXPECT_TRUE(hasLine(*t.host, q("Akiさんを強制切断しました。")));
    EXPECT_TRUE(hasLine(t.client(0), q("Akiさんは強制切断されました。")));
    EXPECT_TRUE(hasLine(t.client(1), q("Akiさんを強制切断しました。")));
    EXPECT_FALSE(t.host->state().bMancom[2]);
    EXPECT_TRUE(t.host->state().names[2].isEmpty());
    EXPECT_TRUE(t.client(1).state().names[2].isEmpty());
    EXPECT_EQ(t.sentTo(2).back(), q("落2"));
    // The freed seat listens again on its own port, so the next client trying 8001 gets seat 2.
    EXPECT_EQ(t.listening[2], 8001);  // listening again
    EXPECT_EQ(t.client(0).state().role, Role::None);  // may join again
    EXPECT_EQ(t.client(0).state().menus.connect, true);

    // Another player takes the seat.
    NetSession& c = t.addClient();
    ASSERT_TRUE(t.join(c, q("Cy")));
    EXPECT_EQ(t.seatOf[&c], 2);
}

TEST(TableFlow, VanishedClientBecomesAComputerSeat) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));
    const int seat = t.seatOf[&t.client(0)];
    t.seatOf.erase(&t.client(0));
    // The connection is dropped on the host side only, as if the client vanished.
    t.host->onClosed(seat, t.now);
    t.run(200);
    EXPECT_TRUE(hasLine(*t.host, q("Akiさんの接続が切れました。コンピュータが代わりに入ります。")));
    EXPECT_FALSE(t.host->state().bMancom[seat]);
    EXPECT_TRUE(t.client(1).state().names[seat].isEmpty());
    // Seat 2 goes back to 8000 + 2 - 1 = 8001.
    EXPECT_EQ(t.listening[seat], 8000 + seat - 1);

    // And a client whose host goes away can join again.
    t.host->onClosed(seat, t.now);  // twice is harmless
    t.seatOf.erase(&t.client(1));
    // Conn 0 on a client is its link to the host.
    t.client(1).onClosed(0, t.now);
    EXPECT_TRUE(hasLine(t.client(1), q("ホストとの接続が切れました。「接続」からもう一度参加できます。")));
    EXPECT_TRUE(t.client(1).state().menus.connect);
}

TEST(TableFlow, NobodyIsSeatedWhileAGameRuns) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.host->startGame(t.now);
    EXPECT_EQ(t.host->state().status(), NetStatus::Bidding) << "dealt at once";
    EXPECT_FALSE(t.host->state().menus.start);
    t.client(1).join(q("Bo"), q("host.lan"), {}, t.now);
    // Bo keeps trying for 3000 ms and is never seated while the game runs.
    t.run(3000);
    EXPECT_FALSE(t.seatOf.count(&t.client(1)));
    EXPECT_TRUE(t.client(1).joining());
    EXPECT_FALSE(hasLine(t.client(1), q("接続できました")));
    EXPECT_FALSE(t.host->state().bMancom[3]);
}

TEST(TableFlow, SeatedOnlyWhenTheHostSaysSo) {
    Wiring t(1);
    // Wiring drops the host's 接, so the client waits kSeatWaitMs on the first port before moving
    // on.
    t.hostSendsSeated = false;
    t.hostUp();
    t.client(0).join(q("Aki"), q("host.lan"), {}, t.now);
    t.run(NetSession::kSeatWaitMs - 1);
    EXPECT_EQ(t.portsTried, std::vector<int>{8001});
    EXPECT_FALSE(hasLine(t.client(0), q("接続できました")));
    t.run(1);
    EXPECT_EQ(t.portsTried.size(), 2u);  // gave up on that port
}

TEST(TableFlow, ResendCommandsFollowTheTarget) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));
    t.sent.clear();

    t.host->setTaisyo(0);
    t.host->resendNames(t.now);
    t.run(100);
    // Seat 0 is the host's own, so the names go nowhere, yet the line is still logged.
    EXPECT_TRUE(t.sent.empty());
    EXPECT_TRUE(hasLine(*t.host, q("プレイヤー名のリストを再送信しました。")));

    t.host->setTaisyo(3);
    t.host->resendRules(t.now);
    t.run(100);
    // A single seat as target gets one copy, and the other seat gets none.
    EXPECT_EQ(t.sentTo(3).size(), 1u);
    EXPECT_TRUE(t.sentTo(2).empty());
    EXPECT_TRUE(hasLine(*t.host, q("ルール設定を再送信しました。")));

    // The last discards and the last card played can be sent again.
    EXPECT_FALSE(t.host->state().menus.discardsResend);
    // Broadcasting discards and a card played keeps them for a later resend and turns the resend
    // menus on.
    t.host->scheduler().spawn(t.host->broadcast(q("伏101112")));
    t.host->scheduler().spawn(t.host->broadcast(q("タ0012")));
    t.run(1000);
    EXPECT_TRUE(t.host->state().menus.discardsResend);
    EXPECT_TRUE(t.host->state().menus.playResend);
    t.sent.clear();
    t.host->setTaisyo(kEverybody);
    t.host->resendDiscards(t.now);
    t.host->resendPlay(t.now);
    t.run(200);
    // With kEverybody both texts go to each client, in the order resent.
    EXPECT_EQ(t.sentTo(2), (std::vector<QString>{q("伏101112"), q("タ0012")}));
    EXPECT_EQ(t.sentTo(3), (std::vector<QString>{q("伏101112"), q("タ0012")}));
    EXPECT_TRUE(hasLine(*t.host, q("伏せ札を再送信しました。")));
    EXPECT_TRUE(hasLine(*t.host, q("最後に出た札を再送信しました。")));
}

TEST(TableFlow, ReloadOnlyBetweenGames) {
    Wiring t(1);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    // Clearing listening shows which seats reload opens again: only those without a client.
    t.listening.clear();
    t.sent.clear();
    t.host->reload(t.now);
    t.run(999);
    // The names go out at once and the rules within about a second after them.
    EXPECT_EQ(t.sentTo(2).size(), 1u);
    EXPECT_TRUE(hasLine(*t.host, q("プレイヤー名のリストを全員に再送信しました。")));
    t.run(100);
    EXPECT_EQ(t.sentTo(2).size(), 2u);
    EXPECT_TRUE(hasLine(*t.host, q("ルール設定を全員に再送信しました")));
    EXPECT_EQ(t.listening, (std::map<int, int>{{1, 8000}, {3, 8002}, {4, 8003}}));

    t.host->startGame(t.now);
    t.sent.clear();
    t.host->reload(t.now);
    t.run(2000);
    // The game's own messages go out; no names or rules.
    for (const QString& text : t.sentTo(2)) EXPECT_TRUE(!text.startsWith(u'名') && !text.startsWith(u'ル')) << text.toStdString();
}

TEST(TableFlow, RulesAreClampedOnTheWayAndCheckedOnArrival) {
    Wiring t(1);
    t.host->state().game.g.intRule[rule::kNapoleonWinPoints] = 20000;
    t.host->state().game.g.intRule[rule::kLeadPoints] = -3;
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    const int16_t* r = t.client(0).state().game.g.intRule;
    // 20000 reaches the client as 8999 and -3 as 0.
    EXPECT_EQ(r[4], 8999);
    EXPECT_EQ(r[8], 0);

    // A value outside its option's range leaves the rule as it was.
    t.client(0).onArrival(0, toShiftJis(q("ル7001100110010751075105110110000")), t.now);
    t.run(10);
    // The out-of-range field leaves r[1] at 0, while the other fields still apply: r[4] goes from
    // 8999 to 100.
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[4], 100);

    // The rule window's "ルール設定": 100 ms, then one copy to each person.
    t.host->state().game.g.intRule[rule::kClubLegend] = 1;
    t.sent.clear();
    t.host->rulesSet(t.now);
    // Nothing is sent during the first 99 ms after rulesSet.
    t.run(99);
    EXPECT_TRUE(t.sent.empty());
    t.run(1);
    EXPECT_EQ(t.sentTo(2).size(), 1u);
    EXPECT_EQ(t.client(0).state().game.g.intRule[rule::kClubLegend], 1);
}

TEST(TableFlow, DebugDisplaysHideTheDeal) {
    Wiring t(1);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    QString deal = q("札");
    for (int c = 0; c < 53; ++c) deal += QString::number(c + 10);
    t.host->setSetTimes(1);
    t.host->scheduler().spawn(t.host->broadcast(deal));
    t.run(200);
    // A client's data display shows ××× in place of a deal, while the host's send display shows it
    // in full.
    EXPECT_EQ(t.client(0).debugText(DebugText::Data), q("×××"));
    EXPECT_EQ(t.host->debugText(DebugText::SendData), deal);
    EXPECT_EQ(t.host->debugText(DebugText::Jokyo), q("人待ち"));
    EXPECT_TRUE(t.host->state().menus.dealResend);

    t.client(0).sendToHost(q("ナ215"));
    t.run(10);
    EXPECT_EQ(t.client(0).debugText(DebugText::SendData), q("ナ215"));
    EXPECT_EQ(t.host->debugText(DebugText::Data), q("ナ215"));
    t.toHost.clear();
    t.client(0).resendToServer(t.now);
    t.settle();
    // resendToServer sends the client's last text to the host once more.
    EXPECT_EQ(t.toHost, std::vector<QString>{q("ナ215")});
}

TEST(TableFlow, FloodingClientIsCutOffAndTheTableGoesOn) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));
    // Each arrival is an open chat line of 262147 bytes, and five of them pass the reader's bound,
    // so the host cuts seat 2 off.
    const QByteArray chunk = toShiftJis(q("チ2")) + QByteArray(256 * 1024, 'z');
    for (int i = 0; i < 5; ++i) t.host->onArrival(2, chunk, t.now);
    t.settle();
    EXPECT_FALSE(t.host->state().bMancom[2]);
    EXPECT_FALSE(t.seatOf.count(&t.client(0)));
    t.run(300);
    // Seat 3 can still chat after seat 2 is cut off.
    t.client(1).chat(q("still here"), t.now);
    t.run(300);
    EXPECT_TRUE(hasLine(*t.host, q("Bo > still here")));
}

TEST(TableFlow, MonitorRows) {
    Wiring t;
    t.hostUp();
    const auto rows = monitorRows(t.host->state());
    // Rows are name and value pairs, with bools shown as True or False.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], std::make_pair(q("strJokyo"), q("人待ち")));
    EXPECT_EQ(rows[4].first, q("intBafuda(0)"));
    EXPECT_EQ(rows[9], std::make_pair(q("bMancom(0)"), q("True")));
    EXPECT_EQ(rows[10], std::make_pair(q("bMancom(1)"), q("False")));
    EXPECT_EQ(rows[14].first, q("bClickLock"));
    EXPECT_EQ(rows[15].first, q("intDaifudaSuit"));
}

TEST(Scheduler, PausesFollowThePaceAndSurviveAWrappingClock) {
    const Tick start = 0xFFFFFF00u;
    for (double pace : {1.0, 0.0}) {
        Scheduler s(start);
        s.setPace(pace);
        std::vector<int> order;
        // spawn runs a procedure up to its first pause; the pause ends after ms, scaled by the
        // pace.
        auto proc = [](Scheduler& s, std::vector<int>& order, int id, uint32_t ms) -> Task {
            order.push_back(id);
            co_await s.pause(ms);
            order.push_back(id + 10);
        };
        s.spawn(proc(s, order, 1, 300));
        s.spawn(proc(s, order, 2, 100));
        if (pace == 0.0) {
            // At pace 0 each pause ends at once, so each procedure runs to its end in spawn order.
            EXPECT_EQ(order, (std::vector<int>{1, 11, 2, 12}));
            EXPECT_TRUE(s.idle());
            continue;
        }
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
        s.advance(start + 99);
        EXPECT_EQ(order.size(), 2u);
        s.advance(start + 100);
        s.advance(start + 299);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 12}));
        // 0xFFFFFF00 + 300 wraps to 44, yet procedure 1 wakes only now, after procedure 2 woke at
        // start + 100.
        s.advance(start + 300);  // past zero
        EXPECT_EQ(order, (std::vector<int>{1, 2, 12, 11}));
        EXPECT_TRUE(s.idle());
    }
}

}  // namespace
}  // namespace tarvello::net

namespace tarvello::net {
namespace {

// Whatever a peer sends, in whatever pieces, the table goes on: random
// bytes mixed with pieces of real messages go to the host from one seat and
// to one client from the host's side, and afterwards the other players
// still chat as before.
TEST(TableFlow, AnyBytesFromAPeerLeaveTheTableWorking) {
    Wiring t(2);
    t.hostUp();
    t.join(t.client(0), q("Aki"));
    t.join(t.client(1), q("Bo"));
    const std::vector<QByteArray> pieces = {
        toShiftJis(q("名")), toShiftJis(q("チ2")), toShiftJis(q("ナ2")), toShiftJis(q("タ09")),
        toShiftJis(q("札1011")), toShiftJis(q("ル01")), toShiftJis(q("落")), toShiftJis(q("副62")),
        toShiftJis(q("伏1")), toShiftJis(q("㍾㍽")), QByteArray("\x83", 1), QByteArray("\x81\xff", 2)};
    // A fixed seed makes every run send the same bytes.
    std::mt19937 random(12);
    for (int round = 0; round < 3000; ++round) {
        QByteArray arrival;
        // Each arrival has 1 to 4 parts; about one part in three is 0 to 7 random bytes and the
        // rest are pieces of real messages.
        const int parts = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < parts; ++i) {
            if (random() % 3 == 0) {
                for (int n = static_cast<int>(random() % 8); n > 0; --n) arrival += static_cast<char>(random() % 256);
            } else {
                arrival += pieces[random() % pieces.size()];
            }
        }
        // Half the arrivals go to the host on seat 2's connection and half to client 1 from the
        // host.
        if (random() % 2) t.host->onArrival(2, arrival, t.now);
        else t.client(1).onArrival(0, arrival, t.now);
        t.now += random() % 20;
        // The clock moves 0 to 19 ms a round and both timers fire, so quiet times and pauses run
        // out while bytes keep coming.
        t.host->onTimer(t.now);
        t.client(1).onTimer(t.now);
        t.settle();
    }
    t.run(2000);
    // Seat 3 is still seated on both sides, and chat goes round.
    ASSERT_TRUE(t.host->state().bMancom[3]);
    EXPECT_EQ(t.host->state().names[0], q("Host"));
    t.client(1).chat(q("still here"), t.now);
    t.run(500);
    EXPECT_TRUE(hasLine(*t.host, q("Bo > still here")));
    // However names were built from the noise, none is stored longer than kMaxNameLength.
    for (const QString& name : t.host->state().names) EXPECT_LE(name.size(), kMaxNameLength);
}

}  // namespace
}  // namespace tarvello::net
