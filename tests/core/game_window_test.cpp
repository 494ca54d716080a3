// The game window played the way a person plays it: clicks on the hand
// pictures and buttons, the timers' ticks delivered one by one, message
// boxes answered by a stub.
#include "ui/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_engine.h"
#include "core/sound.h"
#include "cpu/hint.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "tests/support/dealt_hands.h"
#include "tests/ui/recorded_boxes.h"
#include "ui/table_controls.h"
#include "ui/twips.h"
#include "settings/play_level.h"
#include "settings/program_settings.h"

namespace tarvello {
namespace {

// A sound sink that only records each call, in order, for the tests to inspect.
class RecordingSound : public SoundSink {
public:
    void Sound(int code, int count) override { calls.push_back({code, count}); }
    std::vector<std::pair<int, int>> calls;
};

// What a click must leave alone when it is refused.
struct Snapshot {
    // Copies the whole state. The comparison looks only at the fields listed in operator==.
    explicit Snapshot(const GameState& s) : s(s) {}
    bool operator==(const Snapshot& o) const {
        const GameState& a = s;
        const GameState& b = o.s;
        // The fixed arrays are compared byte by byte; the phase, the turn, the lead suit, the
        // centre message and the cards at the table places are compared by value.
        return std::memcmp(a.intTefuda, b.intTefuda, sizeof a.intTefuda) == 0 &&
               std::memcmp(a.intSortTefuda, b.intSortTefuda, sizeof a.intSortTefuda) == 0 &&
               std::memcmp(a.intBafuda, b.intBafuda, sizeof a.intBafuda) == 0 &&
               std::memcmp(a.intFu, b.intFu, sizeof a.intFu) == 0 &&
               std::memcmp(a.view.hand, b.view.hand, sizeof a.view.hand) == 0 &&
               a.intBafudaMaisu == b.intBafudaMaisu && a.intPhase == b.intPhase && a.intJunban == b.intJunban &&
               a.intTurn == b.intTurn && a.intDaifudaSuit == b.intDaifudaSuit &&
               a.view.centreMessage == b.view.centreMessage && tables(a) == tables(b);
    }
    // Collects the card shown at each of the five table places.
    static std::array<int, 5> tables(const GameState& g) {
        std::array<int, 5> t{};
        for (int i = 0; i < 5; ++i) t[i] = g.view.seat[i].table;
        return t;
    }
    GameState s;
};

// Counts the filled slots in the seat's unsorted hand.
int cardsInHand(const GameState& s, int seat) {
    int n = 0;
    for (int16_t c : s.intTefuda[seat]) n += c != kEmpty;
    return n;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message box stub is installed and set to answer No before the App exists. The state
        // fields set here all come before open(), so the window opens with them.
        boxes.answer = false;
        ui::setMessageBoxes(&boxes);
        app = std::make_unique<ui::App>(s, sound);
        s.strTimeText = "12:34:56";
        s.strConfig[0] = "テスト太郎";
        s.intInterval = 250;
        s.intRule[rule::kJokerRequest] = 0;
        s.intRule[rule::kSeriesLength] = 5;
    }

    void TearDown() override {
        // The window is destroyed first, then any record, menu or rule window the app opened, and
        // only then is the stub removed.
        window.reset();
        for (auto id : {ui::WindowId::RecordWindow, ui::WindowId::Menu, ui::WindowId::Rule})
            if (QWidget* w = app->find(id)) delete w;
        ui::setMessageBoxes(nullptr);
    }

    // Opens the table with the human at `seat` (5: nobody).
    void open(int seat) {
        // Seat 5 means no human and is stored as 0; any other seat is stored as seat plus one.
        s.intRule[rule::kSeat] = static_cast<int16_t>(seat == 5 ? 0 : seat + 1);
        window = std::make_unique<GameWindow>(*app, std::nullopt);
        window->setQuitAction([this] { ++quitCalls; });
        window->show();
    }

    // 50 dealt marks are five hands of ten. Any other total means the engine has not dealt, and
    // the tests that need a game skip.
    bool engineDeals() const {
        int dealt = 0;
        for (int16_t d : s.intHaifu) dealt += d;
        return dealt == 50;
    }

