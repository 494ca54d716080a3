#pragma once
// fConfig: the settings window. Each row is a grey caption box, the value and
// a "変更" button that changes the value in memory at once; "設定書き込み"
// writes config.dat, from which the next game reads the settings.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "settings/config_options.h"
#include "settings/play_level.h"
#include "ui/widgets.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvello {

// The same window as the rule dialog of network play: it edits the table's
// rules in memory and writes no file. Its button reads "ルール設定" on the
// host, which takes the typed points and has them sent; "確認" on a client,
// where (as on the host during a game) only the music can be changed.
struct NetRuleForm {
    int16_t* rules = nullptr;  // the table's 20 rule values
    bool host = false;
    bool editable = false;
    std::function<void()> onSet;  // after "ルール設定" took the values
};

// Closed from the window manager it goes back to the menu, as "キャンセル" does
// (in network play it only closes).
class ConfigWindow : public ui::ActivityWindow {
public:
    explicit ConfigWindow(ui::App& app);
    ConfigWindow(ui::App& app, NetRuleForm form);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int16_t* rules();
    void loadNetwork();
    void writeNetwork();
    void build();
    void loadOrdinary();
    // The values in memory. With the file read, every control is filled;
    // after a failed read only the rows whose value lives in memory, so that
    // each row still shows what "設定書き込み" would write.
    void showValues(bool fromFile);
    void writeOrdinary();
    void cancel();

    // The rules a row changes: the table's, but the music and the speed
    // are this program's own even at a network table.
    int16_t* rulesOf(ConfigOption option);
    void showOptions();
    void change(ConfigOption option);
    void changeSeat();
    // "コンピュータ": the computer seats' level, "ふつう" or "つよい".
    void cycleLevel();

    QString path_;
    // The seat row's value (0 none, 1..5), written to the file only.
    int seatSetting_ = 1;

    QLineEdit* playerName_ = nullptr;
    QLabel* musicValue_ = nullptr;
    QLabel* yoromekiValue_ = nullptr;
    QLabel* clubLegendValue_ = nullptr;
    QLabel* jokerRequestValue_ = nullptr;
    QLabel* speedValue_ = nullptr;
    QLabel* levelValue_ = nullptr;
    PlayLevel level_ = PlayLevel::Normal;
    QLabel* noTrumpValue_ = nullptr;
    QLineEdit* seatBox_ = nullptr;
    QLineEdit* seriesLengthBox_ = nullptr;
    QLineEdit* points_[7] = {};  // Text3 .. Text9
    QLabel* pathLabel_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* captions_[10] = {};  // the rows' caption boxes, top to bottom
    std::optional<NetRuleForm> net_;
};

QWidget* makeConfigWindow(ui::App& app);

}  // namespace tarvello
