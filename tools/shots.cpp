// tarvello-shots DIR: pictures of the windows for a person to look at,
// saved in DIR as PNG files. Every picture, card face and portrait at the
// table's size and three times it; the menu, settings and rule windows; the
// record tools on a sample record; a watched game and a game as Napoleon at
// the moments a player cares about, with the record and results windows at
// its end. Runs on Qt's offscreen platform when there is no display; the
// game's files go to a folder of its own that is removed at the end.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QAbstractButton>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/windows.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "core/text_file.h"
#include "records/npf_file.h"
#include "records/text_form.h"
#include "settings/config_file.h"
#include "tarvello_version.h"
#include "tests/records/record_fixtures.h"
#include "tests/support/dealt_hands.h"
#include "ui/app.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/pict.h"

namespace {

using namespace tarvello;
using ui::WindowId;

// Writes each picture as NAME.png in one folder and counts only the files actually written, so the
// total main prints leaves out any window that was missing or could not be saved.
class Shots {
public:
    // main passes an absolute path here, which matters because it later makes a temporary folder
    // the current one.
    explicit Shots(const QString& folder) : dir_(folder) {}

    // A null window is reported on stderr and skipped, as when app.find or app.open gives nothing.
    // Pending events run first, so the grab shows the window after its latest changes.
    void save(QWidget* w, const char* name) {
        if (!w) {
            std::fprintf(stderr, "tarvello-shots: no window for %s\n", name);
            return;
        }
        QCoreApplication::processEvents();
        save(w->grab().toImage(), name);
    }

    // The ".png" suffix is what makes QImage write PNG; a failed write is reported and not
    // counted.
    void save(const QImage& picture, const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (picture.save(path)) ++saved_;
        else std::fprintf(stderr, "tarvello-shots: cannot write %s\n", qPrintable(path));
    }

    int saved() const { return saved_; }

private:
    QDir dir_;
    int saved_ = 0;
};

// Runs the deletions queued by deleteLater before the other pending events, so windows just closed
// are really gone before the next one is opened or listed.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Deleting a window takes its own pop-ups with it, so all are held by
// guarded pointers first.
void closeAll() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
    // Only windows without a parent are deleted. A pointer that has turned null is passed over,
    // because an earlier deletion took that widget with it.
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parent()) delete w.data();
    settle();
}

// A null window gives null rather than failing, so a lookup on a window that did not open quietly
// does nothing in press and in the callers' if-statements.
template <class T>
T* child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// click() emits the same signals as a real click; a name that matches no button is ignored.
void press(QWidget* window, const char* name) {
    if (auto* b = child<QAbstractButton>(window, name)) b->click();
}

// A mouse press and release in the middle of a picture or label.
void pressOn(QWidget* window, const QString& name) {
    // The target is found by object name anywhere below the window, and the point is in the
    // target's own coordinates.
    QWidget* target = window ? window->findChild<QWidget*>(name) : nullptr;
    if (!target) return;
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release carries NoButton as the held buttons, since the left button is no longer down
    // after it.
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so whatever the click changes is in place when this returns.
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(target, &up);
}

// Sizes the table shows its pictures at: hand and table cards, the
// portraits, the contract's suit mark and a balloon's tail.
const QSize kCardSize(135, 185);
const QSize kPortraitSize(80, 80);
const QSize kSuitSize(40, 40);
const QSize kPointerSize(30, 24);