    // Finds a widget by its object name. A missing widget records a failure and gives back null.
    template <class T = QWidget> T* control(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The six buttons under the hand: the four suits (the adjutant shortcuts
    // when naming one), パス or ＯＫ, ノートランプ; and the arrows ▼ ▲.
    static constexpr int kPassOrOk = 4;
    static constexpr int kMightyShortcut = 0;
    static constexpr int kDown = 0, kUp = 1;

    // The six bid buttons are named cSengen0 to cSengen5, and the two arrows cUp0 and cUp1.
    QPushButton* bidButton(int i) const { return control<QPushButton>(QStringLiteral("cSengen%1").arg(i).toLatin1()); }
    QPushButton* arrow(int i) const { return control<QPushButton>(QStringLiteral("cUp%1").arg(i).toLatin1()); }

    // The ASSERT stops the helper before a hidden button could be clicked.
    void press(QPushButton* b) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is hidden";
        b->click();
    }

    // A click on the strip of hand picture i that shows (the next card lies
    // over the rest of it), delivered to whatever widget is there.
    void clickHand(int i) {
        QWidget* table = control("table");
        QWidget* pic = control(QStringLiteral("iTefuda%1").arg(i).toLatin1());
        // The point lies an eighth of the picture's width in from its left edge and at half its
        // height, inside the strip that stays uncovered.
        const QPoint at = pic->geometry().topLeft() + QPoint(pic->width() / 8, pic->height() / 2);
        QWidget* target = table->childAt(at);
        // childAt must find the picture itself; any other widget there means something lies over
        // the strip.
        ASSERT_EQ(target, pic) << "hand picture " << i << " is covered where it should show";
        const QPointF local = target->mapFrom(table, at);
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The press and release are sent synchronously, so the click is handled before clickHand
        // returns.
        QCoreApplication::sendEvent(target, &down);
        QCoreApplication::sendEvent(target, &up);
    }

    // The lock a refused click leaves is let go by the indicator timer.
    void releaseLock() {
        // At most 500 indicator ticks are given while the lock is held.
        for (int i = 0; i < 500 && s.bTefudaLock; ++i) window->tickTimer2();
    }

    bool recordOpened() const { return app->find(ui::WindowId::RecordWindow) != nullptr; }

    void expectTimersFollowTheGame() {
        // Timer 1 must be active exactly when the state enables it, and at the state's period.
        // Timer 2 must always run, at 100 ms.
        EXPECT_EQ(window->timer1()->isActive(), s.timer1Enabled) << "phase " << s.intPhase;
        if (s.timer1Enabled) {
            EXPECT_EQ(window->timer1()->interval(), s.timer1Period) << "phase " << s.intPhase;
        }
        EXPECT_TRUE(window->timer2()->isActive());
        EXPECT_EQ(window->timer2()->interval(), 100);
    }

    // What the person at the table does, and what the test saw.
    struct Player {
        // The first four fields are the player's choices; the counters and the Joker flag after
        // them are filled in while playing.
        bool bid = false;       // bid spades whenever asked (else pass)
        int jokerSuit = -1;     // lead the Joker when holding it, naming this suit
        bool tryIllegal = false;
        std::function<void()> chooseAdjutant;  // at Phase::HumanNamesAdjutant
        int bidTurns = 0;
        int discards = 0;
        int illegalTried = 0;
        bool jokerLed = false;
        int cardsPlayed = 0;
    };

    void humanBids(Player& p) {
        ++p.bidTurns;
        // More than seven bid turns for the human means nobody took the contract.
        ASSERT_LT(p.bidTurns, 8) << "nobody takes the contract";
        if (p.bid && bidButton(kSpade)->isVisible()) press(bidButton(kSpade));
        else press(bidButton(kPassOrOk));
    }

    // Refused clicks first (when asked for), then the pictures from the left
    // until one is taken.
    void humanPlays(Player& p) {
        const int seat = s.intPlayerSeat;
        // An illegal card is only tried when a card is already on the table, so that there is a
        // lead suit to break.
        if (p.tryIllegal && s.intBafudaMaisu > 0) tryIllegalClick(p);
        if (p.jokerSuit >= 0 && s.intBafudaMaisu == 0) {
            for (int i = 0; i < 13; ++i) {
                if (s.intSortTefuda[seat][i] != kJoker) continue;
                releaseLock();
                clickHand(i);
                // The Joker click must leave the table empty and ask for the Joker's suit before
                // anything is played.
                ASSERT_EQ(s.intPhase, Phase::HumanNamesJokerSuit) << "a Joker lead asks for its suit";
                ASSERT_EQ(s.intBafudaMaisu, 0);
                for (int suit : {kClub, kDiamond, kHeart, kSpade}) EXPECT_TRUE(bidButton(suit)->isVisible());
                press(bidButton(p.jokerSuit));
                EXPECT_EQ(s.intDaifudaSuit, p.jokerSuit);
                EXPECT_EQ(s.view.seat[seat].table, kJoker);
                // Once the suit is named, all six buttons are hidden again.
                for (int b = 0; b < 6; ++b) EXPECT_FALSE(bidButton(b)->isVisible());
                p.jokerLed = true;
                ++p.cardsPlayed;
                return;
            }
        }
        // Clicks from the left until the hand shrinks. Each refused click leaves a lock, which
        // releaseLock clears before the next try.
        const int before = cardsInHand(s, seat);
        for (int i = 0; i < 13; ++i) {
            if (s.intSortTefuda[seat][i] == kEmpty) continue;
            releaseLock();
            clickHand(i);
            if (cardsInHand(s, seat) < before) {
                ++p.cardsPlayed;
                return;
            }
        }
        FAIL() << "no card of the hand was accepted in trick " << s.intTurn;
    }

    void tryIllegalClick(Player& p) {
        const int seat = s.intPlayerSeat;
        const int lead = s.intDaifudaSuit;
        bool holdsLead = false;
        for (int16_t c : s.intTefuda[seat]) holdsLead |= isSuited(c) && suitOf(c) == lead;
        // No attempt is made when the led card matches jokerRequestCard for the current rule, nor
        // when the human holds no card of the lead suit.
        const bool jokerAsked = s.intBafuda[s.intDaifudaPlayer] == jokerRequestCard(s.intRule[rule::kJokerRequest]);
        if (!holdsLead || jokerAsked) return;
        for (int i = 0; i < 13; ++i) {
            const int16_t c = s.intSortTefuda[seat][i];
            // Takes the first suited card of another suit; the first such card is the only one
            // clicked.
            if (!isSuited(c) || suitOf(c) == lead) continue;
            releaseLock();
            const Snapshot before(s);
            clickHand(i);
            EXPECT_TRUE(Snapshot(s) == before) << testing::cardName(c) << " on a lead of suit " << lead;
            ++p.illegalTried;
            return;
        }
    }

    void humanDiscards(Player& p) {
        const int seat = s.intPlayerSeat;
        const int before = s.intSuteCount;
        for (int i = 0; i < 13; ++i) {
            if (s.intSortTefuda[seat][i] == kEmpty) continue;
            const int16_t c = s.intSortTefuda[seat][i];
            clickHand(i);
            // Each discard is recorded at index intSuteCount as it stood before the click.
            ASSERT_EQ(s.intFu[kFuDiscards][before], c);
            ++p.discards;
            return;
        }
    }

    // Plays until the record window opens, calling `seen` after every step.
    void playToEnd(Player& p, const std::function<void()>& seen = {}) {
        // Each step gives one indicator tick, then exactly one action: a human bid, the adjutant
        // choice, a discard, a human card, or otherwise one game tick. The guard caps the loop at
        // 20000 steps.
        for (int guard = 0; guard < 20000 && !recordOpened(); ++guard) {
            window->tickTimer2();
            const bool humansTurn = s.intPlayerSeat < 5 && s.intJunban == s.intPlayerSeat;
            if (s.intPhase == Phase::Bidding && humansTurn && bidButton(kPassOrOk)->isVisible()) {
                humanBids(p);
            } else if (s.intPhase == Phase::HumanNamesAdjutant) {
                ASSERT_TRUE(p.chooseAdjutant) << "the human is Napoleon here";
                p.chooseAdjutant();
                ASSERT_EQ(s.intPhase, Phase::HumanKittyToShow);
            } else if (s.intPhase == Phase::HumanDiscards) {
                humanDiscards(p);
            } else if (s.intPhase == Phase::HumanPlays && humansTurn) {
                humanPlays(p);
            } else {
                // When the human has nothing to do, timer 1 must be running, otherwise the game
                // could never move on.
                ASSERT_TRUE(window->timer1()->isActive()) << "the game stalls in phase " << s.intPhase;
                window->tickTimer1();
            }
            // An ASSERT inside a helper only returns from that helper, so the loop checks for a
            // fatal failure itself and stops.
            if (::testing::Test::HasFatalFailure()) return;
            expectTimersFollowTheGame();
            if (seen) seen();
        }
        ASSERT_TRUE(recordOpened()) << "the game did not end";
    }

    void expectFinished() {
        // Ten tricks are played. The counts in view.maisu[5] and view.maisu[6] must add up to 20.
        EXPECT_EQ(s.intTurn, 10);
        EXPECT_TRUE(s.view.centreMessage == "ナポレオン軍の勝利" || s.view.centreMessage == "連合軍の勝利")
            << s.view.centreMessage;
        EXPECT_EQ(s.view.maisu[5] + s.view.maisu[6], 20);
        EXPECT_FALSE(window->timer1()->isActive());
        QWidget* record = app->find(ui::WindowId::RecordWindow);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->windowTitle(), QStringLiteral("ナポレオン譜"));
    }

