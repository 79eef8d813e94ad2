// The in-game panel, the result panel and the message box. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::InGameUIInit() {}

void MainScript::GameOverInit() {}

void MainScript::MsgBoxInit() {}

}  // namespace game
