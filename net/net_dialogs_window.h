#pragma once
// The network window's dialogs and side windows: the host dialog fServer,
// the join dialog fClient, the chat history fChatLog and the variable
// monitor fHensuView.
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace tarvello::net {

class NetWindow;

class ServerDialog : public QWidget {
public:
    ServerDialog(NetWindow& net, const QString& name, QWidget* parent);
    void ok();

private:
    NetWindow& net_;
    QLineEdit* tServerName = nullptr;
    QLineEdit* tPort = nullptr;
};

class ClientDialog : public QWidget {
public:
    ClientDialog(NetWindow& net, const QString& name, QWidget* parent);
    void ok();
    void cancel();
    // OK is offered while no attempt is under way.
    void refresh();

protected:
    // Closed from outside while it tries, it stops trying.
    void closeEvent(QCloseEvent* e) override;

private:
    NetWindow& net_;
    QLineEdit* tClientName = nullptr;
    QLineEdit* tIP = nullptr;
    QLineEdit* tPort = nullptr;
    QPushButton* okButton_ = nullptr;
};

// The chat lines stored so far, as they were when it opened.
class ChatLogWindow : public QWidget {
public:
    ChatLogWindow(NetWindow& net, QWidget* parent);
};

// The game's variables, read again every 100 ms while it is open.
class MonitorWindow : public QWidget {
public:
    MonitorWindow(NetWindow& net, QWidget* parent);
    void refresh();

private:
    NetWindow& net_;
    std::vector<QLineEdit*> values_;
};

}  // namespace tarvello::net