    GameState s;
    RecordingSound sound;
    testing::RecordedBoxes boxes;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<GameWindow> window;
    int quitCalls = 0;
};

// Skips the test when engineDeals finds no deal.
#define SKIP_UNLESS_ENGINE_DEALS() \
    if (!engineDeals()) GTEST_SKIP() << "the game engine does not deal yet"

TEST_F(GameWindowTest, TheTableScalesWithTheWindowKeepingItsProportions) {
    open(0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarvello"));
    EXPECT_GE(window->width(), 900);
    EXPECT_LT(window->minimumSize().width(), window->maximumSize().width()) << "the player may resize it";
    QWidget* frame = control("tableFrame");
    QWidget* table = control("table");
    const QSize sizes[] = {{1400, 1000}, {700, 1100}, {1800, 600}, {500, 420}};
    for (QSize size : sizes) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QCoreApplication::processEvents();
        const QRect t = table->geometry();
        // The table keeps the 5400:4860 ratio to within 0.01, fills the frame in one direction to
        // within a pixel, and is centred horizontally.
        EXPECT_NEAR(double(t.width()) / t.height(), 5400.0 / 4860.0, 0.01);
        EXPECT_TRUE(frame->rect().contains(t));
        EXPECT_TRUE(std::abs(t.width() - frame->width()) <= 1 || std::abs(t.height() - frame->height()) <= 1)
            << "the table fills the window one way";
        EXPECT_NEAR(t.center().x(), frame->rect().center().x(), 1);
        // Everything on it scales alike: a hand card, a balloon's room.
        EXPECT_NEAR(control("iTefuda0")->width(), t.width() * 660.0 / 5400, 1.5);
        EXPECT_NEAR(control("lComment2")->y(), t.height() * 360.0 / 4860, 1.5);
    }
}

// Nothing lies over the cards on the table: the kitty and the discards sit
// above the seats, the centre message on its own strip below the table's
// cards, and the Napoleon's adjutant preview (shown at his place) is clear
// of the kitty.
TEST_F(GameWindowTest, NothingCoversTheCardsOnTheTable) {
    open(0);
    std::vector<QRect> played;
    for (int seat = 0; seat < 5; ++seat)
        played.push_back(control(QStringLiteral("iBafuda%1").arg(seat).toLatin1())->geometry());
    // The centre message and the three discard places must not overlap any seat's played-card
    // place.
    std::vector<std::pair<const char*, QRect>> others = {{"lLComment", control("lLComment")->geometry()}};
    for (int k = 0; k < 3; ++k) {
        const QByteArray name = QStringLiteral("iSutefuda%1").arg(k).toLatin1();
        others.push_back({k == 0 ? "iSutefuda0" : k == 1 ? "iSutefuda1" : "iSutefuda2", control(name)->geometry()});
    }
    for (const auto& [name, r] : others)
        for (size_t seat = 0; seat < played.size(); ++seat)
            EXPECT_FALSE(r.intersects(played[seat])) << name << " over seat " << seat << "'s place";
    // Nor may any discard place overlap any seat's picture.
    for (int k = 0; k < 3; ++k)
        for (int seat = 0; seat < 5; ++seat)
            EXPECT_FALSE(control(QStringLiteral("iSutefuda%1").arg(k).toLatin1())
                             ->geometry()
                             .intersects(control(QStringLiteral("iChara%1").arg(seat).toLatin1())->geometry()));
    const QRect message = control("lLComment")->geometry();
    EXPECT_FALSE(message.intersects(control("iTefuda0")->geometry())) << "nor over the hand";
    EXPECT_FALSE(message.intersects(control("cSengen0")->geometry())) << "nor over the buttons";
}

// The size the player gives the window is kept in the program's own
// settings file, never in config.dat, and the next game opens at it.
TEST_F(GameWindowTest, TheWindowSizeIsRememberedForTheNextGame) {
    QTemporaryDir dir;
    // Settings go to a temporary file; the path is reset at the end so later tests use the
    // default.
    setProgramSettingsPath(dir.filePath("tarvello.ini"));
    open(0);
    const QSize first = window->size();
    window->close();
    // Closing at an unchanged size writes nothing.
    EXPECT_FALSE(programSettings()->contains("GameWindow/size")) << "an unchanged size is not written";
    open(0);
    window->resize(1234, 1011);
    QCoreApplication::processEvents();
    window->close();
    EXPECT_EQ(programSettings()->value("GameWindow/size").toSize(), QSize(1234, 1011));
    open(0);
    EXPECT_EQ(window->size(), QSize(1234, 1011));
    EXPECT_NE(window->size(), first);
    setProgramSettingsPath(QString());
}

// A close from the window manager is the game's "終了": it asks, and only
// Yes ends the program.
TEST_F(GameWindowTest, ClosingFromTheWindowManagerIsQuitAsked) {
    open(0);
    for (bool yes : {false, true}) {
        boxes.asked.clear();
        boxes.answer = yes;
        // The close event goes to the window handle, the way the window manager sends it.
        QCloseEvent close;
        QApplication::sendEvent(window->windowHandle(), &close);
        EXPECT_EQ(boxes.asked, QStringList{QStringLiteral("本当に終了しますか？")});
        EXPECT_EQ(quitCalls, yes ? 1 : 0);
        // Even on Yes the window stays visible with timer 2 running; only the quit action is
        // called.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->timer2()->isActive());
    }
}

// Every caption the bid buttons carry (bids, the adjutant choice, the
// Joker's suit) fits its button.
TEST_F(GameWindowTest, ButtonCaptionsFit) {
    open(0);
    const char* captions[] = {"クラブ", "ダイヤ", "ハート", "スペード", "パス", "ノートランプ",
                              "マイティ", "Jo", "正Ｊ", "裏Ｊ", "ＯＫ"};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = bidButton(i);
        for (const char* caption : captions) {
            const int need = b->fontMetrics().horizontalAdvance(QString::fromUtf8(caption));
            // Every caption must fit any of the six buttons with 8 pixels to spare.
            EXPECT_LE(need, b->width() - 8) << caption;
        }
    }
    for (int i = 0; i < 2; ++i) EXPECT_LE(arrow(i)->fontMetrics().horizontalAdvance(arrow(i)->text()), arrow(i)->width() - 8);
}