// Draws one sheet at scale k and moves y below it; at k = 3 a card is 405 by 555, a portrait 240
// by 240 and the gap 24. Card codes run row by row, 13 to a row, up to kCardBack, so a row ends
// early once the codes pass it.
void drawSheet(ui::Pict& pict, QPainter& p, double k, int& y) {
    const QSize card = kCardSize * k, face = kPortraitSize * k, mark = kSuitSize * k;
    const int gap = static_cast<int>(8 * k);
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i < 13; ++i) {
            const int code = row * 13 + i;
            if (code > kCardBack) break;
            p.drawPixmap(gap + i * (card.width() + gap), y, pict.card(code, card));
        }
        y += card.height() + gap;
    }
    // A fanned hand: each card 360 twips right of the one before.
    const int step = static_cast<int>(60 * k);
    // These thirteen cards are what both fans index, 0 to 12.
    const std::vector<Card> hand = tarvello::testing::cards("CA CJ D3 DJ DA HQ HJ HA S3 SJ SK SA Jo");
    for (int i = 0; i < 13; ++i) p.drawPixmap(gap + i * step, y, pict.card(hand[i], card));
    // The same hand at half size, as the record windows show it.
    const int x0 = gap + 13 * step + card.width() + 2 * gap;
    for (int i = 0; i < 13; ++i) p.drawPixmap(x0 + i * step / 2, y, pict.card(hand[i], card / 2));
    y += card.height() + gap;
    // The light band is 3.6 portrait heights and five gaps tall, 328 at k = 1, enough for three
    // rows of faces and the row of small ones below them.
    p.fillRect(0, y, p.device()->width(), face.height() * 3.6 + gap * 5, QColor(192, 255, 192));
    y += gap;
    // Fifteen portraits, five across and three down: column s, row e shows portrait 3s + e, so
    // column 2, row 1 is portrait 7. Only the first row gets a balloon tail and a suit mark beside
    // each face, and the fifth column shows suit 5, not 4.
    for (int e = 0; e < 3; ++e) {
        for (int s = 0; s < 5; ++s) {
            const int x = gap + s * (face.width() * 2 + gap);
            p.drawPixmap(x, y, pict.portrait(3 * s + e, face));
            if (e == 0) {
                p.drawPixmap(x + face.width() + gap, y, pict.balloonPointer(kPointerSize * k));
                p.drawPixmap(x + face.width() + gap, y + face.height() / 2, pict.suit(s == 4 ? 5 : s, mark));
            }
        }
        y += face.height() + gap;
    }
    // The faces as small as the replay window shows them.
    const QSize small = kPortraitSize * (k * 0.6);
    for (int i = 0; i < ui::Pict::kPortraitCount; ++i)
        p.drawPixmap(gap + i * (small.width() + gap), y, pict.portrait(i, small));
    y += small.height() + 2 * gap;
}

void pictureSheet(Shots& shots) {
    GameState state;
    ui::Pict pict(state);
    // The width, 14 · (135 + 8) · 3 = 6006, leaves room for the widest row at three times size.
    // The height, 8008, is more than both sheets need, and the picture is cut at y, where drawing
    // ended.
    const int width = 14 * (kCardSize.width() + 8) * 3;
    QImage sheet(width, 4 * width / 3, QImage::Format_ARGB32);
    sheet.fill(QColor(60, 110, 70));
    int y = 8;
    {
        // The painter lives in its own block so it is done with the image before the copy is
        // taken.
        QPainter p(&sheet);
        drawSheet(pict, p, 1, y);
        drawSheet(pict, p, 3, y);
    }
    shots.save(sheet.copy(0, 0, width, y), "pictures");
}

void settingsWindows(Shots& shots) {
    GameState state;
    SilentSound sound;
    ui::App app(state, sound);
    registerWindows(app);
    LoadConfigForGame(state, dataPath(kConfigFileName));  // no file: the defaults
    state.intRule[rule::kJokerRequest] = 1;                                  // the longest value of the rule rows
    shots.save(app.open(WindowId::Menu), "menu");
    shots.save(app.open(WindowId::Config), "config");
    shots.save(app.open(WindowId::Rule), "rule");
    // closeAll deletes the windows while the App and GameState they were opened with are still
    // alive.
    closeAll();
}

