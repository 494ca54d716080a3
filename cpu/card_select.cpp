#include "cpu/card_select.h"

namespace tarvello {

int16_t NapoDaifuda(GameState&) { return kEmpty; }
int16_t FukuDaifuda(GameState&) { return kEmpty; }
int16_t RenDaifuda(GameState&) { return kEmpty; }
int16_t NapoCut(GameState&, int) { return kEmpty; }
int16_t FukuCut(GameState&, int) { return kEmpty; }
int16_t RenCut(GameState&, int) { return kEmpty; }
int16_t ChooseCard(GameState&) { return kEmpty; }
int16_t IchibanCard(GameState&, int) { return 0; }
int16_t intDare(const GameState&, int) { return 0; }

}  // namespace tarvello
