// Player setup: cues, avatars, the options screen and the on-screen keyboard. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SelectCueInit() {}

void MainScript::AvatarsInit() {}

void MainScript::EnterNameInit() {}

void MainScript::KeyboardInit() {}

}  // namespace game
