// The camera and its modes. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::CameraInit() {}

}  // namespace game