TEST_F(GameWindowTest, ReplayModeDoesNotOpenTheTable) {
    s.intPhase = Phase::Replay;
    // In Replay, makeGameWindow gives back null and leaves the phase alone.
    EXPECT_EQ(makeGameWindow(*app), nullptr);
    EXPECT_EQ(s.intPhase, Phase::Replay);
}

TEST_F(GameWindowTest, PlaysAWholeGameAsAnAlliedSeat) {
    // prepareDeal sets a fixed deal before opening, so the bidding and the roles below are known.
    prepareDeal(s, kStrongSeat1);
    s.intRule[rule::kNoTrumpBid] = 1;  // no no-trump: seat 1 bids spades and names the club J
    open(0);
    SKIP_UNLESS_ENGINE_DEALS();
    EXPECT_EQ(s.view.seat[0].name, "テスト太郎");
    EXPECT_EQ(s.view.seriesCounter, "1/5");
    EXPECT_TRUE(window->timer1()->isActive());
    EXPECT_EQ(window->timer1()->interval(), 250);

    Player p;
    p.tryIllegal = true;
    bool revealed = false;
    // revealed records whether the centre message ever announced the adjutant's reveal.
    playToEnd(p, [&] { revealed |= s.view.centreMessage == "副官発覚！"; });
    expectFinished();
    EXPECT_EQ(s.intNapoleon, 1);
    // The remainder of seat 0's role code divided by 3 must equal kAllied.
    EXPECT_EQ(s.intYakusyoku[0] % 3, kAllied) << "seat 0 plays on the allied side";
    EXPECT_EQ(p.cardsPlayed, 10);
    EXPECT_GT(p.illegalTried, 0) << "the deal gave no chance to try a refused card";
    EXPECT_TRUE(revealed);
    // The game's sounds reach the application's player.
    auto played = [&](int code) {
        for (auto [c, n] : sound.calls)
            if (c == code) return true;
        return false;
    };
    EXPECT_TRUE(played(sound::kCard));
    EXPECT_TRUE(played(sound::kMusicStop));

    // The stand-in record window takes the table with it when it goes.
    auto* back = app->find(ui::WindowId::RecordWindow)->findChild<QPushButton*>(QStringLiteral("back"));
    // When the record window has a back button, clicking it must also hide the table. The deferred
    // deletes are flushed so the close has taken effect before the check.
    if (back) {
        back->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(GameWindowTest, PlaysAWholeGameAsNapoleon) {
    prepareDeal(s, kStrongSeat0);
    open(0);
    SKIP_UNLESS_ENGINE_DEALS();
    Player p;
    p.bid = true;
    p.jokerSuit = kHeart;
    // Runs at HumanNamesAdjutant: checks the controls, proposes with the shortcut and the arrows,
    // then confirms with ＯＫ.
    p.chooseAdjutant = [&] {
        EXPECT_FALSE(window->timer1()->isActive());
        EXPECT_TRUE(arrow(0)->isVisible());
        EXPECT_TRUE(arrow(1)->isVisible());
        EXPECT_FALSE(bidButton(kPassOrOk)->isVisible()) << "ＯＫ waits for a proposal";
        // Shortcut 0 proposes the spade A.
        press(bidButton(kMightyShortcut));
        EXPECT_EQ(s.intFukukanKouho, testing::card("SA"));
        EXPECT_EQ(s.view.seat[0].table, testing::card("SA")) << "the proposal is shown at the human's place";
        // Around the pack with the arrows: ▲ wraps the Joker to the club 2,
        // ▼ wraps back.
        const struct {
            int arrow;
            const char* card;
        } steps[] = {{kUp, "Jo"}, {kUp, "C2"}, {kDown, "Jo"}, {kDown, "SA"}, {kDown, "SK"}};
        for (auto step : steps) {
            press(arrow(step.arrow));
            EXPECT_EQ(s.intFukukanKouho, testing::card(step.card)) << step.card;
            EXPECT_EQ(s.view.seat[0].table, testing::card(step.card)) << step.card;
        }
        press(bidButton(kPassOrOk));
        EXPECT_EQ(s.intFukukanCard, testing::card("SK"));
        EXPECT_EQ(s.view.adjutant, "スペードのK");
        EXPECT_EQ(s.view.centreMessage, "副官はスペードのK");
        for (int suit : {kClub, kDiamond, kHeart, kSpade}) EXPECT_FALSE(bidButton(suit)->isVisible());
    };
    bool kittyShown = false;
    playToEnd(p, [&] { kittyShown |= s.intPhase == Phase::HumanKittyShown && s.view.kittyVisible; });
    expectFinished();
    EXPECT_EQ(s.intNapoleon, 0);
    EXPECT_TRUE(kittyShown);
    EXPECT_EQ(p.discards, 3);
    EXPECT_TRUE(p.jokerLed);
    EXPECT_EQ(p.cardsPlayed, 10);
    // He named his own spade K: he plays alone.
    EXPECT_EQ(s.intYakusyoku[0] % 3, kNapoleonRole % 3);
    EXPECT_EQ(s.intFukukanCard, testing::card("SK"));
}

TEST_F(GameWindowTest, PlaysAWholeGameWithNoHumanSeat) {
    open(5);
    SKIP_UNLESS_ENGINE_DEALS();
    EXPECT_EQ(s.intPlayerSeat, 5);
    Player p;
    playToEnd(p);
    expectFinished();
    // With no human seat, the player helpers are never called.
    EXPECT_EQ(p.bidTurns, 0);
    EXPECT_EQ(p.cardsPlayed, 0);
}

// The same game left to the window's own timers and the event loop.
TEST_F(GameWindowTest, RunsToTheEndOnItsOwnTimers) {
    // A 1 ms interval lets the window's own timers finish quickly. The loop is polled every 5 ms
    // and quits after 30 s at the latest.
    s.intInterval = 1;
    open(5);
    SKIP_UNLESS_ENGINE_DEALS();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (recordOpened()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(recordOpened()) << "stopped in phase " << s.intPhase << ", trick " << s.intTurn;
    expectFinished();
}

// At "つよい" the computer seats decide by the strong player under their
// own names, the human's seat stays his, and the game is counted apart.
TEST_F(GameWindowTest, AtTsuyoiTheComputerSeatsPlayStrongAndTheGameIsCounted) {
    QTemporaryDir dir;
    setProgramSettingsPath(dir.filePath("tarvello.ini"));
    ASSERT_TRUE(writePlayLevel(PlayLevel::Strong));
    open(0);
    SKIP_UNLESS_ENGINE_DEALS();
    // The human's seat 0 has no SeatPlayer, while each of seats 1 to 4 has one.
    EXPECT_EQ(s.seatPlayers[0], nullptr);
    for (int seat = 1; seat < 5; ++seat) {
        EXPECT_NE(s.seatPlayers[seat], nullptr) << seat;
    }
    EXPECT_EQ(s.view.seat[1].name, "モグタ");
    Player p;
    playToEnd(p);
    expectFinished();
    EXPECT_EQ(s.illegalChoiceCount, 0);
    EXPECT_EQ(strongGamesPlayed(), 1);
    // Destroying the window must clear every seat player in the state, which outlives it.
    window.reset();
    for (SeatPlayer* player : s.seatPlayers) EXPECT_EQ(player, nullptr) << "the state outlives the window";
    setProgramSettingsPath(QString());
}

TEST_F(GameWindowTest, ClicksOutOfTurnChangeNothing) {
    prepareDeal(s, kStrongSeat1);
    open(2);
    SKIP_UNLESS_ENGINE_DEALS();
    // Seat 0 speaks first: the human's hand, bid buttons and arrows are
    // there but not his to use.
    const Snapshot before(s);
    for (int i = 0; i < 13; ++i)
        if (s.view.hand[i] != kPicBlank) clickHand(i);
    // These calls go through the window's own methods and ignore whether the controls are shown.
    window->clickBidButton(kClub);
    window->clickArrow(kUp);
    EXPECT_TRUE(Snapshot(s) == before);
    EXPECT_EQ(s.intSengenSeat, kNobody);
}

TEST_F(GameWindowTest, QuitAnsweredNoChangesNothingAndYesEndsTheProgram) {
    prepareDeal(s, kStrongSeat1);
    open(0);
    // One game tick first, so that the game is running when the question opens.
    window->tickTimer1();
    const Snapshot before(s);
    const bool running = window->timer1()->isActive();
    auto* quit = window->findChild<QAction*>(QStringLiteral("m終了"));
    ASSERT_NE(quit, nullptr);
    boxes.answer = false;
    bool gameHeld = false;
    // whileOpen records whether timer 1 was stopped while the question box was open.
    boxes.whileOpen = [&] { gameHeld = !window->timer1()->isActive(); };
    quit->trigger();
    EXPECT_TRUE(gameHeld) << "the game went on while the question was open";
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0], QStringLiteral("本当に終了しますか？"));
    EXPECT_EQ(quitCalls, 0);
    EXPECT_TRUE(Snapshot(s) == before);
    EXPECT_EQ(window->timer1()->isActive(), running);
    EXPECT_TRUE(window->isVisible());

    boxes.answer = true;
    quit->trigger();
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(GameWindowTest, NetworkOnlyMenuEntriesAnswerWithTheirMessage) {
    open(0);
    const struct {
        const char* action;
        const char* text;
    } cases[] = {
        {"mSetudan", "ネットワーク対戦のサーバーのみ使用できるコマンドです。"},
        {"mReba", "ネットワーク対戦のサーバーのみ使用できるコマンドです。"},
        {"mSaigo", "ネットワーク対戦のサーバーのみ使用できるコマンドです。"},
        {"mRsyori", "ネットワーク対戦のサーバーのみ１ターン目に使用できるコマンドです。"},
    };
    for (const auto& c : cases) {
        // Each network-only action must give exactly one information box, with its own text.
        boxes.informed.clear();
        auto* action = window->findChild<QAction*>(QString::fromUtf8(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        ASSERT_EQ(boxes.informed.size(), 1u) << c.action;
        EXPECT_EQ(boxes.informed[0], QString::fromUtf8(c.text)) << c.action;
    }
}

TEST_F(GameWindowTest, RuleMenuOpensTheRuleWindow) {
    open(0);
    window->findChild<QAction*>(QStringLiteral("mRule"))->trigger();
    QWidget* rule = app->find(ui::WindowId::Rule);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->windowTitle(), QStringLiteral("ルール確認"));
}

TEST_F(GameWindowTest, HintShowsItsBoxesOnlyOnTheHumansTurn) {
    prepareDeal(s, kStrongSeat1);
    s.intRule[rule::kNoTrumpBid] = 1;
    open(0);
    SKIP_UNLESS_ENGINE_DEALS();
    auto* itte = window->findChild<QAction*>(QStringLiteral("mItte"));
    ASSERT_NE(itte, nullptr);

    // The human passes; seat 1 is to bid: not the human's turn, no box.
    Player p;
    // After one tick the human passes, and seat 1 is to bid next.
    window->tickTimer1();
    humanBids(p);
    ASSERT_EQ(s.intJunban, 1);
    itte->trigger();
    EXPECT_TRUE(boxes.informed.empty());

    // Play on; each time the human is to play, the boxes are what the hint
    // says for that very position.
    int asked = 0;
    bool sawFirstTrickLine = false;
    for (int guard = 0; guard < 20000 && !recordOpened() && !HasFatalFailure(); ++guard) {
        window->tickTimer2();
        const bool humansTurn = s.intJunban == 0;
        if (s.intPhase == Phase::Bidding && humansTurn && bidButton(kPassOrOk)->isVisible()) {
            humanBids(p);
        } else if (s.intPhase == Phase::HumanPlays && humansTurn) {
            // The hint is worked out on a copy, so the call cannot change the game, and is then
            // compared with the boxes the menu shows.
            GameState copy = s;
            const HintAnswer expected = Itte(copy);
            boxes.informed.clear();
            itte->trigger();
            QStringList want;
            for (const auto& m : expected.messages) want.push_back(QString::fromStdString(m));
            EXPECT_EQ(boxes.informed, want) << "trick " << s.intTurn;
            // In the first trick only the expected line is shown; every later trick must give at
            // least one box.
            if (s.intTurn == 0)
                sawFirstTrickLine = boxes.informed == QStringList{QStringLiteral("ぺのり「１ターン目は傍観してます」")};
            else
                EXPECT_FALSE(boxes.informed.empty()) << "trick " << s.intTurn;
            ++asked;
            humanPlays(p);
        } else {
            ASSERT_TRUE(window->timer1()->isActive()) << "the game stalls in phase " << s.intPhase;
            window->tickTimer1();
        }
    }
    // Ten tricks, so the human is asked ten times.
    EXPECT_EQ(asked, 10);
    EXPECT_TRUE(sawFirstTrickLine);
}

// Balloons grow with their text and never cut it off, however long the line.
TEST_F(GameWindowTest, BalloonsFitTheirText) {
    open(0);
    auto* balloon = control<ui::Balloon>("lComment2");
    const char* lines[] = {
        "パスします",
        "ノートランプで11枚宣言します",
        "ぐはあっ！∑(ﾟ▽､ﾟ# （吐血）",
        "ハニーーー└|∵|┐（マイティ",
        "よろめけ！ぐるぐる温泉！",
        "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐ",
        "ThisIsAVeryLongWordWithoutAnyBreakOpportunityAtAllToWrapAround",
    };
    for (const char* line : lines) {
        const QString text = QString::fromUtf8(line);
        balloon->setText(text);
        const QRect body = balloon->bodyRect();
        ASSERT_FALSE(body.isEmpty()) << line;
        EXPECT_TRUE(balloon->rect().contains(body)) << line;
        const QFontMetrics fm(balloon->chosenFont());
        // Wrapping anywhere lets even an unbroken word fit, and the room the text needs must fit
        // inside the body.
        const QRect need = fm.boundingRect(body, Qt::AlignCenter | Qt::TextWrapAnywhere, text);
        EXPECT_LE(need.height(), body.height()) << line;
        EXPECT_LE(need.width(), body.width()) << line;
    }
    // An empty text leaves an empty body.
    balloon->setText(QString());
    EXPECT_TRUE(balloon->bodyRect().isEmpty());
}

}  // namespace
}  // namespace tarvello
