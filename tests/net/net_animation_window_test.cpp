// The network table's animations: the order of the moves, the turn marker's
// blink, the table they end on, clicks while they play, and a window closed
// in the middle of one.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/table_show.h"
#include "tests/net/free_ports.h"
#include "tests/net/net_fixture.h"
#include "tests/net/window_table.h"

namespace tarvello::net {
namespace {

using net_testing::card;
using net_testing::dealOrder;
using net_testing::dealtTable;

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Where the moving card came to rest each time it was hidden, told as the
// name of the picture it rests on ("off" for off the felt).
class MoveLog : public QObject {
public:
    MoveLog(QWidget* window, QWidget* moving) : window_(window), moving_(moving) { moving->installEventFilter(this); }
    std::vector<QString> ends;
    std::vector<int> pictures;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Hide) return false;
        const QPoint centre = globalRect(moving_).center();
        QString at = QStringLiteral("off");
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            const bool spot = name.startsWith(QStringLiteral("iTefuda")) || name.startsWith(QStringLiteral("iBafuda")) ||
                              name.startsWith(QStringLiteral("iSutefuda")) || name.startsWith(QStringLiteral("iSengenSuit"));
            // Hand slots overlap: the highest slot under the centre is the one on top.
            if (spot && globalRect(w).contains(centre)) at = name;
        }
        ends.push_back(at);
        pictures.push_back(static_cast<ui::PictureBox*>(moving_)->picture());
        return false;
    }

private:
    QWidget* window_;
    QWidget* moving_;
};

// Every turn of one marker between shown and hidden.
class MarkerLog : public QObject {
public:
    explicit MarkerLog(QWidget* marker) { marker->installEventFilter(this); }
    std::vector<bool> shown;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) shown.push_back(true);
        if (e->type() == QEvent::Hide) shown.push_back(false);
        return false;
    }
};

class NetAnimationTest : public NetWindowTable {
protected:
    // A window whose game is `n`, animating at `speed`.
    NetWindow* tableWindow(const TableGame& n, double speed) {
        NetWindow* w = window();
        w->session().state().game = n;
        w->setAnimationSpeed(speed);
        w->refresh();
        return w;
    }
    bool animationEnds(NetWindow* w) { return runUntil([w] { return !w->animating(); }, 20000); }

    // What the table shows: every card picture, marker, label and the moving card.
    static std::vector<std::string> table(NetWindow& w) {
        std::vector<std::string> out;
        const auto add = [&out](const QString& name, const QString& value) {
            out.push_back((name + "=" + value).toStdString());
        };
        for (ui::PictureBox* p : w.findChildren<ui::PictureBox*>())
            add(p->objectName(), QString::number(p->picture()) + (p->isVisible() ? "" : " hidden"));
        for (int seat = 0; seat < 5; ++seat)
            add(QStringLiteral("iJunban%1").arg(seat), w.findChild<QWidget*>(QStringLiteral("iJunban%1").arg(seat))->isVisible() ? "on" : "off");
        for (ui::TextPlate* t : w.findChildren<ui::TextPlate*>()) add(t->objectName(), t->text());
        return out;
    }
};

TEST_F(NetAnimationTest, TheDealGoesCardByCardAndEndsOnTheTableShownAtOnce) {
    const TableGame n = dealtTable(2, dealOrder({{2, "SA HK Jo C3 D4 H5 S6 C7 D8 H9"}}));
    NetWindow* animated = tableWindow(n, 0.2);
    MoveLog moves(animated, animated->findChild<QWidget*>(QStringLiteral("iMove")));
    animated->showStep(tableShow(n, TableShow::Kind::Deal, kNoSeat));
    EXPECT_TRUE(animated->animating());
    ASSERT_TRUE(animationEnds(animated));

    // Fifty backs round the table from seat 0, the local seat's into its
    // hand slots in deal order, then two to the kitty's outer spots.
    ASSERT_EQ(moves.ends.size(), 52u);
    for (int i = 0; i < 50; ++i) {
        const int seat = i % 5;
        const QString want = seat == 2 ? QStringLiteral("iTefuda%1").arg(i / 5) : QStringLiteral("iSengenSuit%1").arg(seat);
        EXPECT_EQ(moves.ends[i], want) << "card " << i;
        EXPECT_EQ(moves.pictures[i], kCardBack) << "card " << i;
    }
    EXPECT_EQ(moves.ends[50], QStringLiteral("iSutefuda0"));
    EXPECT_EQ(moves.ends[51], QStringLiteral("iSutefuda2"));

    NetWindow* instant = tableWindow(n, 0);
    instant->showStep(tableShow(n, TableShow::Kind::Deal, kNoSeat));
    EXPECT_FALSE(instant->animating());
    EXPECT_EQ(table(*animated), table(*instant));
    EXPECT_EQ(animated->findChild<ui::PictureBox*>(QStringLiteral("iTefuda12"))->picture(), kJoker)
        << "the hand shown sorted, highest card last";
}

