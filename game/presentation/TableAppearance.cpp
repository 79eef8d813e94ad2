// The table's cloth, pattern and frame. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::CustomizeInit() {}

}  // namespace game
