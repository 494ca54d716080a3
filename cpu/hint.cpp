#include "cpu/hint.h"

namespace tarvello {

HintAnswer Itte(GameState&) { return {}; }

}  // namespace tarvello
