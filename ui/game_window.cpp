#include "ui/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include "core/game_engine.h"
#include "core/text_file.h"
#include "cpu/strong_player.h"
#include "settings/play_level.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "settings/program_settings.h"
#include "ui/table_controls.h"
#include "ui/twip_layout.h"
#include "ui/twips.h"

namespace tarvello {

namespace {

// The table in twips: a bar across the top, then one column per seat with
// its balloon, portrait, role mark, count, name and place on the table, a
// strip for the centre message, the buttons, and the hand along the bottom.
// Nothing is drawn over the cards on the table: the kitty and the discards
// lie above the seats, the centre message below the table's cards.
constexpr double kTableWidth = 5400;
constexpr double kTableHeight = 4860;
constexpr double kBarHeight = 330;
constexpr double kCardWidth = 660;
constexpr double kCardHeight = 900;
constexpr double kHandTop = 3700;
constexpr double kMessageTop = 3000;
constexpr double kMessageHeight = 400;
constexpr double kButtonTop = 3420;
constexpr double kButtonHeight = 250;
// The kitty and discards: smaller cards in the middle of the space above
// the seats, under any balloon.
constexpr double kKittyTop = 400;
constexpr double kKittyCardWidth = 480;
constexpr double kKittyCardHeight = 655;
constexpr double kKittyStep = 570;
constexpr double kKittyLeft = (kTableWidth - 2 * kKittyStep - kKittyCardWidth) / 2;
constexpr int kIndicatorPeriodMs = 100;
// The table may grow well past the tool windows' largest scale: it is what
// the player looks at the whole game.
constexpr double kLargestTableScale = 4.5;
// The menu bar above the table, in twips.
constexpr double kMenuBarTwips = 330;
const QString kSizeKey = QStringLiteral("GameWindow/size");
constexpr int kSettleMs = 300;

double seatX(int seat) { return 360 + 960.0 * seat; }

const QColor kNameRed(214, 16, 16);
const QColor kInk(30, 34, 30);
const QColor kCyan(0, 232, 255);

// The felt and the bar. Everything on them is a child control.
class TableFelt : public QWidget {
public:
    TableFelt(QWidget* parent, const ui::TwipLayout& layout) : QWidget(parent), layout_(layout) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const ui::ScaleScope scope(layout_.scale());
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        ui::paintFeltAndBar(p, rect(), ui::rect(0, 0, kTableWidth, kBarHeight));

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        const QRect score = ui::rect(1920, 40, 1560, 250);
        p.drawRoundedRect(score, score.height() * 0.45, score.height() * 0.45);

        // The row of places on the table, a slightly darker strip.
        const QRect cloth = ui::rect(150, 1990, kTableWidth - 300, kCardHeight + 100);
        p.setBrush(QColor(40, 100, 40, 30));
        p.drawRoundedRect(cloth, ui::px(120), ui::px(120));

        // Each seat's place, faintly marked on the cloth under whatever
        // lies there.
        p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1, ui::px(12)), Qt::DashLine));
        p.setBrush(QColor(0, 40, 0, 38));
        for (int seat = 0; seat < 5; ++seat) {
            const QRectF spot = QRectF(ui::rect(seatX(seat) + 120, 2040, kCardWidth, kCardHeight)).adjusted(2, 2, -5, -5);
            p.drawRoundedRect(spot, spot.width() * 0.07, spot.width() * 0.07);
        }
    }

private:
    const ui::TwipLayout& layout_;
};

// The window's client area: the table in the middle at the largest scale
// that fits, keeping its proportions, on a darker surround.
class TableFrame : public QWidget {
public:
    TableFrame(QWidget* parent, std::function<void()> resized) : QWidget(parent), resized_(std::move(resized)) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(46, 92, 48));
        setPalette(p);
    }

protected:
    void resizeEvent(QResizeEvent*) override { resized_(); }

private:
    std::function<void()> resized_;
};

