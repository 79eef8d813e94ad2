// Placing the cue ball by hand in the D. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::BallInHandInit() {}

}  // namespace game
