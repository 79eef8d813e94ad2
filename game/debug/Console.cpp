// The testers' console, made once at start-up after the menu buttons are wired, and the game's own
// console command.
#include <string>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/debug/ConsyaScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/ui/PardaNames.h"

namespace game {

void MainScript::ConsoleInit() { engine::Find(PanelPath(Parda::Console)).AddComponent<ConsyaScript>(*this); }

bool MainScript::GameSpecificConsyaParse(const std::string& word, bool value) {
    if (word != "aiguide") return false;
    showGuideForAI = value;
    engine::Prefs().SetInt(PreferenceKeys::SHOW_GUIDE_FOR_AI, value ? 1 : 0);
    ConsyaScript::instance->OutputText(std::string("AI Guide: ") + (value ? "True" : "False"));
    return true;
}

}  // namespace game
