/*
 * Builds the network window's small dialogs as widgets laid out with ui::place: the host form, the
 * join form, the chat log and a variable monitor. The host and join forms pass their field texts
 * to the NetSession through the adapter's act, which supplies the session and a Tick. The join
 * form stays open, follows the adapter's changed signal and closes on joinDone. Every dialog is
 * deleted when it closes.
 */
#include "net/net_dialogs_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "net/net_window.h"
#include "ui/twips.h"

namespace tarvello::net {

namespace {

// Captions sit right-aligned in a column left of the boxes, and rows are 420 apart, so row n sits
// at 120 + n × 420.
constexpr double kCaptionX = 120, kCaptionW = 1320, kBoxX = 1500, kBoxW = 2580, kRowH = 315, kRowStep = 420;

void caption(QWidget* parent, const QString& text, double y) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::place(l, kCaptionX, y, kCaptionW, kRowH);
}

// The default width spans the box column. The port boxes pass 1260 for a narrower field.
QLineEdit* box(QWidget* parent, const char* name, const QString& text, double y, double w = kBoxW) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::place(b, kBoxX, y, w, kRowH);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, double x, double y) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::place(b, x, y, 1260, 375);
    return b;
}

// A dialog of the network window: a window of its own that goes with it.
void dialogWindow(QWidget* w, const char* name, double width, double height, const QString& title, bool closeBox) {
    w->setObjectName(QString::fromLatin1(name));
    ui::fixWindow(w, width, height, title, closeBox);
    // The widget is deleted on close, so each opening builds a new one.
    w->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace

ServerDialog::ServerDialog(NetWindow& net, const QString& name, QWidget* parent) : QWidget(parent), net_(net) {
    dialogWindow(this, "fServer", 4320, 2040, QStringLiteral("fServer"), true);
    caption(this, QStringLiteral("プレイヤー名"), 120);
    tServerName = box(this, "tServerName", name, 120);
    tServerName->setMaxLength(kMaxNameLength);
    caption(this, QStringLiteral("ポート番号"), 120 + kRowStep);
    tPort = box(this, "tPort", {}, 120 + kRowStep, 1260);
    // An empty port shows kDefaultBasePort only as a placeholder. The text handed on stays empty.
    tPort->setPlaceholderText(QString::number(kDefaultBasePort));
    caption(this, QStringLiteral("IPアドレス"), 120 + 2 * kRowStep);
    auto* address = new QLabel(SocketAdapter::localAddress(), this);
    address->setObjectName(QStringLiteral("lAddress"));
    // The address can be selected with the mouse but not edited.
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui::place(address, kBoxX, 120 + 2 * kRowStep, kBoxW, kRowH);
    QPushButton* okButton = button(this, "Command1", QStringLiteral("OK"), 1500, 1500);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &ServerDialog::ok);
    connect(tServerName, &QLineEdit::returnPressed, this, &ServerDialog::ok);
    connect(tPort, &QLineEdit::returnPressed, this, &ServerDialog::ok);
    connect(button(this, "cCancel", QStringLiteral("キャンセル"), 2820, 1500), &QPushButton::clicked, this,
            &QWidget::close);
}

void ServerDialog::ok() {
    bool hosted = false;
    const QString name = tServerName->text(), port = tPort->text(), address = SocketAdapter::localAddress();
    // The dialog closes only when host succeeded. A bad name or port leaves it open, with the
    // error logged by the session.
    net_.adapter().act([&](NetSession& s, Tick t) { hosted = s.host(name, port, address, t); });
    if (hosted) close();
}

