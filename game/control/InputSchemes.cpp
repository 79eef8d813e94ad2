// Input schemes and power meters. No scheme is wired to the controls yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SwitchControls() {}

}  // namespace game
