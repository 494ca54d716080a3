/*
 * Runs the network table window: a fixed-size Qt main window laid out in twips, with menus for
 * connecting, the game, host and client commands, and extra windows. The socket adapter's changed
 * signal drives refresh, which syncs names, chat and menus and then calls drawGame. drawGame
 * paints the session's table view and opens or closes the bid and adjutant dialogs the local seat
 * is waited for. Each step the session reports through the show tap becomes an animation group in
 * showStep, ending with a full drawView of that step. While the queue is busy, drawGame skips the
 * table and hand clicks are dropped; once the queue is idle it calls drawGame again. Local moves
 * go through act with a NetSession method.
 */
#include "net/net_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <optional>

#include "core/cards.h"
#include "core/display.h"
#include "net/net_dialogs_window.h"
#include "net/net_game_dialogs_window.h"
#include "net/net_record.h"
#include "net/net_timing.h"
#include "records/net_record_window.h"
#include "settings/config_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/pict.h"
#include "ui/table_controls.h"
#include "ui/twips.h"

namespace tarvello::net {

namespace {

// The table in twips: the contract bar, a column per seat (turn marker,
// name, role and count, the card on the table), the kitty and the comment
// line in the middle, the hand with its keys, then the chat.
constexpr double kWidth = 5400;
constexpr double kBarHeight = 330;
constexpr double kCardWidth = 660, kCardHeight = 900;
constexpr double kTableCardTop = 1140;
constexpr double kKittyTop = 2160, kKittyLeft = 300;
// The comment line beside the kitty, so that neither hides the other.
constexpr double kCommentLeft = 1980, kCommentTop = 2180;
constexpr double kKeyTop = 3120, kHandTop = 3330;
constexpr double kFeltHeight = 4350;
constexpr double kChatTop = 4440, kLogTop = 4830, kLogHeight = 1740;
// The log's bottom plus a 120-twip margin: 4830 + 1740 + 120 = 6690 twips for the whole client
// area below the menu bar.
constexpr double kHeight = kLogTop + kLogHeight + 120;

// Columns are 960 twips apart and the seat widgets use 900 of them, leaving a 60-twip gap. Seat 0
// starts at 360 and seat 4 at 4200, ending at 5100 inside the 5400 width.
double seatX(int seat) { return 360 + 960.0 * seat; }

const QColor kInk(30, 34, 30);
const QColor kWhite(255, 255, 255);
// Used both for the local seat's name and for the face-card counts.
const QColor kNameRed(214, 16, 16);

// The felt under the table and the paper under the chat.
class NetFelt : public QWidget {
public:
    // Painted at the scale of its window, whatever window was built last.
    NetFelt(QWidget* parent, double scale) : QWidget(parent), scale_(scale) {}

protected:
    // Draws only the background. The ScaleScope makes ui::rect convert twips at this window's
    // scale. The felt covers the top 4350 twips, a line closes it, and the rest of the widget down
    // to its bottom-right corner is filled as paper.
    void paintEvent(QPaintEvent*) override {
        const ui::ScaleScope scope(scale_);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect felt = ui::rect(0, 0, kWidth, kFeltHeight);
        ui::paintFeltAndBar(p, felt, ui::rect(0, 0, kWidth, kBarHeight));
        p.drawLine(felt.bottomLeft(), felt.bottomRight());
        p.fillRect(QRect(felt.bottomLeft(), rect().bottomRight()), QColor(246, 241, 224));

        // The pen is never thinner than one pixel, however small the scale.
        p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1, ui::px(12)), Qt::DashLine));
        p.setBrush(QColor(0, 40, 0, 38));
        // One dashed, rounded outline per seat, on the same rectangle as that seat's iBafuda_
        // picture, so an empty spot still shows where the card will land.
        for (int seat = 0; seat < 5; ++seat) {
            const QRectF spot =
                QRectF(ui::rect(seatX(seat) + 120, kTableCardTop, kCardWidth, kCardHeight)).adjusted(2, 2, -5, -5);
            // The corner radius is 7% of the spot's width.
            p.drawRoundedRect(spot, spot.width() * 0.07, spot.width() * 0.07);
        }
    }

private:
    double scale_;
};

// Builds a bold TextPlate, places it in twips and returns it; the parent widget owns it. The
// points argument is the font size.
ui::TextPlate* plate(QWidget* parent, const QString& name, double x, double y, double w, double h, double points,
                     const QColor& colour) {
    auto* t = new ui::TextPlate(parent);
    t->setObjectName(name);
    t->setTextFont(ui::font(points, true));
    t->setColour(colour);
    ui::place(t, x, y, w, h);
    return t;
}

// The key box: the hand's keys play the slot under them.
class KeyBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Receives the text of each key that produces text; set by buildTable to map the key to a hand
    // slot.
    std::function<void(const QString&)> onKey;

protected:
    // Keys with no text, such as arrows and modifiers, get the normal line-edit handling. Any key
    // that produces text is passed to onKey and never inserted, so the box stays empty.
    void keyPressEvent(QKeyEvent* e) override {
        // Nothing is typed into it; the game reads the key.
        if (e->text().isEmpty()) QLineEdit::keyPressEvent(e);
        else if (onKey) onKey(e->text());
    }
};

// A click on a key label acts as one on its card.
class LabelClick : public QObject {
public:
    // The filter is parented to the label it is installed on, so both are deleted together.
    LabelClick(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}

protected:
    // A mouse release on the watched object calls the function and is consumed. Every other event,
    // including the press, is passed on unchanged.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        fn_();
        return true;
    }

private:
    std::function<void()> fn_;
};

// The hand slot a key of the key box stands for, -1 for none.
int slotOfKey(const QString& key) {
    // Thirteen characters, one per hand slot, in the same order as kKeyCaptions. The final "\\" is
    // a single backslash.
    static const QString kKeys = QStringLiteral("1234567890-^\\");
    // Only one-character text can match: "-" gives slot 10, "1" gives slot 0, and any other
    // character or longer text gives -1.
    return key.size() == 1 ? static_cast<int>(kKeys.indexOf(key[0])) : -1;
}

// The point of the game a local move answers: a move made there is not
// asked for again until the game has moved on.
int64_t pointOf(const NetSession& s) {
    // Each value gets its own bit field: finished games from bit 40, status in bits 32–39, history
    // count in bits 16–31, trick number in bits 8–15 and cards on the table in the low byte. With
    // the trick number at most 10 and at most 5 cards, the fields do not overlap. A change in any
    // of them gives a new point, so a stored answeredAt_ stops matching.
    const TableGame& n = s.state().game;
    return (int64_t{s.gamesFinished()} << 40) | (int64_t{static_cast<uint8_t>(n.strJokyo)} << 32) |
           (int64_t{static_cast<uint16_t>(n.intRirekiCount)} << 16) | (int64_t{n.g.intTurn} << 8) | n.g.intBafudaMaisu;
}

// The name of the settings, offered in the dialogs.
QString defaultName(ui::App& app) {
    // Cut to kMaxNameLength characters before the dialogs offer it.
    return QString::fromStdString(app.state().strConfig[0]).left(kMaxNameLength);
}

