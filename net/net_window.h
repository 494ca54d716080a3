#pragma once
// fNet: the network table. It draws the NetSession's state (seats, names,
// message list, menus) and hands every click, key and menu entry to it
// through the socket adapter; nothing here decides a rule.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "net/socket_qt.h"
#include "net/table_show.h"
#include "ui/animation_queue.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace tarvello::ui {
class App;
class PictureBox;
class TextPlate;
}  // namespace tarvello::ui

namespace tarvello::net {

class NetWindow : public QMainWindow {
    Q_OBJECT
public:
    // listenAddress: where the host listens; empty for every interface.
    explicit NetWindow(ui::App& app, const QString& listenAddress = {});
    ~NetWindow() override;

    SocketAdapter& adapter() { return *adapter_; }
    NetSession& session() { return adapter_->session(); }

    // "ゲーム終了" ends the program; tests replace the ending.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    // Menu entries, as the menus call them.
    void openHostDialog();
    void openJoinDialog();
    void openRules();
    void openChatLog();
    void openMonitor();
    void showDebug(DebugText which);
    void sendChat();

    // A step of the game, animated from what the table shows now to the
    // table after it (the session calls it; tests may too).
    void showStep(const TableShow& show);
    // How fast the table animates: 1 as paced, 0 not at all (each step shown
    // at once). Negative follows the session's pace, the default.
    void setAnimationSpeed(double speed) { speed_ = speed; }
    double animationSpeed() const;
    bool animating() const { return animation_->busy(); }

public slots:
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildTable();
    // The game on the table (net_window.cpp): what it shows, the local
    // player's clicks and keys, and its dialogs.
    void drawGame();
    // The table as a view shows it: labels, cards, the turn marker.
    void drawView(const TableView& v, int marker, bool cancelVisible);
    void drawLabels(const TableView& v, bool cancelVisible);
    void drawCards(const TableView& v);
    // Bar(0) for `seat`; no seat hides every marker.
    void showMarker(int seat);
    // Where a card picture sits when it is at a place of the table.
    QPoint tableSpot(int seat) const;
    QPoint handSpot(int slot) const;
    // Moves a bid or adjutant dialog to where the hand stays in sight, for
    // the player decides by it (see ui::placeClearOfHand).
    void placeClearOfHand(QWidget* dialog) const;
    QPoint kittySpot(int k) const;
    QPoint seatSpot(int seat) const;
    QPoint offTable() const { return offTable_; }
    // CardMove: `card` across the table from one place to another.
    void cardMove(ui::AnimationQueue::Group& g, QPoint from, QPoint to, int card);
    // Bar(1): seat's marker blinks four times and stays.
    void blink(ui::AnimationQueue::Group& g, int seat);
    // The hand turned face down, then shown as `hand` from slot 12 down.
    void turnHand(ui::AnimationQueue::Group& g, const int16_t (&hand)[13], uint32_t slotMs, int faceDown);
    void animateDeal(ui::AnimationQueue::Group& g, const TableShow& show);
    void animateAdjutant(ui::AnimationQueue::Group& g, const TableShow& show);
    void animateDiscards(ui::AnimationQueue::Group& g, const TableShow& show);
    void animateCard(ui::AnimationQueue::Group& g, const TableShow& show);
    void handClick(int slot);
    void openBidDialog(bool suitOnly);
    void openAdjutantDialog();
    void openPreviousGame();
    void buildMenus();
    void act(const std::function<void(NetSession&, Tick)>& event) { adapter_->act(event); }
    QAction* addAction(QMenu* menu, const QString& text, const char* name, std::function<void()> fn);

    ui::App& app_;
    double scale_ = 1;  // the scale this window was built at
    SocketAdapter* adapter_ = nullptr;
    std::function<void()> quit_;

    std::array<QWidget*, 5> iJunban_{};
    std::array<QLabel*, 5> tName_{};
    std::array<ui::TextPlate*, 5> lYakusyoku_{};
    std::array<ui::TextPlate*, 5> lYakufuda_{};
    std::array<QWidget*, 5> iSengenSuit_{};
    std::array<ui::PictureBox*, 5> iBafuda_{};
    std::array<ui::PictureBox*, 13> iTefuda_{};
    std::array<QLabel*, 13> tTefuda_{};
    std::array<ui::PictureBox*, 3> iSutefuda_{};
    ui::PictureBox* iKirifuda_ = nullptr;
    ui::PictureBox* iDaifudaSuit_ = nullptr;
    ui::PictureBox* iMove_ = nullptr;
    QWidget* moveLayer_ = nullptr;  // the felt's area, above everything; iMove_ is clipped to it
    ui::AnimationQueue* animation_ = nullptr;
    double speed_ = -1;
    // Home of each card picture, taken when the window is built: 0..4 the
    // table cards, 5..17 the hand, 18..20 the discard spots, 21..25 the seat
    // spots (a card arriving there is centred on it).
    std::array<QPoint, 26> intZahyo_{};
    QPoint offTable_;
    ui::TextPlate* lSengenMaisu_ = nullptr;
    ui::TextPlate* lFukukan_ = nullptr;
    ui::TextPlate* lGames_ = nullptr;
    ui::TextPlate* lComment_ = nullptr;
    QPushButton* cCancel_ = nullptr;
    QPushButton* cReload_ = nullptr;
    QLineEdit* tKey_ = nullptr;
    QLineEdit* tChat_ = nullptr;
    QListWidget* lChatLog_ = nullptr;

    QMenu* mConnect_ = nullptr;
    QAction* mStart_ = nullptr;
    QAction* mRule_ = nullptr;
    QMenu* mServerCommand_ = nullptr;
    QMenu* mClientCommand_ = nullptr;
    QAction* mHaifuResend_ = nullptr;
    QMenu* mSengenResend_ = nullptr;
    QAction* mFukukanResend_ = nullptr;
    QAction* mFuseResend_ = nullptr;
    QAction* mPlayResend_ = nullptr;
    std::array<QAction*, 6> mPlayer_{};
    std::array<QAction*, 6> mSetTimes_{};

    QPointer<QWidget> hostDialog_, joinDialog_, chatLog_, monitor_, rules_;
    QPointer<QWidget> suitDialog_, adjutantDialog_;
    // The point of the game a dialog was last answered at: it does not open
    // again there while the host's echo is on its way.
    int64_t answeredAt_ = -1;
};

QWidget* makeNetWindow(ui::App& app);

}  // namespace tarvello::net
