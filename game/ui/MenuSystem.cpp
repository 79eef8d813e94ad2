// The panel system's start-up: the panel table, the objects the menus keep, and the main menu as
// the one panel showing.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/text/Text.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/PardaNames.h"
#include "game/ui/UiPaths.h"

namespace game {

void MainScript::SetupUIFunctions() {
    OnClickAt(ui_paths::kPauseResumeBtn, [this] { BackButtonFunctions(); });
    OnClickAt(ui_paths::kPauseRestartBtn, [this] {
        MessageBoxShow(2, "ARE YOU SURE YOU WANT TO RESTART THE GAME? GAME PROGRESS WILL BE LOST.",
                       {nullptr, [this] { CallbackRestart(); }});
    });
    OnClickAt(ui_paths::kPauseQuitBtn, [this] {
        MessageBoxShow(2, "ARE YOU SURE YOU WANT TO QUIT THE GAME?", {nullptr, [this] { CallbackQuit(); }});
    });
    OnClickAt(ui_paths::kPauseConcedeBtn, [this] {
        static const std::array<std::string, 2> kButtons{"CANCEL", "YES! CONCEDE"};
        MessageBoxShow(2, "DO YOU WANT TO CONCEDE THE MATCH?\nTHE OPPONENT WILL WIN RIGHT AWAY.",
                       {nullptr, [this] { CallbackHumanConcede(); }}, &kButtons);
    });
    OnClickAt(ui_paths::kHelpBackBtn, [this] { BackButtonFunctions(); });
}

void MainScript::FindUIObjects() {
    // The maker's other games are offered from the third launch on.
    engine::Find("Canvas/A/MainMenu/IconsGroup/GMGBtn").SetActive(SaveSystem::startupCounter > 2);
    ComponentAt<engine::Toggle>("Canvas/A/Help/ShowHelpEnabled", "toggle")
        .SetIsOnWithoutNotify(SaveSystem::saveData.bShowHelp);
    engine::Find("Canvas/A/Help/GroupPC").SetActive(false);
    leaderboardBtnBadge = &engine::Find("Canvas/A/MainMenu/ButtonsParent/Contents/LeaderboardBtn/Badge");
    // A player with no name has no score on the board yet.
    if (SaveSystem::saveData.playerNames[0].empty()) leaderboardBtnBadge->SetActive(false);
    uiTouchParticleRectTrans = &ComponentAt<engine::RectTransform>("Canvas/A/TouchParticle", "UI rectangle");
    uiTouchParticleSystem =
        &ComponentAt<engine::UiParticleSystem>("Canvas/A/TouchParticle/ParticleStarLoop", "particle effect");
    modeTypeTitleText = &ComponentAt<engine::Text>("Canvas/A/ModeTypeSelect/ButtonsParent/Title", "text");
}

void MainScript::MenuSystemInit() {
    ComponentAt<engine::Text>("Canvas/A/About/TextGroup/Version", "text").text =
        std::string("v") + Config::APP_VERSION;
    gameNameObj = &engine::Find("Canvas/A/GameName");
    engine::Find("Canvas/A/MainMenu/ExitBtn").SetActive(false);
    engine::Find("Canvas/A/Settings/ResetGameBtn").SetActive(false);
    curScreen = prevScreen = Parda::MainMenu;
    for (std::size_t value = 0; value < screensObjArray.size(); ++value) {
        const auto panel = static_cast<Parda>(value);
        if (!HasPanel(panel)) continue;
        screensObjArray[value] = &engine::Find(PanelPath(panel));
        screensObjArray[value]->SetActive(panel == Parda::MainMenu);
    }
}

}  // namespace game