// A long name (up to ten wide characters) gets a smaller type and, if need
// be, a second line, rather than being cut off.
void fitName(QLabel* box) {
    // The usable area is the label's contents less 30 twips on each side.
    const QRect room = box->contentsRect().adjusted(ui::px(30), 0, -ui::px(30), 0);
    // Tries 8 sizes, from 8 pt down to 4.5 pt in half points, and keeps the first that fits. If
    // none fits, the label stays at 4.5 pt.
    for (double points = 8; points >= 4.5; points -= 0.5) {
        const QFont f = ui::font(points, true);
        box->setFont(f);
        // The 10000-pixel height leaves the wrapped text free to grow, so need.height() is the
        // height the text really takes.
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 10000),
                                                         Qt::AlignCenter | Qt::TextWordWrap, box->text());
        // Bold type is drawn a little wider than its metrics say.
        if (need.width() * 1.1 <= room.width() && need.height() <= room.height()) break;
    }
}

// A dialog opens over the middle of the table.
void centreOn(QWidget* dialog, const QWidget* over) {
    // Both positions are taken from top-level geometry, so the dialog's centre lands on the
    // window's centre.
    const QPoint centre = over->geometry().center();
    dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
}

// The captions shown above the 13 hand slots; they match slotOfKey's characters one for one.
const char* kKeyCaptions[13] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "\\"};

}  // namespace

// quit_ captures the application by reference, so the window must not outlive it.
NetWindow::NetWindow(ui::App& app, const QString& listenAddress) : app_(app), quit_([&app] { app.quit(); }) {
    setObjectName(QStringLiteral("fNet"));
    ui::fixWindow(this, kWidth, kHeight, QStringLiteral("Tarvello2"));
    // The scale is taken before buildTable, because NetFelt and every ui::place call depend on it.
    scale_ = ui::scale();
    adapter_ = new SocketAdapter(app.state().intRule, this);
    adapter_->setListenAddress(listenAddress);
    buildTable();
    buildMenus();
    // The menu bar's height is added on top, since the twip layout covers only the central widget.
    setFixedSize(ui::px(kWidth), ui::px(kHeight) + menuBar()->sizeHint().height());
    // The queue is created before the first refresh, because drawGame asks it whether it is busy.
    animation_ = new ui::AnimationQueue(this);
    // The dialogs and whatever changed meanwhile wait for the table to be
    // shown as it stands.
    animation_->setOnIdle([this] { drawGame(); });
    // Every table step the session reports is turned into an animation group here.
    session().setShowTap([this](const TableShow& show) { showStep(show); });
    connect(adapter_, &SocketAdapter::changed, this, &NetWindow::refresh);
    connect(adapter_, &SocketAdapter::informed, this, [this](const QString& text) { ui::inform(this, text); });
    refresh();
}

// With the tap and idle callbacks cleared and the queue disconnected, nothing queued can call into
// a window that is being destroyed.
NetWindow::~NetWindow() {
    // Nothing is shown any more, whatever the session and the queue still hold.
    session().setShowTap({});
    animation_->setOnIdle({});
    animation_->disconnect();
}

