/*
 * The settings window in two modes. The one-argument constructor works on config.dat and the game
 * state's intRule; the NetRuleForm constructor works on a network table's rules and writes no
 * file. build() makes every widget for both modes, so it must run before loadOrdinary() or
 * loadNetwork(), which fill the widgets and, at a table, hide and close up rows. Each "変更" press
 * changes a rule in place through rulesOf() and then redraws every row with showOptions(). The
 * seat row is the exception: it is kept in seatSetting_ and reaches only the file.
 */
#include "settings/config_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>

#include "core/text_file.h"
#include "settings/config_file.h"
#include "settings/play_level.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/twips.h"

namespace tarvello {

namespace {

// Columns of a row: the caption box, the value, the "変更" button.
constexpr double kCaptionX = 120, kCaptionW = 1575;
// Positions and sizes in the units ui::place takes; loadNetwork converts them with ui::px to
// compare them with widget pixels.
constexpr double kValueX = 1815, kValueW = 1215;
constexpr double kButtonX = 3150, kButtonW = 930;
constexpr double kRowH = 315;
// The points rows hold two caption/box pairs.
constexpr double kPointCaptionW = 1095, kPointBoxW = 735;
constexpr double kPointLeftX = 120, kPointRightX = 2190;

const QColor kGrey = ui::vbColor(0x00C0C0C0);
const QColor kLightRed = ui::vbColor(0x00C0C0FF);

// Window colours the labels and Base colours the line edits, so one call serves both. A QLabel
// paints its own background only with autoFillBackground set.
void paint(QWidget* w, const QColor& background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A locked grey box with the row's caption.
QLineEdit* captionBox(QWidget* parent, const QString& text, double x, double y, double w) {
    // Read-only and NoFocus, so the box can neither be edited nor reached with Tab.
    auto* box = new QLineEdit(text, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    paint(box, kGrey);
    ui::place(box, x, y, w, kRowH);
    return box;
}

QLabel* valueLabel(QWidget* parent, const char* name, const QString& text, double y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    paint(label, kLightRed);
    ui::place(label, kValueX, y, kValueW, kRowH);
    return label;
}

// For the seat and series-length rows, which change only through their buttons; the one-character
// limit is lifted by setBoxText when a longer value comes in.
QLineEdit* lockedBox(QWidget* parent, const char* name, const QString& text, double y) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    paint(box, kLightRed);
    ui::place(box, kValueX, y, kValueW, kRowH);
    return box;
}

QLineEdit* pointBox(QWidget* parent, const char* name, const QString& text, int maxLength, double x, double y) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    ui::place(box, x, y, kPointBoxW, kRowH);
    return box;
}

// The length limits are for typing; a longer value from the file is shown
// whole rather than cut, so that writing it back does not change it.
void setBoxText(QLineEdit* box, const QString& text) {
    // Example: a points box limited to 3 that is given "1000" from the file gets a limit of 4 and
    // shows the whole value.
    if (text.size() > box->maxLength()) box->setMaxLength(static_cast<int>(text.size()));
    box->setText(text);
}

}  // namespace

// build() comes first because loadOrdinary() writes into the widgets it creates.
ConfigWindow::ConfigWindow(ui::App& app) : ui::ActivityWindow(app) {
    setObjectName(QStringLiteral("fConfig"));
    ui::fixWindow(this, 4200, 5895, QStringLiteral("コンフィグ設定"));
    build();
    loadOrdinary();
}

void ConfigWindow::build() {
    struct Row {
        const char* caption;
        double y;
    };
    // The order matters: captions_ is indexed by it, and loadNetwork hides indices 0, 6, 8 and 9
    // (name, seat, speed, level).
    const Row rows[] = {
        {"プレイヤーの名前", 120}, {"MIDIの再生", 480},     {"よろめき返し", 840},
        {"クラブ伝説", 1200},       {"ノートランプ", 1560}, {"ジョーカー請求", 1920},
        {"プレイヤー位置", 2280},   {"試合数", 2640},       {"ゲームスピード", 3000},
        {"コンピュータ", 3360},
    };
    for (int i = 0; i < 10; ++i) captions_[i] = captionBox(this, QString::fromUtf8(rows[i].caption), kCaptionX, rows[i].y, kCaptionW);

    playerName_ = new QLineEdit(this);
    playerName_->setObjectName(QStringLiteral("Text2"));
    // The name box spans the value and button columns: 3150 + 930 - 1815 = 2265 wide.
    ui::place(playerName_, kValueX, 120, kButtonX + kButtonW - kValueX, kRowH);

    musicValue_ = valueLabel(this, "Label1", QStringLiteral("あり"), 480);
    yoromekiValue_ = valueLabel(this, "Label2", QStringLiteral("なし"), 840);
    clubLegendValue_ = valueLabel(this, "Label3", QStringLiteral("なし"), 1200);
    noTrumpValue_ = valueLabel(this, "Label6", QStringLiteral("あり"), 1560);
    jokerRequestValue_ = valueLabel(this, "Label4", QStringLiteral("クラブ３"), 1920);
    seatBox_ = lockedBox(this, "Text10", QStringLiteral("1"), 2280);
    seriesLengthBox_ = lockedBox(this, "Text11", QStringLiteral("0"), 2640);
    speedValue_ = valueLabel(this, "Label5", QStringLiteral("普通"), 3000);
    levelValue_ = valueLabel(this, "lLevel", levelCaption(PlayLevel::Normal), 3360);

    struct Change {
        const char* name;
        double y;
        std::optional<ConfigOption> option;
        // A row has either an option, handled by change(), or a member function for the seat and
        // level rows.
        void (ConfigWindow::*other)() = nullptr;  // the rows that are not options
    };
    const Change changes[] = {
        {"Command3", 480, ConfigOption::Music},       {"Command4", 840, ConfigOption::YoromekiGaeshi},
        {"Command9", 1200, ConfigOption::ClubLegend}, {"Command10", 1560, ConfigOption::NoTrump},
        {"Command5", 1920, ConfigOption::JokerRequest}, {"Command6", 2280, std::nullopt, &ConfigWindow::changeSeat},
        {"Command8", 2640, ConfigOption::SeriesLength}, {"Command7", 3000, ConfigOption::Speed},
        {"cLevel", 3360, std::nullopt, &ConfigWindow::cycleLevel},
    };
    for (const Change& c : changes) {
        auto* button = new QPushButton(QStringLiteral("変更"), this);
        button->setObjectName(QString::fromLatin1(c.name));
        ui::place(button, kButtonX, c.y, kButtonW, kRowH);
        // Copied into locals so the lambda captures values; `changes` is gone by the time a button
        // is clicked.
        const std::optional<ConfigOption> option = c.option;
        const auto other = c.other;
        connect(button, &QPushButton::clicked, this, [this, option, other] {
            if (option) change(*option);
            else (this->*other)();
        });
    }

    struct Point {
        const char* caption;
        const char* name;
        const char* initial;
        int maxLength;
        double x, y;
    };
    // The order matches intRule 4..10, so points_[i] stands for rule 4 + i everywhere below.
    const Point points[] = {
        {"ナポ勝利", "Text3", "100", 3, kPointLeftX, 3960}, {"副官勝利", "Text4", "100", 3, kPointLeftX, 4320},
        {"連合勝利", "Text5", "75", 3, kPointLeftX, 4680},  {"完全勝利", "Text6", "75", 3, kPointLeftX, 5040},
        {"台札", "Text7", "5", 2, kPointRightX, 3960},      {"カット", "Text8", "10", 2, kPointRightX, 4320},
        {"サポート", "Text9", "100", 3, kPointRightX, 4680},
    };
    for (int i = 0; i < 7; ++i) {
        const Point& p = points[i];
        captionBox(this, QString::fromUtf8(p.caption), p.x, p.y, kPointCaptionW);
        // The box starts 60 units after its caption box ends.
        points_[i] = pointBox(this, p.name, QString::fromLatin1(p.initial), p.maxLength,
                              p.x + kPointCaptionW + 60, p.y);
    }

    writeButton_ = new QPushButton(QStringLiteral("設定書き込み"), this);
    writeButton_->setObjectName(QStringLiteral("Command1"));
    ui::place(writeButton_, 120, 5400, 1815, 375);
    connect(writeButton_, &QPushButton::clicked, this, &ConfigWindow::writeOrdinary);
    cancelButton_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    ui::place(cancelButton_, 2265, 5400, 1815, 375);
    connect(cancelButton_, &QPushButton::clicked, this, &ConfigWindow::cancel);

    pathLabel_ = new QLabel(this);
    pathLabel_->setObjectName(QStringLiteral("lPath"));
    pathLabel_->hide();
}

ConfigWindow::ConfigWindow(ui::App& app, NetRuleForm form) : ui::ActivityWindow(app), net_(std::move(form)) {
    setObjectName(QStringLiteral("fConfig"));
    ui::fixWindow(this, 4200, 5895, QStringLiteral("コンフィグ設定"), true);
    build();
    loadNetwork();
}

// The table's rules in network mode, otherwise the game state's intRule.
int16_t* ConfigWindow::rules() { return net_ ? net_->rules : app_.state().intRule; }

void ConfigWindow::closeEvent(QCloseEvent* e) {
    // At a table, the ActivityWindow handling, which returns to the menu, is skipped and the
    // window only closes.
    if (net_) QWidget::closeEvent(e);
    else ui::ActivityWindow::closeEvent(e);
}

void ConfigWindow::loadNetwork() {
    // No name, seat or speed at the table, and no way back to the menu: the
    // rows go and the rest close up.
    playerName_->hide();
    cancelButton_->hide();
    for (QWidget* w : {captions_[0], captions_[6], captions_[8], captions_[9]}) w->hide();
    for (const char* name : {"Command6", "Command7", "cLevel"}) findChild<QPushButton*>(QString::fromLatin1(name))->hide();
    seatBox_->hide();
    speedValue_->hide();
    levelValue_->hide();
    constexpr double kRowStep = 360;
    // Each widget moves up one row step for every removed row above it. Example: the series row at
    // 2640 passes the 480 and 2640 marks and moves up 720 to 1920; the points rows at 3960 pass
    // all four marks and move up 1440.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        int up = 0;
        for (double below : {480.0, 2640.0, 3360.0, 3960.0})
            if (w->y() >= ui::px(below)) up += ui::px(kRowStep);
        w->move(w->x(), w->y() - up);
    }
    // The window loses the height of the four removed rows.
    setFixedSize(width(), height() - 4 * ui::px(kRowStep));
    writeButton_->setText(net_->host ? QStringLiteral("ルール設定") : QStringLiteral("確認"));
    // Centred, since the cancel button beside it is hidden.
    writeButton_->move((width() - writeButton_->width()) / 2, writeButton_->y());
    // Drops the writeOrdinary connection made in build(), so at a table the button never writes
    // config.dat.
    disconnect(writeButton_, nullptr, this, nullptr);
    connect(writeButton_, &QPushButton::clicked, this, &ConfigWindow::writeNetwork);
    if (!net_->editable) {
        // The music button, Command3, stays visible because music is this program's own setting
        // and not the table's.
        for (const char* name : {"Command4", "Command9", "Command10", "Command5", "Command8"})
            findChild<QPushButton*>(QString::fromLatin1(name))->hide();
        for (QLineEdit* box : points_) {
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
        }
    }
    // The table's rules count as read, so the points boxes and seatSetting_ are filled from them,
    // even though the seat row is hidden.
    showValues(true);
}

