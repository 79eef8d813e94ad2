// Player setup: cues, avatars, the options screen and the on-screen keyboard. Only the red count is taken
// from the save record yet.
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/UiPaths.h"

namespace game {

void MainScript::SelectCueInit() {}

void MainScript::AvatarsInit() {}

void MainScript::EnterNameInit() {
    enterNamePlayerBtnTexts = {&ComponentAt<engine::Text>(ui_paths::kEnterNamePlayer0Text, "text"),
                               &ComponentAt<engine::Text>(ui_paths::kEnterNamePlayer1Text, "text")};
    for (std::size_t player = 0; player < enterNamePlayerBtnTexts.size(); ++player)
        enterNamePlayerBtnTexts[player]->text = SaveSystem::saveData.playerNames[player];
    enterNameErrorObj = &engine::Find(ui_paths::kEnterNameError);
    enterNameErrorObj->SetActive(false);
    OnClickAt(ui_paths::kEnterNameStartBtn, this, [this] { OnClickStartGameBtn(); });
    // The saved index was checked on loading, so it names one of the counts.
    snookerRedCountVal = snookerRedCountArray[static_cast<std::size_t>(SaveSystem::saveData.snkrRedSelected)];
}

void MainScript::KeyboardInit() {}

}  // namespace game