// Every position and size is given in twips through ui::place, at the scale captured in the
// constructor. The felt widget is as tall as the whole window, so it paints the paper under the
// chat as well.
void NetWindow::buildTable() {
    auto* table = new NetFelt(this, scale_);
    table->setObjectName(QStringLiteral("table"));
    table->setFixedSize(ui::size(kWidth, kHeight));
    table->setFont(ui::font(9));
    setCentralWidget(table);
    ui::Pict& pict = app_.pict();
    using Kind = ui::PictureBox::Kind;

    // The contract bar: trump and count, the adjutant card, the suit called
    // for, and the games.
    iKirifuda_ = new ui::PictureBox(Kind::Suit, pict, table);
    iKirifuda_->setObjectName(QStringLiteral("iKirifuda"));
    // The contract bar runs left to right at y 40: trump mark, bid count, adjutant card, lead suit
    // and games played.
    ui::place(iKirifuda_, 120, 40, 250, 250);
    lSengenMaisu_ = plate(table, QStringLiteral("lSengenMaisu"), 400, 40, 520, 250, 11, kWhite);
    lSengenMaisu_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    plate(table, QStringLiteral("Label1"), 930, 40, 600, 250, 8, kWhite)->setText(QStringLiteral("副官："));
    lFukukan_ = plate(table, QStringLiteral("lFukukan"), 1530, 55, 1140, 220, 7.5, kInk);
    lFukukan_->setPlate(QColor(252, 246, 222), QColor(150, 120, 50));
    plate(table, QStringLiteral("Label2"), 2760, 40, 1080, 250, 8, kWhite)->setText(QStringLiteral("請求スート："));
    iDaifudaSuit_ = new ui::PictureBox(Kind::Suit, pict, table);
    iDaifudaSuit_->setObjectName(QStringLiteral("iDaifudaSuit"));
    ui::place(iDaifudaSuit_, 3840, 40, 250, 250);
    plate(table, QStringLiteral("Label3"), 4200, 40, 600, 250, 8, kWhite)->setText(QStringLiteral("試合数："));
    lGames_ = plate(table, QStringLiteral("lGames"), 4800, 40, 480, 250, 8, kWhite);
    lGames_->setText(QStringLiteral("0/0"));

    for (int seat = 0; seat < 5; ++seat) {
        const double x = seatX(seat);
        // A yellow bar above each name, hidden at first; showMarker shows at most one of them.
        iJunban_[seat] = new QWidget(table);
        iJunban_[seat]->setObjectName(QStringLiteral("iJunban%1").arg(seat));
        iJunban_[seat]->setAutoFillBackground(true);
        QPalette bar = iJunban_[seat]->palette();
        bar.setColor(QPalette::Window, QColor(255, 214, 40));
        iJunban_[seat]->setPalette(bar);
        ui::place(iJunban_[seat], x, 400, 900, 60);
        iJunban_[seat]->hide();

        // Names come from other machines: always plain text.
        tName_[seat] = new QLabel(table);
        tName_[seat]->setObjectName(QStringLiteral("tName%1").arg(seat));
        tName_[seat]->setTextFormat(Qt::PlainText);
        tName_[seat]->setWordWrap(true);
        tName_[seat]->setAlignment(Qt::AlignCenter);
        tName_[seat]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        tName_[seat]->setAutoFillBackground(true);
        tName_[seat]->setFont(ui::font(8, true));
        ui::place(tName_[seat], x, 480, 900, 330);

        // The role plate and the count plate sit side by side under the name, at x+90 and x+480,
        // each 330 twips wide.
        lYakusyoku_[seat] = plate(table, QStringLiteral("lYakusyoku%1").arg(seat), x + 90, 840, 330, 250, 9, kInk);
        lYakusyoku_[seat]->setPlate(QColor(250, 246, 228), QColor(60, 70, 60));
        lYakufuda_[seat] = plate(table, QStringLiteral("lYakufuda%1").arg(seat), x + 480, 840, 330, 250, 9, kNameRed);
        lYakufuda_[seat]->setPlate(QColor(255, 255, 255, 215));

        // Where cards come from and go to for this seat; nothing is drawn.
        iSengenSuit_[seat] = new QWidget(table);
        iSengenSuit_[seat]->setObjectName(QStringLiteral("iSengenSuit%1").arg(seat));
        ui::place(iSengenSuit_[seat], x + 270, 800, 360, 60);

        iBafuda_[seat] = new ui::PictureBox(Kind::Card, pict, table);
        iBafuda_[seat]->setObjectName(QStringLiteral("iBafuda%1").arg(seat));
        // The same rectangle as the dashed outline NetFelt draws for this seat.
        ui::place(iBafuda_[seat], x + 120, kTableCardTop, kCardWidth, kCardHeight);
    }

    // The kitty cards are 480 twips apart, at x 300, 780 and 1260.
    for (int k = 0; k < 3; ++k) {
        iSutefuda_[k] = new ui::PictureBox(Kind::Card, pict, table);
        iSutefuda_[k]->setObjectName(QStringLiteral("iSutefuda%1").arg(k));
        ui::place(iSutefuda_[k], kKittyLeft + 480.0 * k, kKittyTop, kCardWidth, kCardHeight);
    }
    // The middle kitty card doubles as the deck: animateDeal sends every card out from
    // kittySpot(1).
    iSutefuda_[1]->setPicture(kCardBack);

    cCancel_ = new QPushButton(QStringLiteral("キャンセル"), table);
    cCancel_->setObjectName(QStringLiteral("cCancel"));
    cCancel_->setFont(ui::font(8));
    ui::place(cCancel_, 2160, 2760, 1320, 330);
    // Only drawLabels shows this button, when the view's cancelVisible flag is set.
    cCancel_->hide();
    cReload_ = new QPushButton(QStringLiteral("最新の情報に更新"), table);
    cReload_->setObjectName(QStringLiteral("cReload"));
    cReload_->setFont(ui::font(8));
    ui::place(cReload_, 3720, 2760, 1560, 330);
    // refresh makes this visible according to the menu state's reloadVisible.
    cReload_->hide();
    connect(cCancel_, &QPushButton::clicked, this,
            [this] { act([](NetSession& s, Tick t) { s.localCancelDiscard(t); }); });
    connect(cReload_, &QPushButton::clicked, this, [this] { act([](NetSession& s, Tick t) { s.reload(t); }); });

    // The comment runs from 1980 twips to 120 twips short of the right edge, which is 3300 twips
    // wide.
    lComment_ = plate(table, QStringLiteral("lComment"), kCommentLeft, kCommentTop, kWidth - 120 - kCommentLeft, 520, 16,
                      QColor(226, 18, 18));
    // The white outline is never thinner than 2 pixels.
    lComment_->setOutline(kWhite, std::max(2.0, ui::px(30) / 2.0));

    // The cards are 360 twips apart but 660 wide, so each one overlaps the next by 300 twips. Slot
    // 12 ends at 5220, inside the 5400 width. The key caption, the card and the key box all lead
    // to handClick(i).
    for (int i = 0; i < 13; ++i) {
        tTefuda_[i] = new QLabel(QString::fromLatin1(kKeyCaptions[i]), table);
        tTefuda_[i]->setObjectName(QStringLiteral("tTefuda%1").arg(i));
        tTefuda_[i]->setAlignment(Qt::AlignCenter);
        tTefuda_[i]->setFont(ui::font(8, true));
        QPalette p = tTefuda_[i]->palette();
        p.setColor(QPalette::WindowText, kWhite);
        tTefuda_[i]->setPalette(p);
        ui::place(tTefuda_[i], 240 + 360.0 * i, kKeyTop, 360, 200);
        iTefuda_[i] = new ui::PictureBox(Kind::Card, pict, table);
        iTefuda_[i]->setObjectName(QStringLiteral("iTefuda%1").arg(i));
        ui::place(iTefuda_[i], 240 + 360.0 * i, kHandTop, kCardWidth, kCardHeight);
        iTefuda_[i]->setClickable(true);
        tTefuda_[i]->installEventFilter(new LabelClick(tTefuda_[i], [this, i] { handClick(i); }));
        connect(iTefuda_[i], &ui::PictureBox::clicked, this, [this, i] { handClick(i); });
    }

    // The moving card, above everything on the felt and clipped to it: a
    // card sent off the table slides off the felt's lower edge.
    moveLayer_ = new QWidget(table);
    moveLayer_->setObjectName(QStringLiteral("moveLayer"));
    // Transparent to the mouse, so clicks on the hand reach the cards under this full-felt layer.
    moveLayer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::place(moveLayer_, 0, 0, kWidth, kFeltHeight);
    iMove_ = new ui::PictureBox(Kind::Card, pict, moveLayer_);
    iMove_->setObjectName(QStringLiteral("iMove"));
    ui::place(iMove_, 0, 0, kCardWidth, kCardHeight);
    iMove_->hide();
    // A widget the size of the moving card gives its own top-left. A smaller anchor, such as the
    // 360×60 seat widget, gives the top-left that puts the card's centre on the anchor's centre.
    const auto home = [this](const QWidget* w) {
        return w->size() == iMove_->size() ? w->pos() : w->geometry().center() - iMove_->rect().center();
    };
    // intZahyo_ holds the card positions: 0–4 are table spots, 5–17 hand slots, 18–20 the kitty
    // and 21–25 the seat anchors. The accessors tableSpot, handSpot, kittySpot and seatSpot read
    // it with the same offsets.
    for (int seat = 0; seat < 5; ++seat) {
        intZahyo_[seat] = home(iBafuda_[seat]);
        intZahyo_[21 + seat] = home(iSengenSuit_[seat]);
    }
    for (int slot = 0; slot < 13; ++slot) intZahyo_[5 + slot] = home(iTefuda_[slot]);
    for (int k = 0; k < 3; ++k) intZahyo_[18 + k] = home(iSutefuda_[k]);
    // 5000 twips down is below the felt's 4350, so a card sent there leaves moveLayer's clipped
    // area.
    offTable_ = QPoint(0, ui::px(5000));

    auto* keyCaption = new QLabel(QStringLiteral("キー"), table);
    ui::place(keyCaption, 120, kChatTop, 360, 315);
    auto* keys = new KeyBox(table);
    // Any character outside the thirteen keys is ignored.
    keys->onKey = [this](const QString& key) {
        if (const int slot = slotOfKey(key); slot >= 0) handClick(slot);
    };
    tKey_ = keys;
    tKey_->setObjectName(QStringLiteral("tKey"));
    tKey_->setAlignment(Qt::AlignCenter);
    ui::place(tKey_, 480, kChatTop, 480, 315);
    auto* chatCaption = new QLabel(QStringLiteral("チャット"), table);
    chatCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::place(chatCaption, 1080, kChatTop, 720, 315);
    tChat_ = new QLineEdit(table);
    tChat_->setObjectName(QStringLiteral("tChat"));
    tChat_->setPlaceholderText(QStringLiteral("Enterで送信"));
    tChat_->setMaxLength(kMaxChatLength);
    ui::place(tChat_, 1860, kChatTop, kWidth - 1860 - 120, 315);
    // Enter sends the line through sendChat.
    connect(tChat_, &QLineEdit::returnPressed, this, &NetWindow::sendChat);

    // The log cannot take focus or be selected. Lines too long for it are cut on the right, and
    // refresh puts the full text in each item's tooltip.
    lChatLog_ = new QListWidget(table);
    lChatLog_->setObjectName(QStringLiteral("lChatLog"));
    lChatLog_->setFocusPolicy(Qt::NoFocus);
    lChatLog_->setSelectionMode(QAbstractItemView::NoSelection);
    lChatLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lChatLog_->setTextElideMode(Qt::ElideRight);
    lChatLog_->setFont(ui::font(8.5));
    ui::place(lChatLog_, 120, kLogTop, kWidth - 240, kLogHeight);
}