void ConfigWindow::writeNetwork() {
    if (net_->editable) {
        int16_t* r = rules();
        auto toRule = [](const QString& text) {
            // lround rounds halves away from zero and the clamp keeps the result in 16 bits: "7.5"
            // gives 8, "99999" gives 32767, and an empty box gives 0.
            return static_cast<int16_t>(std::clamp<long>(std::lround(LeadingNumber(text)), INT16_MIN, INT16_MAX));
        };
        for (int i = 0; i < 7; ++i) r[4 + i] = toRule(points_[i]->text());
        if (net_->onSet) net_->onSet();
    }
    // The window closes in either case; on a read-only form nothing is taken.
    close();
}

void ConfigWindow::loadOrdinary() {
    path_ = dataPath(kConfigFileName);
    pathLabel_->setText(path_);
    const bool read = LoadConfigForSettings(app_.state(), path_);
    // A second read, made only after a failure, to learn whether the file was too large; other
    // failures stay silent.
    if (!read && ReadConfigFile(path_).tooLarge) ui::inform(this, fileTooLargeNotice(path_));
    // After a failed read the name box stays empty, even when the read got a name into
    // strConfig[0].
    if (read) playerName_->setText(QString::fromStdString(app_.state().strConfig[0]));
    // The level comes from its own store, not from config.dat.
    level_ = readPlayLevel();
    levelValue_->setText(levelCaption(level_));
    showValues(read);
}

