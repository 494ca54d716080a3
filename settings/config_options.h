#pragma once
// The option rows of the settings window: what each row shows for the value
// in memory, and the value its "変更" button makes of it. The options live in
// intRule, where the "変更" buttons change them at once; the seat row is the
// exception, a value of the window's own until it is written, because the
// game reads the seat from the file only.
#include <QString>
#include <cstdint>

namespace tarvello {

enum class ConfigOption {
    Music,           // "MIDIの再生"
    YoromekiGaeshi,  // "よろめき返し"
    ClubLegend,      // "クラブ伝説"
    NoTrump,         // "ノートランプ"
    JokerRequest,    // "ジョーカー請求"
    SeriesLength,    // "試合数"
    Speed,           // "ゲームスピード"
};

// The intRule index the row stands for.
int configOptionRule(ConfigOption option);

// The row's caption for the options in `rules` ("あり", "クラブ３", "普通", "5").
QString configOptionText(const int16_t* rules, ConfigOption option);

// One press of the row's "変更" button.
void changeConfigOption(int16_t* rules, ConfigOption option);

// The seat row: 0 none, 1..5 a seat, in turn.
int nextSeatSetting(int seat);

}  // namespace tarvello