// Gives the action an object name and moves fn into the triggered handler. Callers that pass ""
// set the real object name afterwards.
QAction* NetWindow::addAction(QMenu* menu, const QString& text, const char* name, std::function<void()> fn) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
    return a;
}

void NetWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(ui::font(6.5));
    // Each top-level menu gets the same small font as the bar.
    auto menu = [&](const QString& title, const char* name) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(ui::font(6.5));
        return m;
    };

    mConnect_ = menu(QStringLiteral("接続"), "mConnect");
    addAction(mConnect_, QStringLiteral("サーバ"), "mServer", [this] { openHostDialog(); });
    addAction(mConnect_, QStringLiteral("クライアント"), "mClient", [this] { openJoinDialog(); });

    QMenu* game = menu(QStringLiteral("ゲーム"), "mGame");
    mRule_ = addAction(game, QStringLiteral("ルール設定"), "mrule", [this] { openRules(); });
    // Before starting, the recovery-target items take the players' names, falling back to the seat
    // captions. mPlayer_ is only filled further down, but this runs on a click, after buildMenus
    // has finished.
    mStart_ = addAction(game, QStringLiteral("ゲーム開始"), "mStart", [this] {
        const auto& names = session().state().names;
        for (int seat = 0; seat < 5; ++seat)
            mPlayer_[seat]->setText(names[seat].isEmpty() ? seatCaption(seat) : names[seat]);
        act([](NetSession& s, Tick t) { s.startGame(t); });
    });
    game->addSeparator();
    // The adjutant dialog back, for a Napoleon who closed it.
    addAction(game, QStringLiteral("ナポレオン宣言"), "mSengen", [this] { openAdjutantDialog(); });
    addAction(game, QStringLiteral("ゲーム終了"), "mEnd", [this] { quit_(); });

    mServerCommand_ = menu(QStringLiteral("サーバコマンド"), "mServerCommand");
    QMenu* sc = mServerCommand_;
    addAction(sc, QStringLiteral("サーバーの処理をもう一度実行"), "mRerun",
              [this] { act([](NetSession& s, Tick t) { s.rerunStep(t); }); });
    // The six choices share an exclusive QActionGroup. refresh checks the one equal to the
    // session's intSetTimes, so the menu follows the session even when the value is changed
    // elsewhere.
    QMenu* times = sc->addMenu(QStringLiteral("データ送信回数"));
    times->setFont(sc->font());
    times->setObjectName(QStringLiteral("mSetTimes"));
    auto* timesGroup = new QActionGroup(this);
    const char* timesCaptions[6] = {"１セット", "２セット", "３セット", "５セット", "７セット", "10セット"};
    for (int i = 0; i < 6; ++i) {
        const int copies = kSetTimesChoices[i];
        mSetTimes_[i] = addAction(times, QString::fromUtf8(timesCaptions[i]), "", [this, copies] {
            session().setSetTimes(copies);
            refresh();
        });
        // The object name carries the copy count rather than the index, e.g. the 5-copy item is
        // mSetTimes5.
        mSetTimes_[i]->setObjectName(QStringLiteral("mSetTimes%1").arg(copies));
        mSetTimes_[i]->setCheckable(true);
        timesGroup->addAction(mSetTimes_[i]);
    }
    sc->addSeparator();
    addAction(sc, QStringLiteral("文字列変数\"strData\"の表示"), "mShowData", [this] { showDebug(DebugText::Data); });
    addAction(sc, QStringLiteral("文字列変数\"strSendData\"の表示"), "mShowSendData",
              [this] { showDebug(DebugText::SendData); });
    addAction(sc, QStringLiteral("文字列変数\"strJokyo\"の表示"), "mShowJokyo", [this] { showDebug(DebugText::Jokyo); });
    sc->addSeparator();
    addAction(sc, QStringLiteral("プレイヤー名の再送信"), "mNameResend",
              [this] { act([](NetSession& s, Tick t) { s.resendNames(t); }); });
    addAction(sc, QStringLiteral("ルールの再送信"), "mRuleResend",
              [this] { act([](NetSession& s, Tick t) { s.resendRules(t); }); });
    mHaifuResend_ = addAction(sc, QStringLiteral("配札の再送信"), "mHaifuResend",
                              [this] { act([](NetSession& s, Tick t) { s.resendDeal(t); }); });
    mSengenResend_ = sc->addMenu(QStringLiteral("ナポレオン宣言の再送信"));
    mSengenResend_->setObjectName(QStringLiteral("mSengenResend"));
    mSengenResend_->setFont(sc->font());
    // One resend item per seat, each bound to its own seat number.
    for (int seat = 0; seat < 5; ++seat) {
        addAction(mSengenResend_, seatCaption(seat) + QStringLiteral("の宣言"), "",
                  [this, seat] { act([seat](NetSession& s, Tick t) { s.resendBid(seat, t); }); })
            ->setObjectName(QStringLiteral("mSengen%1").arg(seat));
    }
    mFukukanResend_ = addAction(sc, QStringLiteral("副官指定札の再送信"), "mFukukanResend",
                                [this] { act([](NetSession& s, Tick t) { s.resendAdjutant(t); }); });
    mFuseResend_ = addAction(sc, QStringLiteral("伏せ札の再送信"), "mFuseResend",
                             [this] { act([](NetSession& s, Tick t) { s.resendDiscards(t); }); });
    mPlayResend_ = addAction(sc, QStringLiteral("最後に出た札の再送信"), "mPlayResend",
                             [this] { act([](NetSession& s, Tick t) { s.resendPlay(t); }); });
    sc->addSeparator();
    addAction(sc, QStringLiteral("強制切断"), "mKyoseisetudan",
              [this] { act([](NetSession& s, Tick t) { s.forceDisconnect(t); }); });
    QMenu* target = sc->addMenu(QStringLiteral("情報復旧の対象"));
    target->setObjectName(QStringLiteral("mTaisyo"));
    target->setFont(sc->font());
    auto* targetGroup = new QActionGroup(this);
    // The loop runs through kEverybody inclusive: seats 0–4 are listed first and the last item is
    // everybody. The checked item is re-set from intTaisyo in refresh.
    for (int i = 0; i <= kEverybody; ++i) {
        const QString text = i == kEverybody ? QStringLiteral("全員") : seatCaption(i);
        mPlayer_[i] = addAction(target, text, "", [this, i] {
            session().setTaisyo(i);
            refresh();
        });
        mPlayer_[i]->setObjectName(QStringLiteral("mPlayer%1").arg(i));
        mPlayer_[i]->setCheckable(true);
        targetGroup->addAction(mPlayer_[i]);
    }

    // Client commands use the same debug texts as the host ones, under different captions.
    mClientCommand_ = menu(QStringLiteral("クライアントコマンド"), "mClientCommand");
    addAction(mClientCommand_, QStringLiteral("サーバーにもう一度送信"), "mResend",
              [this] { act([](NetSession& s, Tick t) { s.resendToServer(t); }); });
    mClientCommand_->addSeparator();
    addAction(mClientCommand_, QStringLiteral("文字列変数\"strData\"の表示"), "mCShowData",
              [this] { showDebug(DebugText::Data); });
    addAction(mClientCommand_, QStringLiteral("文字列変数\"strWhatSendClientI\"の表示"), "mCShowSendData",
              [this] { showDebug(DebugText::SendData); });
    addAction(mClientCommand_, QStringLiteral("文字列変数\"strJokyo\"の表示"), "mCShowJokyo",
              [this] { showDebug(DebugText::Jokyo); });

    QMenu* window = menu(QStringLiteral("ウインドウ"), "mWindow");
    addAction(window, QStringLiteral("チャットログ"), "mChatLog", [this] { openChatLog(); });
    addAction(window, QStringLiteral("変数一覧"), "mHensu", [this] { openMonitor(); });
    addAction(window, QStringLiteral("前の試合のナポレオン譜"), "mMaeFu", [this] { openPreviousGame(); });
}