void recordTools(Shots& shots) {
    GameState state;
    SilentSound sound;
    ui::App app(state, sound);
    registerWindows(app);
    const NpfRecord heart = fixtures::heartGame();
    FuSave(heart, dataPath(QStringLiteral("21_07.npf")));
    FuSave(fixtures::noTrumpSolo(), dataPath(QStringLiteral("solo.npf")));
    // The folder is made relative to the current folder, which main has set to the temporary
    // working folder.
    QDir().mkdir(QStringLiteral("records"));

    state.intPhase = Phase::Replay;
    QWidget* chooser = app.open(WindowId::RecordChooser);
    // Row 0 is selected so the chooser has a file when Command1 is pressed; the replay window is
    // then looked up, not assumed, and skipped if it did not open.
    if (auto* files = child<QListWidget>(chooser, "File1")) files->setCurrentRow(0);
    shots.save(chooser, "fLoad");
    press(chooser, "Command1");
    if (QWidget* replay = app.find(WindowId::Replay)) {
        for (int i = 0; i < 9; ++i) press(replay, "Command1");
        shots.save(replay, "Replay");
        // The record window is found on its own and may be null, which save reports.
        shots.save(app.find(WindowId::RecordWindow), "Replay_Napoleonfu");
        press(replay, "Command3");
    }
    settle();

    putRecord(state, heart);
    shots.save(app.open(WindowId::RecordToText), "npf_txt");

    // Seventeen cards typed in, a winner marked, the adjutant choice on
    // "その他" and a kitty card changed.
    QWidget* input = app.open(WindowId::RecordInput);
    // Card i of the record is trick i / 5, place i % 5, so i = 16 is the second card of the fourth
    // trick. The first three tricks and two cards of the fourth are clicked, each by the object
    // name of its picture, built from plainCard.
    for (int i = 0; i < 17; ++i)
        pressOn(input, QStringLiteral("iCard%1").arg(plainCard(heart.tricks[i / 5][i % 5])));
    pressOn(input, QStringLiteral("cell7"));
    for (int i = 0; i < 7; ++i) pressOn(input, QStringLiteral("lFukukan"));
    pressOn(input, QStringLiteral("iYamafudaSuit1"));
    press(input, "up1");
    if (auto* name = child<QLineEdit>(input, "Text1")) name->setText(QStringLiteral("typed.npf"));
    shots.save(input, "npfInput");

    QWidget* text = app.open(WindowId::TextToRecord);
    if (auto* box = child<QPlainTextEdit>(text, "Text1"))
        box->setPlainText(FuToText(heart).split(QLatin1Char('\n')).mid(4).join(QLatin1Char('\n')));
    if (auto* name = child<QLineEdit>(text, "Text2")) name->setText(QStringLiteral("board.npf"));
    shots.save(text, "txt_nph");
    closeAll();
}

// A game at the table, the human at one seat playing as a person would:
// passing or bidding spades, naming an adjutant, discarding and playing the
// leftmost card that is taken.
class Table {
public:
    // Members start in declaration order, with s and sound_ before app_, which is given both;
    // moving app_ above them would hand it objects not yet built.
    Table(const Hands& hands, int seat, bool bids) : app_(s, sound_), bids_(bids) {
        registerWindows(app_);
        LoadConfigForGame(s, dataPath(kConfigFileName));
        s.strTimeText = "12:34:56";
        s.strConfig[0] = "ぺのり";
        s.intInterval = 250;
        s.intRule[rule::kSeriesLength] = 1;  // the series ends with this game
        prepareDeal(s, hands);
        // The seat rule holds the seat counted from 1, so seat 2 is stored as 3.
        s.intRule[rule::kSeat] = static_cast<int16_t>(seat + 1);
        window_ = std::make_unique<GameWindow>(app_, std::nullopt);
        window_->setQuitAction([] {});
        window_->show();
    }

    ~Table() {
        // The game window goes first; closeAll then sweeps up any other top-level windows left,
        // such as the record and results windows.
        window_.reset();
        closeAll();
    }

    GameWindow* window() { return window_.get(); }
    ui::App& app() { return app_; }

