/*
 * Checks the main menu. Showing it clears every per-game field of the shared state, while
 * settings, interval and results counters survive, and a second show reuses the one menu. Its
 * buttons are checked against stub windows that note the phase and network flag they were opened
 * with, and the menu must close once the activity is shown. The results items instead open a fresh
 * view each time and keep the menu open, and End must close every window.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "settings/midi_window.h"
#include "settings/window_fixture.h"

using namespace tarvello;
using tarvello::testing::WindowTest;
using ui::WindowId;

namespace {

class MenuTest : public WindowTest {
protected:
    // A stand-in for an activity window that notes what it found in the
    // state when it was opened.
    void stubWindow(WindowId id) {
        // Replaces the window factory for id. The stub reads the state at the moment it is built,
        // so what it notes is what the menu set before opening it.
        app->registerWindow(id, [this, id](ui::App& a) {
            opened.push_back({id, a.state().intPhase, a.state().bNetPlay});
            return new QWidget;
        });
    }

    // What one stub saw when it was built.
    struct Opened {
        WindowId id;
        Phase phase;
        bool netPlay;
    };
    std::vector<Opened> opened;
};

// Fills every game field with a non-zero value so that a reset shows up. It also gives the rules,
// player name, interval and results counters values the menu must keep.
void dirty(GameState& s) {
    s.bNetPlay = true;
    s.intGameCount = 4;
    s.intSengenSeat = s.intFukukanKouho = s.intSuteCount = s.intJokerSlot = 3;
    s.strFukukan = "ハートのＡ";
    for (int seat = 0; seat <= 5; ++seat) {
        s.intBafuda[seat] = 7;
        s.intYakusyoku[seat] = 2;
        s.intYakufuda[seat] = 4;
        for (auto& c : s.intTefuda[seat]) c = 9;
        for (auto& c : s.intSuitMaisu[seat]) c = 2;
        for (auto& c : s.intSupport[seat]) c = 6;
    }
    for (auto& row : s.intCpuParam)
        for (auto& c : row) c = 5;
    // cardPower(c) is assigned through, so it must return a reference into the state.
    for (int c = 0; c <= 52; ++c) s.intHaifu[c] = s.intCardCheck[c] = s.cardPower(c) = 1;
    for (auto& row : s.intHyoka)
        for (auto& c : row) c = 8;
    for (auto& w : s.intTurnWinner) w = 2;
    for (auto& row : s.intFu)
        for (auto& c : row) c = 33;
    s.intTurn = s.intDaifudaPlayer = s.intPlayerSeat = s.intNapoleon = 3;
    s.intPhase = Phase::HumanKittyToShow;
    s.intSengenSuit = s.intSengenMaisu = s.intJunban = s.intFukukanCard = s.bFukukanHakkaku = 3;
    s.intBafudaMaisu = s.intIchiban = s.bSameSuit = s.intDaifudaSuit = 3;
    // i + 1 makes every rule non-zero and different from the others, so any reset or shuffle is
    // caught.
    for (int i = 0; i < 20; ++i) s.intRule[i] = static_cast<int16_t>(i + 1);
    s.strConfig[0] = "ぷにこ";
    s.intInterval = 750;
    for (auto& c : s.intSeiseki) c = 12;
}

TEST_F(MenuTest, ShowingTheMenuStartsAFreshGameAndSeries) {
    dirty(state);
    QWidget* menu = app->open(WindowId::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Tarvello２ Menu"));

    EXPECT_FALSE(state.bNetPlay);
    EXPECT_EQ(state.intGameCount, 0);
    EXPECT_EQ(state.intSengenSeat + state.intFukukanKouho + state.intSuteCount + state.intJokerSlot, 0);
    EXPECT_TRUE(state.strFukukan.empty());
    for (int seat = 0; seat <= 4; ++seat) {
        EXPECT_EQ(state.intBafuda[seat], 0);
        EXPECT_EQ(state.intYakusyoku[seat], 0);
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(state.intCpuParam[seat][i], 0);
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(state.intSuitMaisu[seat][i], 0);
        for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(state.intTefuda[seat][slot], 0) << "zero, not kEmpty";
    }
    for (int c = 0; c <= 52; ++c) {
        EXPECT_EQ(state.intHaifu[c], 0);
        EXPECT_EQ(state.intCardCheck[c], 0);
        EXPECT_EQ(state.cardPower(c), 0);
    }
    for (int seat = 0; seat <= 5; ++seat) EXPECT_EQ(state.intYakufuda[seat], 0);
    for (int cat = 0; cat <= 5; ++cat)
        for (int seat = 0; seat <= 4; ++seat) EXPECT_EQ(state.intSupport[cat][seat], 0);
    for (int row = 0; row <= 7; ++row)
        for (int item = 0; item <= 7; ++item) EXPECT_EQ(state.intHyoka[row][item], 0);
    for (int t = 0; t < 10; ++t) EXPECT_EQ(state.intTurnWinner[t], 0);
    for (int row = 0; row <= 13; ++row)
        for (int seat = 0; seat <= 4; ++seat) EXPECT_EQ(state.intFu[row][seat], 0);
    EXPECT_EQ(state.intPhase, Phase::Bidding);
    for (int16_t v : {state.intTurn, state.intDaifudaPlayer, state.intPlayerSeat, state.intNapoleon,
                      state.intSengenSuit, state.intSengenMaisu, state.intJunban, state.intFukukanCard,
                      state.bFukukanHakkaku, state.intBafudaMaisu, state.intIchiban, state.bSameSuit,
                      state.intDaifudaSuit})
        EXPECT_EQ(v, 0);

    // Settings and the results counters belong to no game.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(state.intRule[i], i + 1);
    EXPECT_EQ(state.strConfig[0], "ぷにこ");
    EXPECT_EQ(state.intInterval, 750);
    EXPECT_EQ(state.intSeiseki[30], 12);
}

TEST_F(MenuTest, StartUpShowsTheMenuFromTheHiddenMusicHolder) {
    state.intGameCount = 2;
    // Loading the hidden music holder is what shows the menu at start-up.
    MidiWindow fMIDI;
    fMIDI.load(*app);
    QWidget* menu = app->find(WindowId::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(fMIDI.isVisible());
    EXPECT_EQ(state.intGameCount, 0);
}

TEST_F(MenuTest, ShowingItAgainResetsAgainWithoutASecondMenu) {
    QWidget* menu = app->open(WindowId::Menu);
    dirty(state);
    // Showing the menu again returns the same window and still resets the dirtied state.
    EXPECT_EQ(app->open(WindowId::Menu), menu);
    EXPECT_EQ(state.intGameCount, 0);
    int menus = 0;
    // Menus are counted among the top-level windows by their object name, First.
    for (QWidget* w : QApplication::topLevelWidgets()) menus += w->objectName() == QStringLiteral("First");
    EXPECT_EQ(menus, 1);
}

TEST_F(MenuTest, EachButtonOpensItsActivityAndClosesTheMenu) {
    struct Case {
        const char* button;
        WindowId target;
        Phase phase;
        bool netPlay;
    };
    // Command1_5, the HTML button, is left out because it is never offered; Command2 ends the
    // program and has its own test.
    const Case cases[] = {
        {"Command1_0", WindowId::Game, Phase::Bidding, false},
        {"Command1_1", WindowId::RecordChooser, Phase::Replay, false},
        {"Command1_2", WindowId::RecordChooser, Phase::SameDeal, false},
        {"Command1_3", WindowId::RecordInput, Phase::Bidding, false},
        {"Command1_4", WindowId::RecordChooser, Phase::RecordToText, false},
        {"Command1_6", WindowId::TextToRecord, Phase::Bidding, false},
        {"Command3", WindowId::Config, Phase::Bidding, false},
        {"Command4", WindowId::Network, Phase::Bidding, true},
    };
    // Every target gets a stub, so no real activity window is built.
    for (WindowId id : {WindowId::Game, WindowId::RecordChooser, WindowId::RecordInput, WindowId::TextToRecord,
                        WindowId::Config, WindowId::Network})
        stubWindow(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        // Opened again in each case because the click closes it.
        QPointer<QWidget> menu = app->open(WindowId::Menu);
        click(menu, c.button);
        flush();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].id, c.target);
        EXPECT_EQ(opened[0].phase, c.phase);
        EXPECT_EQ(opened[0].netPlay, c.netPlay);
        EXPECT_TRUE(menu.isNull()) << "the menu closes once the activity is shown";
        // Removes the stub window so the next case starts with no target window open.
        if (QWidget* w = app->find(c.target)) delete w;
    }
}

TEST_F(MenuTest, TheHtmlButtonIsThereButNeverOffered) {
    QWidget* menu = app->open(WindowId::Menu);
    auto* html = child<QPushButton>(menu, "Command1_5");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->text(), QStringLiteral(".npf→HTML"));
    EXPECT_FALSE(html->isVisible());
    EXPECT_FALSE(html->isEnabled());
}

TEST_F(MenuTest, ResultsItemsOpenOneFreshViewAndLeaveTheMenuOpen) {
    int loads = 0;
    // Each view is named after the results mode it saw when built, which proves the mode was set
    // before loading.
    app->registerWindow(WindowId::OverallResults, [&](ui::App& a) {
        ++loads;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("mode%1").arg(a.state().intSeisekiMode));
        return w;
    });
    QPointer<QWidget> menu = app->open(WindowId::Menu);
    // Each entry gives the menu item, the mode it must set and the view's title. mTujo comes twice
    // to check that triggering it again builds a new view.
    const std::tuple<const char*, int16_t, QString> items[] = {
        {"mTujo", 71, QStringLiteral("総合成績(通常プレイ)")},
        {"mNet", 70, QStringLiteral("総合成績(ネットワーク対戦)")},
        {"mTujo", 71, QStringLiteral("総合成績(通常プレイ)")},
    };
    for (const auto& [item, mode, caption] : items) {
        SCOPED_TRACE(item);
        menu->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        flush();
        EXPECT_EQ(state.intSeisekiMode, mode);
        QWidget* view = app->find(WindowId::OverallResults);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->windowTitle(), caption);
        EXPECT_EQ(view->objectName(), QStringLiteral("mode%1").arg(mode)) << "loaded after the mode was set";
        EXPECT_FALSE(menu.isNull());
        EXPECT_TRUE(menu->isVisible());
    }
    // Each of the three triggers built a view, yet only one of them may still be visible.
    EXPECT_EQ(loads, 3);
    int views = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) views += w->objectName().startsWith("mode") && w->isVisible();
    EXPECT_EQ(views, 1);
}

TEST_F(MenuTest, EndClosesEveryWindow) {
    QPointer<QWidget> menu = app->open(WindowId::Menu);
    // A second window, to check that End closes more than the menu.
    QPointer<QWidget> other = app->open(WindowId::Replay);
    click(menu, "Command2");
    flush();
    EXPECT_TRUE(menu.isNull());
    EXPECT_TRUE(other.isNull());
}

}  // namespace