// Runs after every adapter change and after menu choices that alter session settings.
void NetWindow::refresh() {
    // Dialogs built since may have left another window's scale behind.
    const ui::ScaleScope scope(scale_);
    const NetState& s = session().state();
    for (int seat = 0; seat < 5; ++seat) {
        // Only a changed name is set again and refitted, since fitName measures up to eight font
        // sizes.
        if (tName_[seat]->text() != s.names[seat]) {
            tName_[seat]->setText(s.names[seat]);
            fitName(tName_[seat]);
        }
        // The local seat's name is red once this machine has a seat.
        QPalette p = tName_[seat]->palette();
        p.setColor(QPalette::Window, kWhite);
        // The name turns red only when this machine has a role and the seat is its own; the
        // palette is rebuilt every time so a lost seat reverts to ink.
        p.setColor(QPalette::WindowText, s.role != Role::None && seat == s.localSeat() ? kNameRed : kInk);
        tName_[seat]->setPalette(p);
    }
    const auto& lines = s.lChatLog.lines();
    // Lines are compared one by one, so a changed line is noticed even when the count is the same.
    bool same = lChatLog_->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < lChatLog_->count(); ++i) same = lChatLog_->item(i)->text() == lines[i];
    // Any difference rebuilds the whole list and scrolls to the newest line.
    if (!same) {
        lChatLog_->clear();
        for (const QString& line : lines) {
            auto* item = new QListWidgetItem(line, lChatLog_);
            item->setToolTip(line);
        }
        lChatLog_->scrollToBottom();
    }

    const NetMenus& m = s.menus;
    // Both the menu and its entry on the bar are switched, so the entry also greys out.
    mConnect_->setEnabled(m.connect);
    mConnect_->menuAction()->setEnabled(m.connect);
    mStart_->setEnabled(m.start);
    mRule_->setEnabled(m.rule);
    mServerCommand_->menuAction()->setEnabled(m.serverCommand);
    mClientCommand_->menuAction()->setEnabled(m.clientCommand);
    mHaifuResend_->setEnabled(m.dealResend);
    mSengenResend_->menuAction()->setEnabled(m.bidResend);
    mFukukanResend_->setEnabled(m.adjutantResend);
    mFuseResend_->setEnabled(m.discardsResend);
    mPlayResend_->setEnabled(m.playResend);
    cReload_->setVisible(m.reloadVisible);
    for (int i = 0; i < 6; ++i) mSetTimes_[i]->setChecked(kSetTimesChoices[i] == s.intSetTimes);
    for (int i = 0; i <= kEverybody; ++i) mPlayer_[i]->setChecked(i == s.intTaisyo);
    // The join dialog reflects connection state and is refreshed with the window.
    if (joinDialog_) static_cast<ClientDialog*>(joinDialog_.data())->refresh();
    drawGame();
}

void NetWindow::drawGame() {
    const NetState& s = session().state();
    const TableGame& n = s.game;
    // The game count is updated even during animation; everything else below waits.
    lGames_->setText(QString::number(session().gamesFinished()));
    // While the table animates, it shows the steps it plays; the rest, and
    // the dialogs, wait for the end (the queue calls here once idle).
    if (animation_->busy()) return;
    // The table shown is the session's current view. The running animation ends with the same
    // drawView, so the two meet once the queue is idle.
    drawView(n.g.view, turnMarkerSeat(n), n.cancelVisible);

    // The dialogs the local player is waited for.
    SeatAction awaited = SeatAction::None;
    if (s.role == Role::Host) {
        const HostStep h = WhatDoServer(n, s.bMancom);
        if (h.kind == HostStep::Kind::Local) awaited = h.action;
    } else if (s.role == Role::Client) {
        const ClientStep c = WhatDoClient(n);
        if (c.kind == ClientStep::Kind::Local) awaited = c.action;
    }
    // True while the game is still at the point where the local player last answered a dialog, so
    // the same dialog is not offered again.
    const bool answered = answeredAt_ == pointOf(session());
    // A dialog just answered is closed but not yet deleted: the next turn
    // (it may come at once) opens a new one.
    const auto open = [](const QPointer<QWidget>& d) { return d && d->isVisible(); };
    // suitDialog_ serves both the bid dialog and the Joker suit form.
    if (awaited == SeatAction::Bid && !answered && !open(suitDialog_)) openBidDialog(false);
    // Closes the shared dialog once no bid is awaited, but leaves it open while a Joker suit is
    // still being picked.
    if (awaited != SeatAction::Bid && suitDialog_ && n.strJokyo != NetStatus::PickingSuit) suitDialog_->close();
    if (awaited == SeatAction::Adjutant && !answered && !open(adjutantDialog_)) openAdjutantDialog();
    if (awaited != SeatAction::Adjutant && adjutantDialog_) adjutantDialog_->close();
}

// Also hides and blanks the moving card, so a cut-short animation leaves no stray card on the
// felt.
void NetWindow::drawView(const TableView& v, int marker, bool cancelVisible) {
    drawLabels(v, cancelVisible);
    drawCards(v);
    showMarker(marker);
    iMove_->hide();
    iMove_->setPicture(kPicBlank);
}