    // Plays until the record window opens, calling `seen` after every step.
    void playToEnd(const std::function<void()>& seen, const std::function<void()>& chooseAdjutant = {}) {
        // Each step ticks timer 2, then makes at most one human move or, failing that, ticks timer
        // 1 if it runs. The 20000-step guard ends a game that never opens the record window.
        for (int guard = 0; guard < 20000 && !app_.find(WindowId::RecordWindow); ++guard) {
            window_->tickTimer2();
            const bool humansTurn = s.intJunban == s.intPlayerSeat;
            // Button 4 showing on the human's turn is taken as the sign that the bid buttons are
            // up; button 3 is chosen only when this table bids and it is shown.
            if (s.intPhase == Phase::Bidding && humansTurn && bidButtonShown(4)) {
                window_->clickBidButton(bids_ && bidButtonShown(3) ? 3 : 4);
            } else if (s.intPhase == Phase::HumanNamesAdjutant) {
                if (chooseAdjutant) chooseAdjutant();
                // Button 4 is clicked whether or not a callback ran.
                window_->clickBidButton(4);
            } else if (s.intPhase == Phase::HumanDiscards) {
                playLeftmost();
            } else if (s.intPhase == Phase::HumanPlays && humansTurn) {
                if (!leadJoker()) playLeftmost();
            } else if (window_->timer1()->isActive()) {
                window_->tickTimer1();
            }
            if (seen) seen();
        }
        // One more tick and a settle after the loop let the last updates be drawn before the end
        // pictures.
        window_->tickTimer2();
        settle();
    }

    GameState s;

private:
    bool bidButtonShown(int i) const {
        auto* b = window_->findChild<QWidget*>(QStringLiteral("cSengen%1").arg(i));
        return b && b->isVisible();
    }

    // Counts the filled places of the human's hand; playLeftmost compares it before and after a
    // click to tell whether the click was taken.
    int handCount() const {
        int n = 0;
        for (int16_t c : s.intTefuda[s.intPlayerSeat]) n += c != kEmpty;
        return n;
    }

    // The Napoleon leads the Joker when he holds it, asking for hearts.
    bool leadJoker() {
        // Only a bidding table leads the Joker, and only with no cards on the table. If clicking
        // it opens the suit choice, hearts are named, and true is returned either way.
        if (!bids_ || s.intBafudaMaisu != 0) return false;
        for (int i = 0; i < 13; ++i)
            if (s.intSortTefuda[s.intPlayerSeat][i] == kJoker) {
                window_->clickHand(i);
                if (s.intPhase == Phase::HumanNamesJokerSuit) window_->clickBidButton(kHeart);
                return true;
            }
        return false;
    }

    void playLeftmost() {
        const int before = handCount();
        // Tries places from the left until the hand shrinks, skipping empty ones. While the hand
        // is locked, timer 2 is ticked up to 50 times to let it unlock. If no card is taken, the
        // loop gives up after the thirteenth place and the next step tries again.
        for (int i = 0; i < 13 && handCount() == before; ++i) {
            if (s.intSortTefuda[s.intPlayerSeat][i] == kEmpty) continue;
            for (int k = 0; k < 50 && s.bTefudaLock; ++k) window_->tickTimer2();
            window_->clickHand(i);
        }
    }

    SilentSound sound_;
    ui::App app_;
    bool bids_;
    std::unique_ptr<GameWindow> window_;
};

// Each picture once, at the first moment it shows.
class Moments {
public:
    // The window is not owned and must outlive this object; a name already in the set makes take
    // do nothing.
    Moments(Shots& shots, QWidget* window) : shots_(shots), window_(window) {}
    void take(const char* name) {
        if (taken_.insert(name).second) shots_.save(window_, name);
    }

private:
    Shots& shots_;
    QWidget* window_;
    std::set<std::string> taken_;
};

