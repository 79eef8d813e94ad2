// The cue and the aiming guide. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::GuideInit() {}

}  // namespace game
