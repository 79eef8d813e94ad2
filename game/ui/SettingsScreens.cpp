// Statistics and rules.
#include "game/core/MainScript.h"

namespace game {

void MainScript::StatsInit() {}

void MainScript::RulesUIInit() {}

}  // namespace game