void NetWindow::drawLabels(const TableView& v, bool cancelVisible) {
    cCancel_->setVisible(cancelVisible);
    for (int seat = 0; seat < 5; ++seat) {
        const SeatView& sv = v.seat[seat];
        lYakusyoku_[seat]->setText(QString::fromStdString(sv.role));
        // The cyan plate marks the same flag arraySyohaiKettei reads when it adds up the Napoleon
        // side's face cards.
        lYakusyoku_[seat]->setPlate(sv.roleCyan ? QColor(0, 255, 255) : QColor(250, 246, 228), QColor(60, 70, 60));
        lYakufuda_[seat]->setText(QString::fromStdString(sv.count));
    }
    iKirifuda_->setPicture(v.trumpMark);
    lSengenMaisu_->setText(QString::fromStdString(v.bidCount));
    lFukukan_->setText(QString::fromStdString(v.adjutant));
    iDaifudaSuit_->setPicture(v.leadSuitMark);
    lComment_->setText(QString::fromStdString(v.centreMessage));
}

void NetWindow::drawCards(const TableView& v) {
    for (int seat = 0; seat < 5; ++seat) iBafuda_[seat]->setPicture(v.seat[seat].table);
    for (int i = 0; i < 13; ++i) iTefuda_[i]->setPicture(v.hand[i]);
    for (int k = 0; k < 3; ++k) iSutefuda_[k]->setPicture(v.kitty[k]);
}

// Shows at most one marker; a seat outside 0..4 hides them all.
void NetWindow::showMarker(int seat) {
    for (int s = 0; s < 5; ++s) iJunban_[s]->setVisible(s == seat);
}

QPoint NetWindow::tableSpot(int seat) const { return intZahyo_[seat]; }
QPoint NetWindow::handSpot(int slot) const { return intZahyo_[5 + slot]; }
QPoint NetWindow::kittySpot(int k) const { return intZahyo_[18 + k]; }
QPoint NetWindow::seatSpot(int seat) const { return intZahyo_[21 + seat]; }

// The hand area runs from the first key caption's top-left to the last card's bottom-right, in
// global coordinates. cornersBottom lies 2/5 of the way down the cards. When no screen is known or
// no placement is found, the dialog is centred on the window instead.
void NetWindow::placeClearOfHand(QWidget* dialog) const {
    const QWidget* table = iTefuda_.front()->parentWidget();
    const QRect keys = tTefuda_.front()->geometry();
    const QRect last = iTefuda_.back()->geometry();
    const QRect hand(table->mapToGlobal(keys.topLeft()), table->mapToGlobal(last.bottomRight()));
    const int cornersBottom = table->mapToGlobal(QPoint(0, last.top() + last.height() * 2 / 5)).y();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect outer = frameGeometry();
    // The dialog's frame is not known before it is shown: take the window's.
    const QSize frame(outer.width() - width(), outer.height() - height());
    const std::optional<QPoint> at =
        screen ? ui::placeClearOfHand(screen->availableGeometry(), outer, dialog->size() + frame, hand, cornersBottom)
               : std::nullopt;
    if (at) dialog->move(*at);
    else centreOn(dialog, this);
}

// A negative speed_ means the speed comes from the session scheduler's pace. showStep animates
// only when the result is above zero.
double NetWindow::animationSpeed() const { return speed_ >= 0 ? speed_ : adapter_->session().scheduler().pace(); }

void NetWindow::cardMove(ui::AnimationQueue::Group& g, QPoint from, QPoint to, int card) {
    // Four steps of a fifth of the way, then the end point, 10 ms each.
    const QPoint step = (to - from) / 5;
    // The first action shows the card at its start point; the movement actions come after it.
    g.add([this, from, card] {
        iMove_->setPicture(card);
        iMove_->move(from);
        iMove_->show();
        iMove_->raise();
    });
    for (int i = 1; i <= 4; ++i) g.add([this, at = from + step * i] { iMove_->move(at); }, kCardStepMs);
    g.add([this, to] { iMove_->move(to); }, kCardStepMs);
    // Hiding and blanking the card afterwards leaves the layer empty for the next move.
    g.add([this] {
        iMove_->hide();
        iMove_->setPicture(kPicBlank);
    });
}

// Four on–off cycles of kBlinkPhaseMs each, eight phases in all, ending with the marker on.
void NetWindow::blink(ui::AnimationQueue::Group& g, int seat) {
    for (int i = 0; i < 4; ++i) {
        g.add([this, seat] { showMarker(seat); }, kBlinkPhaseMs);
        g.add([this] { showMarker(kNoSeat); }, kBlinkPhaseMs);
    }
    g.add([this, seat] { showMarker(seat); });
}

// The first faceDown slots turn face down from left to right, skipping empty slots. Then all
// thirteen slots, from 12 down to 0, show the final hand.
void NetWindow::turnHand(ui::AnimationQueue::Group& g, const int16_t (&hand)[13], uint32_t slotMs, int faceDown) {
    for (int slot = 0; slot < faceDown; ++slot)
        g.add([this, slot] {
            if (iTefuda_[slot]->picture() != kPicBlank) iTefuda_[slot]->setPicture(kCardBack);
        }, slotMs);
    for (int slot = 12; slot >= 0; --slot) g.add([this, slot, c = hand[slot]] { iTefuda_[slot]->setPicture(c); }, slotMs);
}

// Whatever the steps show, the finish call draws the step's complete view. A speed of zero or less
// gives a group with only that finish, so the table jumps straight to the result.
void NetWindow::showStep(const TableShow& show) {
    ui::AnimationQueue::Group g;
    g.finish = [this, view = show.view, marker = show.marker, cancel = show.cancelVisible] {
        drawView(view, marker, cancel);
    };
    const double speed = animationSpeed();
    if (speed > 0) {
        switch (show.kind) {
        case TableShow::Kind::Deal: animateDeal(g, show); break;
        case TableShow::Kind::Bid: break;  // Bar(0): the next seat's marker, at the end
        case TableShow::Kind::Napoleon:
            g.add([this, view = show.view, cancel = show.cancelVisible] { drawLabels(view, cancel); });
            blink(g, show.seat);
            break;
        case TableShow::Kind::Adjutant: animateAdjutant(g, show); break;
        case TableShow::Kind::DiscardPicked:
            g.add([this, view = show.view, cancel = show.cancelVisible, slot = show.slot] {
                drawLabels(view, cancel);
                iTefuda_[slot]->setPicture(kPicBlank);
            });
            cardMove(g, handSpot(show.slot), tableSpot(show.spot), show.card);
            break;
        case TableShow::Kind::DiscardCancelled:
            g.add([this, view = show.view, cancel = show.cancelVisible, spot = show.spot] {
                drawLabels(view, cancel);
                iBafuda_[spot]->setPicture(kPicBlank);
            });
            cardMove(g, tableSpot(show.spot), handSpot(show.slot), show.card);
            break;
        case TableShow::Kind::Discards: animateDiscards(g, show); break;
        case TableShow::Kind::Card: animateCard(g, show); break;
        }
    }
    animation_->add(std::move(g), speed);
}

