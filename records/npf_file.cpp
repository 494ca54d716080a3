#include "records/npf_file.h"

namespace tarvello {

bool FuSave(const GameState&, const QString&) { return false; }
bool FuLoad(GameState&, const QString&) { return false; }
bool FuHasYamafuda(const GameState&) { return false; }

}  // namespace tarvello