void ConfigWindow::showValues(bool fromFile) {
    if (fromFile) {
        const int16_t* r = rules();
        for (int i = 0; i < 7; ++i) setBoxText(points_[i], QString::number(r[4 + i]));
        // Rule 11 is the seat setting; from now on the row keeps its own copy.
        seatSetting_ = r[11];
    }
    showOptions();
}

int16_t* ConfigWindow::rulesOf(ConfigOption option) {
    // Music and speed always live in the app's own intRule; the other options follow rules(), the
    // table's at a network table.
    const bool own = option == ConfigOption::Music || option == ConfigOption::Speed;
    return own ? app_.state().intRule : rules();
}

void ConfigWindow::showOptions() {
    const std::pair<ConfigOption, QWidget*> rows[] = {
        {ConfigOption::Music, musicValue_},
        {ConfigOption::YoromekiGaeshi, yoromekiValue_},
        {ConfigOption::ClubLegend, clubLegendValue_},
        {ConfigOption::NoTrump, noTrumpValue_},
        {ConfigOption::JokerRequest, jokerRequestValue_},
        {ConfigOption::SeriesLength, seriesLengthBox_},
        {ConfigOption::Speed, speedValue_},
    };
    for (const auto& [option, shown] : rows) {
        const QString text = configOptionText(rulesOf(option), option);
        // seriesLengthBox_ is the only line edit among the rows; every other row is a label.
        if (auto* label = qobject_cast<QLabel*>(shown)) label->setText(text);
        else setBoxText(static_cast<QLineEdit*>(shown), text);
    }
    setBoxText(seatBox_, QString::number(seatSetting_));
}

