// The panel system's start-up: the panel table, the objects the menus keep, and the main menu as
// the one panel showing.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/Engine.h"
#include "engine/platform/LinkOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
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

// Attaches the handlers panel by panel. Every button in kBackButtons gets the same one, which
// isn't told which button was pressed, so BackButtonFunctions has to work from the current state.
void MainScript::SetupUIFunctions() {
    WireMainMenu();
    WireModeTypeSelect();
    WireAbout();
    WirePause();
    ComponentAt<engine::Toggle>(ui_paths::kHelpShowToggle, "toggle")
        .onValueChanged.AddListener(this, [this](bool on) { OnShowHelpToggle(on); });
    for (const char* back : ui_paths::kBackButtons) OnClickAt(back, this, [this] { BackButtonFunctions(); });
}

// Handlers capture only `this`, so they read the game's state at the click and not at wiring time.
// Customize, settings, statistics and rules also call GameNameShow(false) themselves, while
// practice gets that call through ChoosePlayType.
void MainScript::WireMainMenu() {
    OnClickAt(ui_paths::kMainCustomizeBtn, this, [this] {
        GoToCustomize();
        GameNameShow(false);
    });
    OnClickAt(ui_paths::kMainSettingsBtn, this, [this] {
        GoToSettings();
        GameNameShow(false);
    });
    OnClickAt(ui_paths::kMainAboutBtn, this, [this] { SwitchScreen(Parda::About); });
    OnClickAt(ui_paths::kMainStatsBtn, this, [this] {
        GoToStats();
        GameNameShow(false);
    });
    // Only the game mode is settled here; the type follows from the buttons wired in
    // WireModeTypeSelect.
    OnClickAt(ui_paths::kMainSnookerBtn, this, [this] {
        SwitchScreen(Parda::ModeTypeSelect);
        SetGameMode(GAME_MODE::SNOOKER);
    });
    OnClickAt(ui_paths::kMainLeaderboardBtn, this, [this] { GoToHighScores(); });
    OnClickAt(ui_paths::kMainMoreGamesBtn, this, [this] { OnClickGMGBtn(); });
    // Skips the type panel: the mode is set first, then the type is chosen directly.
    OnClickAt(ui_paths::kMainPracticeBtn, this, [this] {
        SetGameMode(GAME_MODE::SNOOKER);
        ChoosePlayType(MODE_TYPE::PRACTICE);
    });
    OnClickAt(ui_paths::kMainRulesBtn, this, [this] {
        SwitchScreen(Parda::Rules);
        GameNameShow(false);
    });
}

void MainScript::WireModeTypeSelect() {
    OnClickAt(ui_paths::kModeType1PlayerBtn, this, [this] { ChoosePlayType(MODE_TYPE::VS_CPU); });
    OnClickAt(ui_paths::kModeType2PlayerBtn, this, [this] { ChoosePlayType(MODE_TYPE::VS_HUMAN); });
}

// Shared end of the three ways into a match: practice, against the CPU and against a second
// player. The type is stored before EnterNameOnModeTypeSel, which receives no argument and could
// only learn it from modeType.
void MainScript::ChoosePlayType(MODE_TYPE type) {
    SwitchScreen(Parda::EnterName);
    modeType = type;
    EnterNameOnModeTypeSel();
    GameNameShow(false);
}

void MainScript::WireAbout() {
    const std::pair<const char*, const std::string*> links[] = {
        {ui_paths::kAboutWebsite, &Config::URL_KV_WEBSITE},
        {ui_paths::kAboutPrivacyPolicy, &Config::URL_PRIVACY_POLICY},
        {ui_paths::kAboutFacebookBtn, &Config::URL_FB_PAGE},
        {ui_paths::kAboutTwitterBtn, &Config::URL_TWITTER},
        {ui_paths::kAboutYouTubeBtn, &Config::URL_YOUTUBE}};
    // The table is local and gone after this call, so each handler copies the pointer out of it.
    // What it points to is a Config member, read at the click.
    for (const auto& [button, link] : links) OnClickAt(button, this, [link] { engine::OpenURL(*link); });
}

