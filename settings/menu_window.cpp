/*
 * Builds the main menu and routes each button and menu item to another window through ui::App. The
 * constructor builds the widgets once and then runs load(); makeMenuWindow reuses an open menu by
 * running load() again. Before opening a window, a launch writes the choice that window reads into
 * the shared game state (intPhase, bNetPlay or intSeisekiMode), then closes the menu. Only a close
 * the window system starts ends the program.
 */
#include "settings/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "core/reset.h"
#include "ui/twips.h"

namespace tarvello {

namespace {

// All sizes and positions here go through ui::size, ui::place and ui::px, which turn them into
// pixels.
constexpr double kClientW = 6780, kClientH = 4740;
// Buttons sit on a three-by-three grid indexed by an entry's column and row, so column 1, row 2
// puts a button at x 2280, y 3240.
constexpr double kColumns[3] = {120, 2280, 4440};
constexpr double kRows[3] = {840, 2040, 3240};
constexpr double kButtonW = 2055, kButtonH = 255;
// A description label starts 240 below its button's top and is 855 high, so the first row's labels
// end at 840 + 240 + 855 = 1935, before the next row at 2040.
constexpr double kLabelBelow = 240, kLabelH = 855;
// The descriptions are long; this size fits the longest in its label.
constexpr double kLabelPoints = 8;

// The title in bold italic. The Japanese font has neither face, and the
// toolkit slants it but does not thicken it, so the letters are drawn as
// outlines: slanted, filled and stroked.
class TitleLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont upright = font();
        upright.setItalic(false);
        upright.setBold(false);
        QPainterPath path;
        // addText puts the baseline at y 0, so the outline lies above the origin until it is moved
        // to the centre below.
        path.addText(0, 0, upright, text());
        // With a negative horizontal shear, points above the baseline (negative y) move right,
        // which slants the letters forward.
        path = QTransform().shear(-0.2, 0).map(path);
        const QRectF box = path.boundingRect();
        // Centring uses the box of the already slanted outline, so the slant does not push the
        // title off centre.
        path.translate(width() / 2.0 - box.center().x(), height() / 2.0 - box.center().y());
        const QColor ink = palette().color(QPalette::WindowText);
        p.fillPath(path, ink);
        // The stroke is 3.5% of the pixel size and thickens the filled letters to look bold; a
        // 48-pixel font gets a 1.68-pixel pen.
        const double weight = upright.pixelSize() * 0.035;
        p.strokePath(path, QPen(ink, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
};

// Without setAutoFillBackground the Window colour is not painted and the parent shows through the
// child widget.
void fill(QWidget* w, const QColor& background, const QColor& text = Qt::black) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

MenuWindow::MenuWindow(ui::App& app) : app_(app) {
    setObjectName(QStringLiteral("First"));
    ui::fixWindow(this, kClientW, kClientH, ui::App::caption(ui::WindowId::Menu));
    build();
    load();
}

void MenuWindow::build() {
    // The menu bar sits above the client area, which keeps its own size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    QMenu* seiseki = bar->addMenu(QStringLiteral("成績"));
    // A popup menu is a window of its own, and Qt does not pass a parent's font on to windows, so
    // the menu is given the window's font directly.
    seiseki->setFont(font());
    QAction* mTujo = seiseki->addAction(QStringLiteral("通常プレイ"));
    mTujo->setObjectName(QStringLiteral("mTujo"));
    // Mode 71 is ordinary play and 70 network play; the overall results window reads the mode back
    // from intSeisekiMode to choose its file and caption.
    connect(mTujo, &QAction::triggered, this, [this] { showResults(71, QStringLiteral("総合成績(通常プレイ)")); });
    QAction* mNet = seiseki->addAction(QStringLiteral("ネットワーク対戦"));
    mNet->setObjectName(QStringLiteral("mNet"));
    connect(mNet, &QAction::triggered, this,
            [this] { showResults(70, QStringLiteral("総合成績(ネットワーク対戦)")); });
    layout->setMenuBar(bar);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::size(kClientW, kClientH));
    fill(client, ui::vbColor(0x0000FFFF));
    layout->addWidget(client);
    // The window height is the client height plus the bar's, so the bar takes no room from the
    // grid.
    setFixedSize(ui::size(kClientW, kClientH) + QSize(0, bar->sizeHint().height()));

    auto* title = new TitleLabel(QStringLiteral("Tarvello2"), client);
    title->setObjectName(QStringLiteral("lTitle"));
    title->setFont(ui::font(36, true, true));
    title->setAlignment(Qt::AlignCenter);
    fill(title, ui::vbColor(0x0000FF00), ui::vbColor(0x000000FF));
    ui::place(title, 120, 0, 6540, 780);

    // Each entry keeps a button's layout and its action together; the action takes the menu by
    // reference, so the lambdas capture nothing.
    struct Entry {
        const char* name;
        const char* caption;
        const char* description;  // nullptr: no label underneath
        int column, row;
        std::function<void(MenuWindow&)> action;
    };
    const Entry entries[] = {
        {"Command1_0", "通常プレイ", "コンピュータと対戦します。", 0, 0,
         [](MenuWindow& m) { m.launch(ui::WindowId::Game); }},
        {"Command1_3", "ナポレオン譜入力",
         "札を一手一手入力して、このソフト専用のナポレオン譜に変換します。すべてはここから。", 1, 0,
         [](MenuWindow& m) { m.launch(ui::WindowId::RecordInput); }},
        {"Command3", "コンフィグ", "各種の設定を行います。", 2, 0,
         [](MenuWindow& m) { m.launch(ui::WindowId::Config); }},
        {"Command1_1", "リプレイ",
         "このソフト専用の形式のナポレオン譜を読み込んで、試合を一手一手振り返る事ができます。", 0, 1,
         [](MenuWindow& m) { m.launchRecord(Phase::Replay); }},
        {"Command1_4", ".npf→テキスト",
         "このソフト専用の形式のナポレオン譜を、掲示板やメールなどで使えるテキスト形式に変換します。", 1, 1,
         [](MenuWindow& m) { m.launchRecord(Phase::RecordToText); }},
        {"Command4", "ネットワーク対戦", "ネットワークで対戦します。", 2, 1,
         [](MenuWindow& m) { m.launchNetwork(); }},
        {"Command1_2", "手札分配プレイ",
         "このソフト専用の形式のナポレオン譜を読み込んで、その譜と全く同じ札で対戦する事ができます。", 0, 2,
         [](MenuWindow& m) { m.launchRecord(Phase::SameDeal); }},
        {"Command1_6", "テキスト→.npf",
         "上の操作の逆で、テキスト形式からこのソフト専用の形式のナポレオン譜に変換します。", 1, 2,
         [](MenuWindow& m) { m.launch(ui::WindowId::TextToRecord); }},
        {"Command2", "終了", nullptr, 2, 2, [](MenuWindow& m) { m.endProgram(); }},
    };
    for (const Entry& e : entries) {
        const double x = kColumns[e.column], y = kRows[e.row];
        if (e.description) {
            auto* label = new QLabel(QString::fromUtf8(e.description), client);
            // A label's name is the button's with "l" in front, e.g. "lCommand3".
            label->setObjectName(QStringLiteral("l") + QString::fromLatin1(e.name));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFont(ui::font(kLabelPoints));
            label->setMargin(ui::px(30));
            fill(label, ui::vbColor(0x00C0C0FF));
            ui::place(label, x, y + kLabelBelow, kButtonW, kLabelH);
        }
        auto* button = new QPushButton(QString::fromUtf8(e.caption), client);
        button->setObjectName(QString::fromLatin1(e.name));
        ui::place(button, x, y, kButtonW, kButtonH);
        // The action is copied into the connection because entries is a local array that is gone
        // once build returns.
        auto action = e.action;
        connect(button, &QPushButton::clicked, this, [this, action] { action(*this); });
    }

    // ".npf→HTML" belongs to the same group of buttons but is not offered.
    auto* html = new QPushButton(QStringLiteral(".npf→HTML"), client);
    html->setObjectName(QStringLiteral("Command1_5"));
    // It sits 480 below the last grid row, in the column of "終了", which has no description label.
    ui::place(html, kColumns[2], kRows[2] + 480, kButtonW, kButtonH);
    html->setEnabled(false);
    html->hide();
}

// Runs when the menu is constructed and again each time makeMenuWindow reuses an open menu.
void MenuWindow::load() { MenuReset(app_.state()); }

void MenuWindow::launch(ui::WindowId id) {
    // The next window opens before the menu closes, so a window is always showing. This close() is
    // not spontaneous, so closeEvent does not end the program.
    app_.open(id);
    close();
}

void MenuWindow::launchRecord(Phase phase) {
    // The record chooser reads what to do with the record from intPhase.
    app_.state().intPhase = phase;
    launch(ui::WindowId::RecordChooser);
}

void MenuWindow::launchNetwork() {
    // The flag is set before the network window opens, so that window sees network play from the
    // start.
    app_.state().bNetPlay = true;
    launch(ui::WindowId::Network);
}

void MenuWindow::showResults(int16_t mode, const QString& caption) {
    // Opening the view again shows it freshly loaded.
    app_.state().intSeisekiMode = mode;
    // The mode is stored first because the results window reads intSeisekiMode when it is built;
    // closing an open view makes open() build a new one.
    if (QWidget* old = app_.find(ui::WindowId::OverallResults)) old->close();
    // The caption is set only when open returns a window.
    if (QWidget* w = app_.open(ui::WindowId::OverallResults)) w->setWindowTitle(caption);
}

void MenuWindow::endProgram() { app_.quit(); }

void MenuWindow::closeEvent(QCloseEvent* event) {
    // The menu has no close box; a window manager that closes it anyway
    // ends the program, as "終了" would, instead of leaving it running with
    // no window to come back to.
    if (event->spontaneous()) {
        event->accept();
        endProgram();
        return;
    }
    // Closes made by the program, such as the one in launch(), get the default handling, which
    // accepts the event and only hides the menu.
    QWidget::closeEvent(event);
}

QWidget* makeMenuWindow(ui::App& app) {
    // dynamic_cast gives null both when no menu is open and when the window found is not a
    // MenuWindow; either way a new menu is built.
    if (auto* menu = dynamic_cast<MenuWindow*>(app.find(ui::WindowId::Menu))) {
        menu->load();
        return menu;
    }
    return new MenuWindow(app);
}

}  // namespace tarvello
