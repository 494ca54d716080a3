#pragma once
// fConfig: the settings window. Each row is a grey caption box, the value and
// a "変更" button that changes the value in memory at once; "設定書き込み"
// writes config.dat, from which the next game reads the settings.
#include <QString>
#include <QWidget>

#include "ui/widgets.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvello {

// Closed from the window manager it goes back to the menu, as "キャンセル" does.
class ConfigWindow : public ui::ActivityWindow {
public:
    explicit ConfigWindow(ui::App& app);

private:
    void build();
    void loadOrdinary();
    // The values in memory. With the file read, every control is filled;
    // after a failed read only the rows whose value lives in memory, so that
    // each row still shows what "設定書き込み" would write.
    void showValues(bool fromFile);
    void writeOrdinary();
    void cancel();

    void cycleMusic();
    void cycleYoromeki();
    void cycleClub();
    void cycleNoTrump();
    void cycleJoker();
    void cycleSeat();
    void cycleGames();
    void cycleSpeed();

    QString path_;

    QLineEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* points_[7] = {};  // Text3 .. Text9
    QLabel* lPath = nullptr;
    QPushButton* cWrite = nullptr;
    QPushButton* cCancel = nullptr;
};

QWidget* makeConfigWindow(ui::App& app);

}  // namespace tarvello
