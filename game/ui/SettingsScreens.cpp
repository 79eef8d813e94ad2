// Settings, statistics and rules. Nothing to set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SettingsInit() {}

void MainScript::StatsInit() {}

void MainScript::RulesUIInit() {}

}  // namespace game
