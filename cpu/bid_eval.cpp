#include "cpu/bid_eval.h"

namespace tarvello {

void SengenTensu(GameState&) {}

}  // namespace tarvello
