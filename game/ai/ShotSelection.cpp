// The computer's choice of shot. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::AIInit() {}

}  // namespace game