ui::TextPlate* makeText(ui::TwipLayout& layout, QWidget* parent, const char* name, double x, double y, double w,
                        double h, double points, bool bold, const QColor& colour) {
    auto* t = new ui::TextPlate(parent);
    t->setObjectName(QString::fromLatin1(name));
    layout.font([t](const QFont& f) { t->setTextFont(f); }, points, bold);
    t->setColour(colour);
    layout.place(t, x, y, w, h);
    return t;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

const char* kButtonStyle =
    "QPushButton { color: #2a2112; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffdf3, stop:1 #f0dfae); border: 1px solid #7a5c1e; border-radius: %1px;"
    " padding: 0px; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #ffffff, stop:1 #ffe48a); border-color: #c08a10; }"
    "QPushButton:pressed { background: #e8c870; }";

}  // namespace

GameWindow::GameWindow(ui::App& app, std::optional<QString> configPath)
    : app_(app), s_(app.state()), quit_([&app] { app.quit(); }) {
    setObjectName(QStringLiteral("Napoleon"));
    setWindowTitle(QStringLiteral("Tarvello"));
    // The fitting allows for a menu bar already.
    ui::fitScaleTo(kTableWidth, kTableHeight, kLargestTableScale);
    layout_ = std::make_unique<ui::TwipLayout>();
    buildTable();
    buildMenus();
    layout_->rescale(ui::scale());
    // The smallest table is the classic one.
    {
        const ui::ScaleScope classic(1.0);
        setMinimumSize(ui::size(kTableWidth, kTableHeight + kMenuBarTwips));
    }
    initialSize_ = rememberedSize().value_or(QSize(table_->width(), table_->height() + menuBar()->sizeHint().height()));
    resize(initialSize_);
    // The window manager may fit the window to the screen as it maps it;
    // only a size the player gives it afterwards is worth remembering.
    QTimer::singleShot(kSettleMs, this, [this] { initialSize_ = size(); });

    timer1_ = new QTimer(this);
    timer2_ = new QTimer(this);
    timer2_->setInterval(kIndicatorPeriodMs);
    connect(timer1_, &QTimer::timeout, this, &GameWindow::tickTimer1);
    connect(timer2_, &QTimer::timeout, this, &GameWindow::tickTimer2);

    GameHost& host = *this;
    opened_ = true;
    if (configPath) {
        const bool sameDeal = s_.intPhase == Phase::SameDeal;
        if (!GameOpen(s_, host, *configPath, sameDeal)) opened_ = false;
    } else {
        GameOpenWithSettings(s_, host, s_.intPhase == Phase::SameDeal);
    }
    if (!opened_) return;
    useLevel();
    refresh();
    syncTimers();
    timer2_->start();
}

GameWindow::~GameWindow() {
    // The state outlives the window; the next game's window may already
    // have put its own players in.
    for (SeatPlayer*& player : s_.seatPlayers)
        if (strong_ && player == strong_.get()) player = nullptr;
}

void GameWindow::useLevel() {
    if (readPlayLevel() != PlayLevel::Strong) return;
    strong_ = std::make_unique<StrongPlayer>(StrongOptions{.seed = QRandomGenerator::global()->generate64()});
    for (int seat = 0; seat < 5; ++seat)
        if (seat != s_.intPlayerSeat) s_.seatPlayers[seat] = strong_.get();
}

std::optional<QSize> GameWindow::rememberedSize() const {
    const QSize saved = programSettings()->value(kSizeKey).toSize();
    if (!saved.isValid() || saved.width() < minimumWidth() || saved.height() < minimumHeight()) return std::nullopt;
    // A size kept from a larger screen is brought within this one.
    const QSize available = ui::availableScreen();
    if (!available.isValid()) return saved;
    return saved.boundedTo(available - QSize(16, 48)).expandedTo(minimumSize());
}

