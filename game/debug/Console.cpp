// The testers' console. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::ConsoleInit() {}

}  // namespace game