// Starts from a table empty except for the deck card in the middle kitty spot.
void NetWindow::animateDeal(ui::AnimationQueue::Group& g, const TableShow& show) {
    // The table cleared but for the deck.
    g.add([this, view = show.view] {
        TableView cleared = view;
        for (auto& h : cleared.hand) h = kPicBlank;
        for (auto& seat : cleared.seat) seat.table = kPicBlank;
        cleared.kitty[0] = cleared.kitty[2] = kPicBlank;
        cleared.kitty[1] = kCardBack;
        drawView(cleared, kNoSeat, false);
    });
    const QPoint deck = kittySpot(1);
    const int local = show.localSeat;
    for (int i = 0; i < 50; ++i) {
        // Cards go round the seats in turn: i = 7 goes to seat 2 as its card in slot 1. Ten rounds
        // give each seat ten cards.
        const int seat = i % 5, slot = i / 5;
        if (seat != local) {
            cardMove(g, deck, seatSpot(seat), kCardBack);
            continue;
        }
        cardMove(g, deck, handSpot(slot), kCardBack);
        // Only the local seat sees its cards face up, each as it arrives in its slot.
        g.add([this, slot, c = show.dealt[slot]] { iTefuda_[slot]->setPicture(c); });
    }
    // Kitty spots 0 and 2 are filled; spot 1 is the deck and already shows a card back.
    for (int k : {0, 2}) {
        cardMove(g, deck, kittySpot(k), kCardBack);
        g.add([this, k] { iSutefuda_[k]->setPicture(kCardBack); });
    }
    // The ten dealt cards flip face down and then come back as the sorted hand.
    turnHand(g, show.view.hand, kSlotMs, 10);
}

void NetWindow::animateAdjutant(ui::AnimationQueue::Group& g, const TableShow& show) {
    g.add([this, view = show.view, cancel = show.cancelVisible] { drawLabels(view, cancel); });
    // Only the Napoleon's own machine sees the kitty's faces.
    if (show.seat == show.localSeat) {
        // The Napoleon sees the kitty card by card, then takes it into the
        // three empty slots of his hand and sorts the thirteen.
        for (int k = 0; k < 3; ++k) g.add([this, k, c = show.cards[k]] { iSutefuda_[k]->setPicture(c); }, kKittyCardMs);
        g.pause(kKittyWaitMs);
        for (int k = 0; k < 3; ++k) {
            g.add([this, k] { iSutefuda_[k]->setPicture(kPicBlank); });
            cardMove(g, kittySpot(k), handSpot(k), show.cards[k]);
            g.add([this, k, c = show.cards[k]] { iTefuda_[k]->setPicture(c); });
        }
        turnHand(g, show.view.hand, kSlotMs, 13);
        return;
    }
    // The others see three backs go to him.
    g.pause(kKittyWaitMs);
    for (int k = 0; k < 3; ++k) {
        g.add([this, k] { iSutefuda_[k]->setPicture(kPicBlank); });
        cardMove(g, kittySpot(k), seatSpot(show.seat), kCardBack);
    }
}

// The three discards go into the kitty spots, one every kDiscardGapMs.
void NetWindow::animateDiscards(ui::AnimationQueue::Group& g, const TableShow& show) {
    g.add([this, view = show.view, cancel = show.cancelVisible] { drawLabels(view, cancel); });
    // Face cards lie face up, for the first trick's winner to take.
    const auto lying = [](int c) { return isFaceCard(c) ? c : kCardBack; };
    if (show.seat == show.localSeat) {
        // The third pick joins the other two on the table, and the three
        // go down from there.
        if (show.slot >= 0 && show.spot >= 1 && show.spot <= 4) {
            g.add([this, slot = show.slot] { iTefuda_[slot]->setPicture(kPicBlank); });
            cardMove(g, handSpot(show.slot), tableSpot(show.spot), show.card);
            g.add([this, spot = show.spot, c = show.card] { iBafuda_[spot]->setPicture(c); });
        }
        // Discard k sits on table spot k+1, the spot the discard picks use, and goes to kitty spot
        // k.
        for (int k = 0; k < 3; ++k) {
            g.add([this, k] { iBafuda_[k + 1]->setPicture(kPicBlank); });
            cardMove(g, tableSpot(k + 1), kittySpot(k), show.cards[k]);
            g.add([this, k, c = lying(show.cards[k])] { iSutefuda_[k]->setPicture(c); }, kDiscardGapMs);
        }
        turnHand(g, show.view.hand, kSlotMs, 13);
        return;
    }
    // Other machines see the cards come from the Napoleon's seat anchor.
    for (int k = 0; k < 3; ++k) {
        cardMove(g, seatSpot(show.seat), kittySpot(k), lying(show.cards[k]));
        g.add([this, k, c = lying(show.cards[k])] { iSutefuda_[k]->setPicture(c); }, kDiscardGapMs);
    }
}

void NetWindow::animateCard(ui::AnimationQueue::Group& g, const TableShow& show) {
    // w is kNoSeat when this card did not complete a trick.
    const int seat = show.seat;
    const int w = show.trick ? show.trick->winner : kNoSeat;
    // The labels as they stand once the card is down; the winner's count
    // grows as the face cards reach him.
    TableView start = show.view;
    int count = 0;
    if (show.trick) {
        // The winner's count starts at the final count less the face cards taken, and never below
        // zero. For example, a final 7 with 3 taken starts at 4 and shows 5, 6 and 7 as the cards
        // arrive.
        count = std::max(0, show.view.maisu[w] - show.trick->faceCards);
        start.seat[w].count.assign(smallNumber(count));
    }
    // show.view already has the trick cleared. For a completed trick, the comment and lead suit
    // still on screen are kept until the trick is taken. A reveal replaces the comment either way.
    g.add([this, start, trick = show.trick.has_value(), revealed = show.revealed] {
        TableView v = start;
        if (revealed) v.centreMessage = "副官発覚！";
        if (trick) {
            // The lead suit and the comment stay until the trick is taken.
            if (!revealed) v.centreMessage = lComment_->text().toStdString();
            v.leadSuitMark = static_cast<int16_t>(iDaifudaSuit_->picture());
        }
        drawLabels(v, false);
    });
    // A slot means the card came from the local hand. Otherwise it comes from the seat's anchor.
    if (show.slot >= 0) {
        g.add([this, slot = show.slot] { iTefuda_[slot]->setPicture(kPicBlank); });
        cardMove(g, handSpot(show.slot), tableSpot(seat), show.card);
    } else {
        cardMove(g, seatSpot(seat), tableSpot(seat), show.card);
    }
    g.add([this, seat, c = show.card] { iBafuda_[seat]->setPicture(c); });
    // The local hand is redrawn at kPlayedSlotMs per slot to close the gap the played card left.
    if (seat == show.localSeat) turnHand(g, show.view.hand, kPlayedSlotMs, 13);
    if (show.revealed) blink(g, seat);
    if (!show.trick) return;

    // The trick taken: the winner blinks, then the face cards go to him
    // and the others off the table, 100 ms apart; the first trick's
    // winner takes the face cards among the discards too.
    g.add([this, comment = QString::fromStdString(show.trick->comment)] {
        lComment_->setText(comment);
        iDaifudaSuit_->setPicture(kPicBlank);
    });
    blink(g, w);
    // take captures count by reference and the inner action copies it. Each face card therefore
    // shows the running total it reached, not the final one.
    const auto take = [&](const QPoint& from, int card, const std::function<void()>& blank) {
        g.add(blank);
        const bool face = isFaceCard(card);
        cardMove(g, from, face ? seatSpot(w) : offTable(), card);
        if (face) ++count;
        g.add([this, w, face, count] {
            if (face) lYakufuda_[w]->setText(QString::fromStdString(std::string(smallNumber(count))));
        }, kDiscardGapMs);
    };
    // From the first-trick discards, only face cards travel face up, to the winner; the rest go
    // off the table as backs.
    if (show.firstTrick)
        for (int k = 0; k < 3; ++k)
            take(kittySpot(k), isFaceCard(show.cards[k]) ? show.cards[k] : kCardBack,
                 [this, k] { iSutefuda_[k]->setPicture(kPicBlank); });
    // Spots showing kPicBlank are skipped.
    for (int s = 0; s < 5; ++s)
        if (show.table[s] != kPicBlank) take(tableSpot(s), show.table[s], [this, s] { iBafuda_[s]->setPicture(kPicBlank); });
}