void GameWindow::fitTable() {
    QWidget* frame = centralWidget();
    const double byWidth = frame->width() * 15.0 / kTableWidth;
    const double byHeight = frame->height() * 15.0 / kTableHeight;
    const double scale = std::max(0.5, std::min(byWidth, byHeight));
    layout_->rescale(scale);
    ui::rememberScale(this, scale);
    const ui::ScaleScope scope(scale);
    const QSize size = ui::size(kTableWidth, kTableHeight);
    table_->setGeometry((frame->width() - size.width()) / 2, (frame->height() - size.height()) / 2, size.width(),
                        size.height());
}

void GameWindow::buildTable() {
    auto* frame = new TableFrame(this, [this] { fitTable(); });
    frame->setObjectName(QStringLiteral("tableFrame"));
    setCentralWidget(frame);
    table_ = new TableFelt(frame, *layout_);
    table_->setObjectName(QStringLiteral("table"));
    table_->resize(ui::size(kTableWidth, kTableHeight));
    layout_->font(table_, 9);
    ui::TwipLayout& layout = *layout_;
    ui::Pict& pict = app_.pict();
    using Kind = ui::PictureBox::Kind;
    const QColor white(255, 255, 255);

    // The contract bar.
    iSengenSuit_ = new ui::PictureBox(Kind::Suit, pict, table_);
    iSengenSuit_->setObjectName(QStringLiteral("iSengenSuit"));
    layout.place(iSengenSuit_, 120, 40, 250, 250);
    lSengenMaisu_ = makeText(layout, table_, "lSengenMaisu", 400, 40, 520, 250, 11, true, white);
    lSengenMaisu_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lFukukan_ = makeText(layout, table_, "lFukukan", 930, 55, 1020, 220, 7.5, true, kInk);
    lFukukan_->setPlate(QColor(252, 246, 222), QColor(150, 120, 50));
    auto* napoleonMark = makeText(layout, table_, "Label1", 1980, 40, 240, 250, 9, true, white);
    napoleonMark->setText(QStringLiteral("ナ"));
    lMaisuNapo_ = makeText(layout, table_, "lMaisu5", 2220, 40, 420, 250, 11, true, QColor(255, 224, 96));
    auto* countDash = makeText(layout, table_, "Label2", 2640, 40, 120, 250, 9, true, white);
    countDash->setText(QStringLiteral("―"));
    lMaisuRen_ = makeText(layout, table_, "lMaisu6", 2760, 40, 420, 250, 11, true, QColor(255, 224, 96));
    auto* alliesMark = makeText(layout, table_, "Label3", 3180, 40, 240, 250, 9, true, white);
    alliesMark->setText(QStringLiteral("連"));
    auto* leadSuitCaption = makeText(layout, table_, "Label4", 3540, 40, 520, 250, 7.5, true, white);
    leadSuitCaption->setText(QStringLiteral("台札"));
    leadSuitCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    iDaifudaSuit_ = new ui::PictureBox(Kind::Suit, pict, table_);
    iDaifudaSuit_->setObjectName(QStringLiteral("iDaifudaSuit"));
    layout.place(iDaifudaSuit_, 4080, 40, 250, 250);
    seriesCounter_ = makeText(layout, table_, "Label5", 4420, 40, 860, 250, 8, true, white);
    seriesCounter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The kitty, and then the discards that stay out through the first
    // trick, lie above the seats where they hide no card played; balloons
    // are drawn over them.
    for (int k = 0; k < 3; ++k) {
        iSutefuda_[k] = new ui::PictureBox(Kind::Card, pict, table_);
        iSutefuda_[k]->setObjectName(QStringLiteral("iSutefuda%1").arg(k));
        layout.place(iSutefuda_[k], kKittyLeft + kKittyStep * k, kKittyTop, kKittyCardWidth, kKittyCardHeight);
        iSutefuda_[k]->hide();
    }
    for (int seat = 0; seat < 5; ++seat) {
        iBafuda_[seat] = new ui::PictureBox(Kind::Card, pict, table_);
        iBafuda_[seat]->setObjectName(QStringLiteral("iBafuda%1").arg(seat));
        layout.place(iBafuda_[seat], seatX(seat) + 120, 2040, kCardWidth, kCardHeight);
    }
    for (int seat = 0; seat < 5; ++seat) {
        const double x = seatX(seat);
        iChara_[seat] = new ui::PictureBox(Kind::Portrait, pict, table_);
        iChara_[seat]->setObjectName(QStringLiteral("iChara%1").arg(seat));
        layout.place(iChara_[seat], x, 1140, 540, 540);
        lYakusyoku_[seat] = makeText(layout, table_, "", x + 600, 1170, 300, 270, 9, true, kInk);
        lYakusyoku_[seat]->setObjectName(QStringLiteral("lYakusyoku%1").arg(seat));
        lMaisu_[seat] = makeText(layout, table_, "", x + 600, 1450, 300, 230, 9, true, kNameRed);
        lMaisu_[seat]->setObjectName(QStringLiteral("lMaisu%1").arg(seat));
        lMaisu_[seat]->setPlate(QColor(255, 255, 255, 215));
        lname_[seat] = makeText(layout, table_, "", x - 30, 1710, 960, 255, 7.5, true, kInk);
        lname_[seat]->setObjectName(QStringLiteral("lname%1").arg(seat));
        lname_[seat]->setPlate(QColor(255, 252, 240, 225));
        lComment_[seat] = new ui::Balloon(table_);
        lComment_[seat]->setObjectName(QStringLiteral("lComment%1").arg(seat));
        layout.place(lComment_[seat], x - 30, 360, 960, 790);
        lComment_[seat]->hide();
    }

    lIchiban_ = makeText(layout, table_, "lIchiban", 240, kButtonTop, 2100, kButtonHeight, 7, true, QColor(255, 236, 120));
    lIchiban_->setPlate(QColor(18, 52, 26, 215), QColor(222, 188, 92));
    lIchiban_->hide();

    for (int i = 0; i < 13; ++i) {
        iTefuda_[i] = new ui::PictureBox(Kind::Card, pict, table_);
        iTefuda_[i]->setObjectName(QStringLiteral("iTefuda%1").arg(i));
        layout.place(iTefuda_[i], 240 + 360.0 * i, kHandTop, kCardWidth, kCardHeight);
        connect(iTefuda_[i], &ui::PictureBox::clicked, this, [this, i] { clickHand(i); });
    }

    for (int i = 0; i < 6; ++i) {
        cSengen_[i] = new QPushButton(table_);
        cSengen_[i]->setObjectName(QStringLiteral("cSengen%1").arg(i));
        layout.font(cSengen_[i], 6.5, true);
        cSengen_[i]->setFocusPolicy(Qt::NoFocus);
        cSengen_[i]->setCursor(Qt::PointingHandCursor);
        layout.place(cSengen_[i], 320 + 800.0 * i, kButtonTop, 760, kButtonHeight);
        cSengen_[i]->hide();
        connect(cSengen_[i], &QPushButton::clicked, this, [this, i] { clickBidButton(i); });
    }
    const QString arrows[2] = {QStringLiteral("▼"), QStringLiteral("▲")};
    for (int i = 0; i < 2; ++i) {
        cUp_[i] = new QPushButton(arrows[i], table_);
        cUp_[i]->setObjectName(QStringLiteral("cUp%1").arg(i));
        layout.font(cUp_[i], 7, true);
        cUp_[i]->setFocusPolicy(Qt::NoFocus);
        cUp_[i]->setCursor(Qt::PointingHandCursor);
        layout.place(cUp_[i], 4320 + 390.0 * i, kButtonTop, 350, kButtonHeight);
        cUp_[i]->hide();
        connect(cUp_[i], &QPushButton::clicked, this, [this, i] { clickArrow(i); });
    }

    // The centre message, in large red letters, on its own strip between
    // the cards on the table and the buttons.
    lLComment_ = makeText(layout, table_, "lLComment", 0, kMessageTop, kTableWidth, kMessageHeight, 14, true,
                          QColor(226, 18, 18));
    layout.onRescale([this] {
        lLComment_->setOutline(QColor(255, 255, 255), std::max(2.0, ui::px(30) / 2.0));
        const QString style = QString::fromLatin1(kButtonStyle).arg(ui::px(60));
        for (QPushButton* b : cSengen_) b->setStyleSheet(style);
        for (QPushButton* b : cUp_) b->setStyleSheet(style);
    });
}

void GameWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    layout_->font(bar, 5.5);
    QMenu* game = bar->addMenu(QStringLiteral("ゲーム"));
    layout_->font(game, 5.5);
    auto forward = [this](GameMenu entry) {
        return [this, entry] { call([&] { onMenu(s_, *this, entry); }); };
    };
    game->addAction(QStringLiteral("任意プレイヤーの強制切断"), this, forward(GameMenu::Setudan))
        ->setObjectName(QStringLiteral("mSetudan"));
    game->addAction(QStringLiteral("情報の再送信"), this, forward(GameMenu::Reba))->setObjectName(QStringLiteral("mReba"));
    game->addAction(QStringLiteral("サーバーの再処理"), this, forward(GameMenu::Rsyori))
        ->setObjectName(QStringLiteral("mRsyori"));
    game->addAction(QStringLiteral("最後の手段"), this, forward(GameMenu::Saigo))->setObjectName(QStringLiteral("mSaigo"));
    game->addSeparator();
    game->addAction(QStringLiteral("終了"), this, &GameWindow::menuQuit)->setObjectName(QStringLiteral("m終了"));
    bar->addAction(QStringLiteral("ルール確認"), this, &GameWindow::menuRule)->setObjectName(QStringLiteral("mRule"));
    bar->addAction(QStringLiteral("ぺのりの一手"), this, &GameWindow::menuItte)->setObjectName(QStringLiteral("mItte"));
}