TEST_F(NetAnimationTest, TheNapoleonsMarkerBlinksFourTimesAndStays) {
    TableGame n = dealtTable(0, dealOrder({}));
    net_testing::bidOnly(n, 3, bidValue(13, kHeart));
    NetWindow* w = tableWindow(n, 0.2);
    std::vector<std::unique_ptr<MarkerLog>> logs;
    for (int seat = 0; seat < 5; ++seat)
        logs.push_back(std::make_unique<MarkerLog>(w->findChild<QWidget*>(QStringLiteral("iJunban%1").arg(seat))));
    std::vector<bool> seen{w->findChild<QWidget*>(QStringLiteral("iJunban3"))->isVisible()};
    w->showStep(tableShow(n, TableShow::Kind::Napoleon, 3));
    ASSERT_TRUE(animationEnds(w));

    // On, off, four times, and on again; from a dark marker the first turn
    // is to on.
    seen.insert(seen.end(), logs[3]->shown.begin(), logs[3]->shown.end());
    if (!seen.front()) seen.erase(seen.begin());
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false, true, false, true}));
    for (int seat : {0, 1, 2, 4})
        for (bool on : logs[seat]->shown) EXPECT_FALSE(on) << "seat " << seat << " stays dark";
}

TEST_F(NetAnimationTest, TheFirstTrickGoesToItsWinnerWithTheDiscardedFaceCards) {
    // Seat 1 is the Napoleon (13 spades) and discards DK face up, C2 and C4
    // face down; seat 0 (this machine) takes the first trick with HA.
    TableGame n = dealtTable(0, dealOrder({{0, "HA"}, {1, "H3 C2 C4 C5 C6 S2 S3 S4 S5 S6"}, {2, "H5"}, {3, "HK"}, {4, "H7"}},
                                          "DK D2 D3"));
    net_testing::toFirstTrick(n, 1, bidValue(13, kSpade), "SA", "DK C2 C4");
    net_testing::play(n, "H3 H5 HK H7");
    NetWindow* w = tableWindow(n, 0.2);
    MoveLog moves(w, w->findChild<QWidget*>(QStringLiteral("iMove")));
    const int slot = [&] {
        for (int i = 0; i < 13; ++i)
            if (n.g.view.hand[i] == card("HA")) return i;
        return -1;
    }();
    const CardBefore before = cardBefore(n, 0, card("HA"));
    EXPECT_EQ(before.slot, slot);
    ASSERT_TRUE(recordCard(n, 0, 0, card("HA")));
    const PlayResult r = arrayBafudaHyoji(n, 0, 0, card("HA"));
    ASSERT_TRUE(r.trick);
    ASSERT_EQ(r.trick->winner, 0);
    w->session().state().game = n;
    w->showStep(cardShow(n, 0, card("HA"), before, r, 0));
    ASSERT_TRUE(animationEnds(w));

    // The card from the hand to the table; the discards, then the table
    // from seat 0 on: face cards to the winner's seat, the rest off the felt.
    const std::vector<QString> want{"iBafuda0",     "iSengenSuit0", "off", "off", "iSengenSuit0",
                                    "off",          "off",          "iSengenSuit0", "off"};
    EXPECT_EQ(moves.ends, want);
    EXPECT_EQ(moves.pictures[1], card("DK"));
    EXPECT_EQ(moves.pictures[2], kCardBack) << "a discard that is no face card goes face down";
    EXPECT_EQ(w->findChild<ui::TextPlate*>(QStringLiteral("lYakufuda0"))->text(), QStringLiteral("3"));

    NetWindow* instant = tableWindow(n, 0);
    EXPECT_EQ(table(*w), table(*instant));
}

