// Pocket events and fouls. The HUD's row of pocketed balls has nothing to empty yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::ClearAllPottedBallsUI() {}

}  // namespace game