void NetWindow::handClick(int slot) {
    // The hand on show is not yet the hand the game holds: a click waits
    // for the table to catch up (and a second card cannot slip in).
    if (animation_->busy()) return;
    HandClick click;
    // act passes the session and a tick in; the click's outcome is copied out through the
    // reference capture.
    act([&](NetSession& s, Tick t) { click = s.localHandClick(slot, t); });
    // Leading the Joker opens the same dialog in suit-only mode.
    if (click.kind == HandClick::Kind::AskSuit) openBidDialog(true);
}

void NetWindow::openBidDialog(bool suitOnly) {
    // Only one bid or suit dialog is open at a time.
    if (suitDialog_) suitDialog_->close();
    const BidDialog model = suitOnly ? openSuitDialog() : net::openBidDialog(session().state().game);
    auto* d = new SuitDialog(app_.pict(), model, [this, suitOnly](int value) {
        // Recording the answer point before acting stops drawGame from reopening a dialog for this
        // same point.
        answeredAt_ = pointOf(session());
        if (suitOnly) act([value](NetSession& s, Tick t) { s.localJokerSuit(value, t); });
        else act([value](NetSession& s, Tick t) { s.localBid(value, t); });
    }, this);
    // Deleted on close; the QPointer then reads null.
    d->setAttribute(Qt::WA_DeleteOnClose);
    suitDialog_ = d;
    placeClearOfHand(d);
    d->show();
}

void NetWindow::openAdjutantDialog() {
    const NetState& s = session().state();
    const TableGame& n = s.game;
    // The menu item can call this at any time, so the dialog opens only while an adjutant is being
    // named and the local seat is the Napoleon.
    if (n.strJokyo != NetStatus::NamingAdjutant || n.g.intNapoleon != s.localSeat()) return;
    if (adjutantDialog_) adjutantDialog_->close();
    auto* d = new AdjutantDialog(app_.pict(), n.g.intSengenSuit, [this](int card) {
        answeredAt_ = pointOf(session());
        act([card](NetSession& s, Tick t) { s.localAdjutant(card, t); });
    }, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    adjutantDialog_ = d;
    placeClearOfHand(d);
    d->show();
}

void NetWindow::openPreviousGame() {
    const std::optional<PreviousNetGame> game = previousGame(session().state().game);
    // Nothing is shown until a game has finished.
    if (!game) {
        ui::inform(this, QStringLiteral("まだ終わった試合がありません。"));
        return;
    }
    QWidget* w = makeNetRecordWindow(app_, *game, session().state().names);
    centreOn(w, this);
    w->show();
}

void NetWindow::sendChat() {
    // The text is copied before the box is cleared, and an empty line is not sent.
    const QString text = tChat_->text();
    if (text.isEmpty()) return;
    tChat_->clear();
    act([&text](NetSession& s, Tick t) { s.chat(text, t); });
}

void NetWindow::openHostDialog() {
    // Connecting is possible only while the connect menu is enabled; the host and join dialogs
    // exclude each other.
    if (!session().state().menus.connect) return;
    if (joinDialog_) joinDialog_->close();
    // An existing dialog is shown again and raised rather than rebuilt.
    if (!hostDialog_) {
        hostDialog_ = new ServerDialog(*this, defaultName(app_), this);
        centreOn(hostDialog_, this);
    }
    hostDialog_->show();
    hostDialog_->raise();
    hostDialog_->activateWindow();
}

void NetWindow::openJoinDialog() {
    if (!session().state().menus.connect) return;
    if (hostDialog_) hostDialog_->close();
    if (!joinDialog_) {
        joinDialog_ = new ClientDialog(*this, defaultName(app_), this);
        centreOn(joinDialog_, this);
    }
    // Refreshed before showing, so it reflects the current connection state.
    static_cast<ClientDialog*>(joinDialog_.data())->refresh();
    joinDialog_->show();
    joinDialog_->raise();
    joinDialog_->activateWindow();
}

void NetWindow::openRules() {
    if (rules_) rules_->close();
    NetRuleForm form;
    NetState& s = session().state();
    form.rules = s.game.g.intRule;
    form.host = s.role == Role::Host;
    // Every machine decides tricks by the same rules: they change only
    // between games, and only on the host.
    form.editable = form.host && s.status() == NetStatus::Waiting;
    form.onSet = [this] { act([](NetSession& n, Tick t) { n.rulesSet(t); }); };
    auto* w = new ConfigWindow(app_, form);
    // Parented to this window but keeps its own window flags, so it stays a separate window.
    w->setParent(this, w->windowFlags());
    w->setAttribute(Qt::WA_DeleteOnClose);
    rules_ = w;
    w->show();
}

void NetWindow::openChatLog() {
    // The chat log window is rebuilt on each open.
    if (chatLog_) chatLog_->close();
    chatLog_ = new ChatLogWindow(*this, this);
    chatLog_->show();
}

void NetWindow::openMonitor() {
    // Built once and then only shown and raised.
    if (!monitor_) monitor_ = new MonitorWindow(*this, this);
    monitor_->show();
    monitor_->raise();
}

void NetWindow::showDebug(DebugText which) { ui::inform(this, session().debugText(which)); }

void NetWindow::closeEvent(QCloseEvent* e) {
    // The window has no close box; closed from outside all the same, it
    // leaves the table (after asking) and goes back to the menu instead of
    // ending the program.
    if (e->spontaneous()) {
        if (!ui::ask(this, QStringLiteral("ネットワーク対戦をやめてメニューに戻りますか？"))) {
            e->ignore();
            return;
        }
        app_.showMenu();
    }
    e->accept();
}

// Uses the constructor's default for the listen address.
QWidget* makeNetWindow(ui::App& app) { return new NetWindow(app); }

}  // namespace tarvello::net