void ConfigWindow::change(ConfigOption option) {
    changeConfigOption(rulesOf(option), option);
    showOptions();
}

// Only the row changes: the game reads the seat from the file.
void ConfigWindow::changeSeat() {
    seatSetting_ = nextSeatSetting(seatSetting_);
    showOptions();
}

void ConfigWindow::writeOrdinary() {
    const QString name = playerName_->text();
    const QString problem = ConfigNameProblem(name);
    // An unstorable name stops the write before anything is touched.
    if (!problem.isEmpty()) {
        ui::inform(this, problem);
        return;
    }
    // The points, the seat and the name are written from their boxes and
    // take effect when the next game reads the file; the options come from
    // memory, where the "変更" buttons already put them.
    const int16_t* r = app_.state().intRule;
    std::array<double, kConfigFields - 1> numbers = {};
    // Options 0..3 come from memory, where the "変更" buttons changed them in place.
    for (int i = 0; i < 4; ++i) numbers[i] = r[i];
    // The decimal is kept: a box holding "7.5" writes 7.5, which the next read rounds half-to-even
    // to 8.
    for (int i = 0; i < 7; ++i) numbers[4 + i] = LeadingNumber(points_[i]->text());
    numbers[11] = seatSetting_;
    // Speed, series length and no-trump come from memory, slots 12..14.
    numbers[12] = r[12];
    numbers[13] = r[13];
    numbers[14] = r[14];
    // The level is the program's own setting, kept beside config.dat.
    if (!WriteConfigFile(path_, name, numbers) || !writePlayLevel(level_)) {
        ui::inform(this, QStringLiteral("設定の書き込みに失敗しました(×_×)"));
        return;
    }
    ui::inform(this, QStringLiteral("設定を書き込みました(^-^)"));
    // Only a successful write leaves for the menu; after a failure the window stays open with its
    // values.
    app_.showMenu();
    close();
}

void ConfigWindow::cancel() {
    app_.showMenu();
    close();
}

void ConfigWindow::cycleLevel() {
    // Toggles between the two levels; the choice is stored only by writeOrdinary.
    level_ = level_ == PlayLevel::Normal ? PlayLevel::Strong : PlayLevel::Normal;
    levelValue_->setText(levelCaption(level_));
}

QWidget* makeConfigWindow(ui::App& app) { return new ConfigWindow(app); }

}  // namespace tarvello