template <class F> void GameWindow::call(F&& f) {
    if (closing_) return;
    // A sound may let events run inside the call, and the record window may
    // close this window from inside it: look again before touching anything.
    QPointer<GameWindow> alive(this);
    f();
    if (!alive || closing_) return;
    refresh();
    syncTimers();
}

void GameWindow::tickTimer1() {
    call([&] { onTimer1(s_, *this); });
}

void GameWindow::tickTimer2() {
    call([&] { onTimer2(s_, *this); });
}

void GameWindow::clickHand(int picture) {
    call([&] { onHandClick(s_, *this, picture); });
}

void GameWindow::clickBidButton(int index) {
    call([&] { onBidButton(s_, *this, index); });
}

void GameWindow::clickArrow(int index) {
    call([&] { onArrow(s_, *this, index); });
}

void GameWindow::menuQuit() {
    // The game holds still while the question is open.
    timer1_->stop();
    if (ui::ask(this, QStringLiteral("本当に終了しますか？"))) {
        quit_();
        return;
    }
    if (!closing_) syncTimers();
}

void GameWindow::menuRule() { app_.open(ui::WindowId::Rule); }

void GameWindow::menuItte() {
    // The game asks the hint and shows its boxes through showMessage.
    call([&] { onMenu(s_, *this, GameMenu::Itte); });
}

void GameWindow::syncTimers() {
    const int period = std::max(1, s_.timer1Period);
    if (timer1_->interval() != period) timer1_->setInterval(period);
    if (s_.timer1Enabled && !timer1_->isActive()) timer1_->start();
    if (!s_.timer1Enabled && timer1_->isActive()) timer1_->stop();
}

