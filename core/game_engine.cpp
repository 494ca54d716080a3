#include "core/game_engine.h"

namespace tarvello {

bool GameOpen(GameState&, GameHost&, const QString&, bool) { return true; }
void GameOpenWithSettings(GameState&, GameHost&, bool) {}
void onTimer1(GameState&, GameHost&) {}
void onTimer2(GameState&, GameHost&) {}
void onHandClick(GameState&, GameHost&, int) {}
void onBidButton(GameState&, GameHost&, int) {}
void onArrow(GameState&, GameHost&, int) {}
void onMenu(GameState&, GameHost&, GameMenu) {}
bool gameOver(const GameState& s) { return s.intTurn >= 10; }

}  // namespace tarvello
