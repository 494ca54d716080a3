#include "settings/config_file.h"

namespace tarvello {

void LoadConfigForGame(GameState& s, const QString& path) {
    s.strConfig[9] = path.toStdString();
    s.intInterval = 500;
    s.intRule[11] = 1;
    s.strConfig[0] = "ルル＝ララ";
    const int16_t points[7] = {100, 100, 75, 75, 5, 10, 100};
    for (int i = 0; i < 7; ++i) s.intRule[4 + i] = points[i];
    s.intPlayerSeat = s.intRule[11] == 0 ? 5 : s.intRule[11] - 1;
}

}  // namespace tarvello