void GameWindow::refresh() {
    const TableView& v = s_.view;
    iSengenSuit_->setPicture(v.trumpMark);
    lSengenMaisu_->setText(qs(v.bidCount));
    lFukukan_->setText(qs(v.adjutant));
    lMaisuNapo_->setText(qs(v.napoleonTotal));
    lMaisuRen_->setText(qs(v.alliedTotal));
    iDaifudaSuit_->setPicture(v.leadSuitMark);
    seriesCounter_->setText(qs(v.seriesCounter));

    for (int seat = 0; seat < 5; ++seat) {
        const SeatView& sv = v.seat[seat];
        const bool talking = sv.balloonVisible && !sv.comment.empty();
        lComment_[seat]->setText(talking ? qs(sv.comment) : QString());
        lComment_[seat]->setVisible(talking);
        iChara_[seat]->setPicture(portraitPicture(seat, sv.expression));
        iChara_[seat]->setHighlighted(sv.nameRed);
        lYakusyoku_[seat]->setText(qs(sv.role));
        lYakusyoku_[seat]->setPlate(sv.roleCyan ? kCyan : QColor(250, 246, 228), QColor(60, 70, 60));
        lMaisu_[seat]->setText(qs(sv.count));
        lname_[seat]->setText(qs(sv.name));
        lname_[seat]->setToolTip(qs(sv.name));
        lname_[seat]->setColour(sv.nameRed ? kNameRed : kInk);
        iBafuda_[seat]->setPicture(sv.table);
    }
    for (int k = 0; k < 3; ++k) {
        iSutefuda_[k]->setPicture(v.kitty[k]);
        iSutefuda_[k]->setVisible(v.kittyVisible);
    }
    lLComment_->setText(qs(v.centreMessage));
    lIchiban_->setText(qs(v.indicator));
    lIchiban_->setVisible(v.indicatorVisible && !v.indicator.empty());
    for (int i = 0; i < 13; ++i) {
        iTefuda_[i]->setPicture(v.hand[i]);
        iTefuda_[i]->setClickable(v.hand[i] != kPicBlank);
    }
    for (int i = 0; i < 6; ++i) {
        cSengen_[i]->setText(qs(v.bidButton[i]));
        cSengen_[i]->setVisible(v.bidButtonVisible[i]);
    }
    for (QPushButton* arrow : cUp_) arrow->setVisible(v.arrowsVisible);
}

void GameWindow::Sound(int code, int count) { app_.sound().Sound(code, count); }

void GameWindow::gameFinished() {
    // Games at "つよい" are counted apart; the results file counts every
    // game the player sat in, whatever the level.
    if (strong_ && isSeat(s_.intPlayerSeat)) countStrongGame();
    QWidget* record = app_.open(ui::WindowId::RecordWindow);
    // The record window closes this one once it has read the table. The
    // stand-in used until it exists does not, so the table goes with it.
    if (record && !app_.registered(ui::WindowId::RecordWindow)) {
        QPointer<GameWindow> self(this);
        connect(record, &QObject::destroyed, this, [self] {
            if (self) self->close();
        });
    }
}

void GameWindow::showMessage(const std::string& text) {
    // No computer move while a box waits for its OK; the call that asked
    // for the box sets the timer going again.
    timer1_->stop();
    ui::inform(this, qs(text));
}

void GameWindow::closeWindow() {
    if (!isVisible()) {
        opened_ = false;
        return;
    }
    QTimer::singleShot(0, this, [this] { close(); });
}

void GameWindow::closeEvent(QCloseEvent* e) {
    // A game is left only through "終了" or by the record window when it is
    // over; a close from the window manager is "終了", question and all.
    if (e->spontaneous()) {
        e->ignore();
        if (!closing_) menuQuit();
        return;
    }
    closing_ = true;
    timer1_->stop();
    timer2_->stop();
    if (size() != initialSize_) programSettings()->setValue(kSizeKey, size());
    e->accept();
}

QWidget* makeGameWindow(ui::App& app) {
    auto* w = new GameWindow(app, dataPath(QStringLiteral("config.dat")));
    if (!w->opened()) {
        delete w;
        return nullptr;
    }
    return w;
}

}  // namespace tarvello
