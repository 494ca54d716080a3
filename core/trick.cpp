#include "core/trick.h"

namespace tarvello {

void BuildCardPower(GameState&) {}
int16_t ImaIchiban(GameState& s) { return s.intIchiban; }
bool isLegalPlay(const GameState&, int, int) { return true; }
void BafudaHyoji(GameState&, GameHost&, int, int) {}
void TurnSyohai(GameState&, GameHost&) {}
const char* powerCategoryText(int) { return "??????"; }

}  // namespace tarvello