// Each step of the adjutant card and the discards: where the moving cards
// come to rest, and the table it ends on, the same as shown at once.
TEST_F(NetAnimationTest, TheKittyAndTheDiscardsGoWhereTheyBelong) {
    const auto order = dealOrder({{2, "SA SK SQ SJ S10 HA HK HQ HJ H10"}}, "D2 DQ C3");
    const auto named = [](TableGame& n) { EXPECT_TRUE(FukukanKettei(n, kMighty)); };
    const auto pick = [](TableGame& n, const char* c) {
        for (int slot = 0; slot < 13; ++slot)
            if (n.g.view.hand[slot] == card(c)) return pickShow(n, handClick(n, slot)).value_or(TableShow{});
        ADD_FAILURE() << c << " not in the hand";
        return TableShow{};
    };
    struct Case {
        const char* name;
        int local;
        std::function<void(TableGame&)> before;      // the table the window shows
        std::function<TableShow(TableGame&)> step;   // the step it animates
        std::vector<QString> ends;
        std::vector<int> pictures;
    };
    const auto nothing = [](TableGame&) {};
    const Case cases[] = {
        {"the kitty goes to another seat's Napoleon", 0, nothing,
         [&](TableGame& n) { named(n); return tableShow(n, TableShow::Kind::Adjutant, 2); },
         {"iSengenSuit2", "iSengenSuit2", "iSengenSuit2"}, {kCardBack, kCardBack, kCardBack}},
        {"the local Napoleon takes the kitty into his hand", 2, nothing,
         [&](TableGame& n) { named(n); return tableShow(n, TableShow::Kind::Adjutant, 2); },
         {"iTefuda0", "iTefuda1", "iTefuda2"}, {card("D2"), card("DQ"), card("C3")}},
        {"another seat's discards, the face card face up", 0, named,
         [](TableGame& n) {
             arrayFusefudaHyoji(n, {card("D2"), card("DQ"), card("C3")});
             return tableShow(n, TableShow::Kind::Discards, 2);
         },
         {"iSutefuda0", "iSutefuda1", "iSutefuda2"}, {kCardBack, card("DQ"), kCardBack}},
        {"the local Napoleon's pick goes to the table", 2, named, [&](TableGame& n) { return pick(n, "DQ"); },
         {"iBafuda1"}, {card("DQ")}},
        {"his third pick joins the others, and the three go down", 2,
         [&](TableGame& n) {
             named(n);
             pick(n, "DQ");
             pick(n, "D2");
         },
         [&](TableGame& n) { return pick(n, "C3"); }, {"iBafuda3", "iSutefuda0", "iSutefuda1", "iSutefuda2"},
         {card("C3"), card("DQ"), card("D2"), card("C3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGame n = dealtTable(c.local, order);
        net_testing::bidOnly(n, 2, bidValue(13, kSpade));
        c.before(n);
        NetWindow* w = tableWindow(n, 0.2);
        MoveLog moves(w, w->findChild<QWidget*>(QStringLiteral("iMove")));
        const TableShow show = c.step(n);
        w->session().state().game = n;
        w->showStep(show);
        ASSERT_TRUE(animationEnds(w));
        EXPECT_EQ(moves.ends, c.ends);
        EXPECT_EQ(moves.pictures, c.pictures);
        NetWindow* instant = tableWindow(n, 0);
        EXPECT_EQ(table(*w), table(*instant));
    }
}

int cardsHeld(const TableGame& n, int seat) {
    int held = 0;
    for (int16_t c : n.g.intSortTefuda[seat]) held += c >= 0 && c <= kJoker;
    return held;
}

TEST_F(NetAnimationTest, ClicksWhileTheTableAnimatesPlayNoSecondCard) {
    const int base = freeBasePort();
    ASSERT_GT(base, 0);
    // The host alone with four computers, which play at once: the game is
    // always back at the host's turn when its card is still moving.
    NetWindow* w = window();
    hostTable(*w, base);
    ASSERT_EQ(w->session().state().role, Role::Host);
    w->findChild<QAction*>(QStringLiteral("mStart"))->trigger();
    const TableGame& n = w->session().state().game;
    const auto hostToPlay = [&] { return n.strJokyo == NetStatus::Turn && n.g.intJunban == 0 && !n.bClickLock; };
    ASSERT_TRUE(runUntil(hostToPlay, 20000, [&] {
        if (!hostToPlay()) playByClicks(*w);
    }))
        << "status " << int(n.strJokyo) << " turn " << n.g.intJunban;

    w->setAnimationSpeed(1);
    const int held = cardsHeld(n, 0);
    const int trick = n.g.intTurn;
    // A player clicking along the whole hand, and the keys, in one go.
    for (int slot = 12; slot >= 0; --slot) w->findChild<ui::PictureBox*>(QStringLiteral("iTefuda%1").arg(slot))->clicked();
    if (n.strJokyo == NetStatus::PickingSuit) GTEST_SKIP() << "the Joker led: its suit is asked first";
    EXPECT_TRUE(w->animating());
    EXPECT_TRUE(hostToPlay()) << "the computers have played round to the host again";
    EXPECT_EQ(cardsHeld(n, 0), held - 1);
    EXPECT_EQ(n.g.intTurn, trick + 1);
    ASSERT_TRUE(animationEnds(w));
    EXPECT_EQ(cardsHeld(n, 0), held - 1) << "nothing played while the table caught up";
}

TEST_F(NetAnimationTest, AWindowClosedInTheMiddleOfTheDealGoesQuietly) {
    const TableGame n = dealtTable(1, dealOrder({}));
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "closed");
        QPointer<NetWindow> w = tableWindow(n, 1);
        w->showStep(tableShow(n, TableShow::Kind::Deal, kNoSeat));
        runUntil([] { return false; }, 100);
        ASSERT_TRUE(w && w->animating());
        if (deleted) delete w.data();
        else w->close();
        EXPECT_TRUE(runUntil([&] { return w.isNull(); }, 2000));
        runUntil([] { return false; }, 150);
    }
}

}  // namespace
}  // namespace tarvello::net
