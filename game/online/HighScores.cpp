// The online leaderboard. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::HighScoresInit() {}

}  // namespace game