ClientDialog::ClientDialog(NetWindow& net, const QString& name, QWidget* parent) : QWidget(parent), net_(net) {
    dialogWindow(this, "fClient", 4320, 2040, QStringLiteral("fClient"), false);
    caption(this, QStringLiteral("プレイヤー名"), 120);
    tClientName = box(this, "tClientName", name, 120);
    tClientName->setMaxLength(kMaxNameLength);
    caption(this, QStringLiteral("ホストＩＰ"), 120 + kRowStep);
    tIP = box(this, "tIP", SocketAdapter::localAddress(), 120 + kRowStep);
    caption(this, QStringLiteral("ポート番号"), 120 + 2 * kRowStep);
    tPort = box(this, "tPort", {}, 120 + 2 * kRowStep, 1260);
    tPort->setPlaceholderText(QString::number(kDefaultBasePort));
    okButton_ = button(this, "Command1", QStringLiteral("OK"), 1500, 1500);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ClientDialog::ok);
    for (QLineEdit* b : {tClientName, tIP, tPort}) connect(b, &QLineEdit::returnPressed, this, &ClientDialog::ok);
    connect(button(this, "cCancel", QStringLiteral("キャンセル"), 2820, 1500), &QPushButton::clicked, this,
            &ClientDialog::cancel);
    connect(&net.adapter(), &SocketAdapter::changed, this, &ClientDialog::refresh);
    connect(&net.adapter(), &SocketAdapter::joinDone, this, &QWidget::close);
}

void ClientDialog::ok() {
    // Enter in a field is ignored while an attempt runs, since refresh has then disabled the
    // button.
    if (!okButton_->isEnabled()) return;
    const QString name = tClientName->text(), address = tIP->text(), port = tPort->text();
    // join only starts the attempt. The dialog closes later, on joinDone.
    net_.adapter().act([&](NetSession& s, Tick t) { s.join(name, address, port, t); });
}

void ClientDialog::cancel() {
    // While an attempt runs, キャンセル stops it; otherwise it closes the dialog.
    if (net_.session().joining()) net_.adapter().act([](NetSession& s, Tick t) { s.cancelJoin(t); });
    else close();
}

// Closing the window by any route cancels a running attempt.
void ClientDialog::closeEvent(QCloseEvent* e) {
    if (net_.session().joining()) net_.adapter().act([](NetSession& s, Tick t) { s.cancelJoin(t); });
    QWidget::closeEvent(e);
}

// Runs on each adapter change: while joining, the OK button is disabled and the fields are
// read-only.
void ClientDialog::refresh() {
    const bool idle = !net_.session().joining();
    okButton_->setEnabled(idle);
    for (QLineEdit* b : {tClientName, tIP, tPort}) b->setReadOnly(!idle);
}

ChatLogWindow::ChatLogWindow(NetWindow& net, QWidget* parent) : QWidget(parent) {
    dialogWindow(this, "fChatLog", 6000, 4200, QStringLiteral("チャットログ"), true);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("lChatLog"));
    list->setWordWrap(true);
    ui::place(list, 120, 120, 5760, 3960);
    // Filled once with the chat lines present at opening. Nothing refreshes it afterwards.
    for (const QString& line : net.session().state().chat.shown()) list->addItem(line);
    list->scrollToBottom();
}

MonitorWindow::MonitorWindow(NetWindow& net, QWidget* parent) : QWidget(parent), net_(net) {
    const auto rows = monitorRows(net.session().state());
    // Rows fill two columns, and the first column takes the extra row when the count is odd. Seven
    // rows put 4 on the left and 3 on the right, for a height of 120 + 330 × 4 + 60.
    const double rowStep = 330, height = 120 + rowStep * ((rows.size() + 1) / 2) + 60;
    dialogWindow(this, "fHensuView", 6600, height, QStringLiteral("変数一覧"), true);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double x = i < (rows.size() + 1) / 2 ? 120 : 3360;
        // The row index wraps at the left column's length, so the right column starts again at the
        // top.
        const double y = 120 + rowStep * (i % ((rows.size() + 1) / 2));
        auto* label = new QLabel(rows[i].first, this);
        ui::place(label, x, y, 1500, 285);
        auto* value = new QLineEdit(this);
        // Each value box is named after its row's caption.
        value->setObjectName(rows[i].first);
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        ui::place(value, x + 1500, y, 1620, 285);
        values_.push_back(value);
    }
    refresh();
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    connect(timer, &QTimer::timeout, this, &MonitorWindow::refresh);
    // The values are polled every 100 ms.
    timer->start(100);
}

void MonitorWindow::refresh() {
    const auto rows = monitorRows(net_.session().state());
    // Rows are matched to boxes by position, and rows beyond the boxes built at opening are
    // ignored. Text is set only when it changed.
    for (size_t i = 0; i < rows.size() && i < values_.size(); ++i)
        if (values_[i]->text() != rows[i].second) values_[i]->setText(rows[i].second);
}

}  // namespace tarvello::net
