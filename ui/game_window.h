#pragma once
// The game window `Napoleon`: the table seen from above. It draws the
// table's display state and hands every event to the game; nothing here
// decides a rule.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/game_host.h"
#include "core/game_state.h"

class QPushButton;
class QTimer;
class QAction;

namespace tarvello::ui {
class App;
class Balloon;
class PictureBox;
class TextPlate;
class TwipLayout;
}  // namespace tarvello::ui

namespace tarvello {

class StrongPlayer;

class GameWindow : public QMainWindow, private GameHost {
    Q_OBJECT
public:
    // Opens a game: with a settings path, the settings file is read as the
    // game does on every opening; without one, the settings already in the
    // state are used (tests, and anyone who has just set them).
    GameWindow(ui::App& app, std::optional<QString> configPath);
    ~GameWindow() override;

    // False when the launch mode does not use this window (replay).
    bool opened() const { return opened_; }

    // "終了" answered Yes ends the program; tests replace the ending.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    QTimer* timer1() const { return timer1_; }
    QTimer* timer2() const { return timer2_; }

public slots:
    void tickTimer1();
    void tickTimer2();
    void clickHand(int picture);
    void clickBidButton(int index);
    void clickArrow(int index);
    void menuQuit();
    void menuRule();
    void menuItte();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // GameHost
    void Sound(int code, int count) override;
    void gameFinished() override;
    void showMessage(const std::string& text) override;
    void closeWindow() override;

    // At "つよい" every computer seat decides by the strong player; the
    // characters keep their names, faces and lines.
    void useLevel();
    void buildTable();
    void buildMenus();
    // The table at the largest scale the client area allows.
    void fitTable();
    // The size the player last gave the window, when there is one that fits.
    std::optional<QSize> rememberedSize() const;
    // Carries the display state and the timer settings over after every
    // call into the game.
    void refresh();
    void syncTimers();
    template <class F> void call(F&& f);

    ui::App& app_;
    GameState& s_;
    bool opened_ = false;
    bool closing_ = false;
    std::function<void()> quit_;
    std::unique_ptr<StrongPlayer> strong_;

    std::unique_ptr<ui::TwipLayout> layout_;
    QSize initialSize_;
    QWidget* table_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;

    ui::PictureBox* iSengenSuit_ = nullptr;
    ui::TextPlate* lSengenMaisu_ = nullptr;
    ui::TextPlate* lFukukan_ = nullptr;
    ui::TextPlate* lMaisuNapo_ = nullptr;
    ui::TextPlate* lMaisuRen_ = nullptr;
    ui::PictureBox* iDaifudaSuit_ = nullptr;
    ui::TextPlate* seriesCounter_ = nullptr;
    ui::Balloon* lComment_[5] = {};
    ui::PictureBox* iChara_[5] = {};
    ui::TextPlate* lYakusyoku_[5] = {};
    ui::TextPlate* lMaisu_[5] = {};
    ui::TextPlate* lname_[5] = {};
    ui::PictureBox* iBafuda_[5] = {};
    ui::PictureBox* iSutefuda_[3] = {};
    ui::TextPlate* lLComment_ = nullptr;
    ui::TextPlate* lIchiban_ = nullptr;
    ui::PictureBox* iTefuda_[13] = {};
    QPushButton* cSengen_[6] = {};
    QPushButton* cUp_[2] = {};
};

// The factory the application registers as WindowId::Game: reads
// "config.dat" from the working folder; with Phase::SameDeal the hands already
// hold a record's deal.
QWidget* makeGameWindow(ui::App& app);

}  // namespace tarvello