void gameAsAllied(Shots& shots) {
    // The human sits at seat 2 and never bids, so the game is seen from the allied side; the
    // no-trump rule is set after the table is built but before any play.
    Table table(kStrongSeat1, 2, false);
    GameState& s = table.s;
    s.intRule[rule::kNoTrumpBid] = 1;
    Moments moments(shots, table.window());
    // Checked after every step, each picture is taken at its first match: the bidding one when
    // seat 2 is to bid, a trick with three or more cards down while some seat's balloon shows a
    // comment, and the moment the centre shows the reveal text.
    table.playToEnd([&] {
        if (s.intPhase == Phase::Bidding && s.intJunban == 2) moments.take("1-bidding");
        bool talking = false;
        for (const auto& seat : s.view.seat) talking |= seat.balloonVisible && !seat.comment.empty();
        if (s.intPhase == Phase::Playing && s.intTurn > 0 && s.intBafudaMaisu >= 3 && talking) moments.take("5-trick");
        if (s.view.centreMessage == "副官発覚！") moments.take("6-reveal");
    });
    // The loop has ended with the record window open, so these pictures show the finished game.
    moments.take("7-end");
    shots.save(table.app().find(WindowId::RecordWindow), "record_window");
    shots.save(table.app().find(WindowId::SeriesResults), "series_results");

    FuSave(s, dataPath(QStringLiteral("last.npf")));
    // The results file gets fixed contents before the overall results window opens.
    writeFileAtomic(dataPath(QStringLiteral("seiseki.dat")),
                    "12,5,30,160,52,270,8,3,21,6,2,2,1,1,1,1,120,40,200,80,30,70,160,65,390,0,0,0,0,0,0\r\n");
    s.intSeisekiMode = 71;
    shots.save(table.app().open(WindowId::OverallResults), "overall_results");
    // With the phase set to Replay, the record window is opened again for a second picture.
    s.intPhase = Phase::Replay;
    shots.save(table.app().open(WindowId::RecordWindow), "record_window_replay");
}

void gameAsNapoleon(Shots& shots) {
    // The human bids from seat 0, so this game reaches the kitty, the discards, the Joker lead and
    // the adjutant choice.
    Table table(kStrongSeat0, 0, true);
    GameState& s = table.s;
    Moments moments(shots, table.window());
    table.playToEnd(
        [&] {
            if (s.intPhase == Phase::HumanKittyShown) moments.take("3-kitty");
            if (s.intPhase == Phase::HumanDiscards && s.intSuteCount == 2) moments.take("4-discards");
            // The Joker lead is taken with one card down in the first trick, and the first trick
            // with four cards down.
            if (s.intPhase == Phase::Playing && s.intTurn == 0 && s.intBafudaMaisu == 1) moments.take("5-joker-lead");
            if (s.intPhase == Phase::Playing && s.intTurn == 0 && s.intBafudaMaisu == 4) moments.take("5-first-trick");
        },
        [&] {
            table.window()->clickBidButton(0);
            table.window()->clickArrow(1);
            table.window()->clickArrow(0);
            moments.take("2-adjutant");
        });
    moments.take("8-napoleon-end");
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version are handled before QApplication is built, so they work without any display.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs("usage: tarvello-shots DIR\n"
                       "Saves pictures of every window of the game, at the moments a player\n"
                       "sees them, in DIR as PNG files (the folder is made if need be).\n"
                       "  --help, --version  this text, or the version\n",
                       stdout);
            return 0;
        }
        if (arg == "--version") return printVersion("tarvello-shots");
    }
    // The offscreen platform is chosen only when no platform is set and neither an X11 nor a
    // Wayland display is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Qt has taken its own options out of the arguments by now; what remains must be exactly one
    // folder name not starting with a dash.
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: tarvello-shots DIR\n");
        return 2;
    }
    // The folder is made absolute before the current folder changes to the temporary one below.
    const QString out = QDir(args[1]).absolutePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "tarvello-shots: cannot make the folder %s\n", qPrintable(out));
        return 1;
    }
    // QTemporaryDir removes the folder when main returns, after every section has run.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        std::fprintf(stderr, "tarvello-shots: no working folder\n");
        return 1;
    }
    // Message boxes stay quiet for all the sections and are cleared before boxes goes out of
    // scope.
    ui::QuietMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    Shots shots(out);
    // Each section that opens windows closes them before returning, so the next section starts
    // with none open.
    pictureSheet(shots);
    settingsWindows(shots);
    recordTools(shots);
    gameAsAllied(shots);
    gameAsNapoleon(shots);
    ui::setMessageBoxes(nullptr);
    std::printf("%d pictures in %s\n", shots.saved(), qPrintable(out));
    return 0;
}
