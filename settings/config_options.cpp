#include "settings/config_options.h"

namespace tarvello {

namespace {

QString onOff(bool on) { return on ? QStringLiteral("あり") : QStringLiteral("なし"); }

}  // namespace

int configOptionRule(ConfigOption option) {
    switch (option) {
    case ConfigOption::Music: return 0;
    case ConfigOption::YoromekiGaeshi: return 1;
    case ConfigOption::ClubLegend: return 2;
    case ConfigOption::NoTrump: return 14;
    case ConfigOption::JokerRequest: return 3;
    case ConfigOption::SeriesLength: return 13;
    case ConfigOption::Speed: return 12;
    }
    return 0;
}

// Each row shows what the game makes of the value: music, よろめき返し and
// no-trump bids are on at 0 only, the club legend at 1 only.
QString configOptionText(const int16_t* rules, ConfigOption option) {
    const int v = rules[configOptionRule(option)];
    switch (option) {
    case ConfigOption::Music:
    case ConfigOption::YoromekiGaeshi:
    case ConfigOption::NoTrump: return onOff(v == 0);
    case ConfigOption::ClubLegend: return onOff(v == 1);
    case ConfigOption::JokerRequest: return v != 0 ? QStringLiteral("スペード３") : QStringLiteral("クラブ３");
    case ConfigOption::SeriesLength: return QString::number(v);
    case ConfigOption::Speed:
        // A speed the window does not offer reads as the usual one.
        return v == 250 ? QStringLiteral("速い") : v == 750 ? QStringLiteral("遅い") : QStringLiteral("普通");
    }
    return {};
}

void changeConfigOption(int16_t* rules, ConfigOption option) {
    int16_t& v = rules[configOptionRule(option)];
    switch (option) {
    case ConfigOption::Music:
    case ConfigOption::YoromekiGaeshi:
    case ConfigOption::NoTrump:
    case ConfigOption::JokerRequest: v = static_cast<int16_t>((v + 1) % 2); break;
    // An odd value from the file becomes the one the row offers next.
    case ConfigOption::ClubLegend: v = v == 1 ? 0 : 1; break;
    case ConfigOption::SeriesLength: v = static_cast<int16_t>((v + 1) % 7); break;
    case ConfigOption::Speed:
        // 普通, 遅い, 速い in turn; a speed the window does not offer stays.
        if (v == 500) v = 750;
        else if (v == 750) v = 250;
        else if (v == 250) v = 500;
        break;
    }
}

int nextSeatSetting(int seat) { return (seat + 1) % 6; }

}  // namespace tarvello