// Each message box here takes two callbacks matched to its buttons by position: the first is null,
// so that button has no action of its own, and the second carries out the choice. Restart, quit
// and concede take effect only through that second callback.
void MainScript::WirePause() {
    OnClickAt(ui_paths::kPauseResumeBtn, this, [this] { BackButtonFunctions(); });
    OnClickAt(ui_paths::kPauseRestartBtn, this, [this] {
        MessageBoxShow(2, "ARE YOU SURE YOU WANT TO RESTART THE GAME? GAME PROGRESS WILL BE LOST.",
                       {nullptr, [this] { CallbackRestart(); }});
    });
    OnClickAt(ui_paths::kPauseSettingsBtn, this, [this] { GoToSettings(); });
    OnClickAt(ui_paths::kPauseQuitBtn, this, [this] {
        MessageBoxShow(2, "ARE YOU SURE YOU WANT TO QUIT THE GAME?", {nullptr, [this] { CallbackQuit(); }});
    });
    OnClickAt(ui_paths::kPauseConcedeBtn, this, [this] {
        // The order must match the callbacks below: "CANCEL" pairs with the null one and "YES!
        // CONCEDE" with CallbackHumanConcede. Swapping the labels alone would make the cancel
        // button give up the match.
        static const std::array<std::string, 2> kButtons{"CANCEL", "YES! CONCEDE"};
        MessageBoxShow(2, "DO YOU WANT TO CONCEDE THE MATCH?\nTHE OPPONENT WILL WIN RIGHT AWAY.",
                       {nullptr, [this] { CallbackHumanConcede(); }}, kButtons);
    });
    // currentTurn is read when the button is clicked, so the cue panel opens for whoever has the
    // turn then.
    OnClickAt(ui_paths::kPauseSelectCueBtn, this, [this] { GoToSelectCue(static_cast<int>(currentTurn)); });
    OnClickAt(ui_paths::kPauseCustomizeBtn, this, [this] { GoToCustomize(); });
    OnClickAt(ui_paths::kPauseRulesBtn, this, [this] { SwitchScreen(Parda::Rules); });
    OnClickAt(ui_paths::kPauseHelpBtn, this, [this] { SwitchScreen(Parda::Help); });
}

// Sets the field in the loaded save data only; no write to storage is started here.
void MainScript::OnShowHelpToggle(bool on) { SaveSystem::saveData.bShowHelp = on; }

void MainScript::FindUIObjects() {
    // The maker's other games are offered from the third launch on.
    engine::Find(ui_paths::kMainMoreGamesBtn).SetActive(SaveSystem::startupCounter > 2);
    // Set without notifying, so that showing the stored choice does not run OnShowHelpToggle as if
    // the player had changed it.
    ComponentAt<engine::Toggle>(ui_paths::kHelpShowToggle, "toggle")
        .SetIsOnWithoutNotify(SaveSystem::saveData.bShowHelp);
    engine::Find(ui_paths::kHelpGroupPC).SetActive(false);
    leaderboardBtnBadge = &engine::Find(ui_paths::kMainLeaderboardBadge);
    // A player with no name has no score on the board yet.
    if (SaveSystem::saveData.playerNames[0].empty()) leaderboardBtnBadge->SetActive(false);
    uiTouchParticleRectTrans = &ComponentAt<engine::RectTransform>(ui_paths::kTouchParticle, "UI rectangle");
    uiTouchParticleSystem =
        &ComponentAt<engine::UiParticleSystem>(ui_paths::kTouchParticleSystem, "particle effect");
    modeTypeTitleText = &ComponentAt<engine::Text>(ui_paths::kModeTypeTitle, "text");
}

// Fills the panel tables that are indexed by the numeric value of Parda, and leaves the main menu
// as the only panel switched on.
void MainScript::MenuSystemInit() {
    ComponentAt<engine::Text>(ui_paths::kAboutVersion, "text").text = std::string("v") + Config::APP_VERSION;
    gameNameObj = &engine::Find(ui_paths::kGameName);
    engine::Find(ui_paths::kMainExitBtn).SetActive(false);
    engine::Find(ui_paths::kSettingsResetBtn).SetActive(false);
    // Both start at the main menu, so the previous screen names a real panel before the first
    // switch.
    curScreen = prevScreen = Parda::MainMenu;
    for (std::size_t value = 0; value < screensObjArray.size(); ++value) {
        const auto panel = static_cast<Parda>(value);
        // Values without a panel are skipped before their path is asked for. Their entries in both
        // arrays are not filled, so code that indexes by Parda must allow for that.
        if (!HasPanel(panel)) continue;
        screensObjArray[value] = &engine::Find(PanelPath(panel));
        screensGroupArray[value] = &ComponentAt<engine::CanvasGroup>(PanelPath(panel), "UI group");
        // Sets every panel's state outright, so it doesn't matter which ones the scene had
        // switched on.
        screensObjArray[value]->SetActive(panel == Parda::MainMenu);
    }
}

}  // namespace game
