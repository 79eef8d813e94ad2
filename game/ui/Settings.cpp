// The settings panel: three tabs of the saved preferences, each change written into the save record
// at once and taking effect where the game reads it; the file is written when the panel is left.
#include <string>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/ui/SettingsRules.h"
#include "game/ui/SetupPaths.h"

namespace game {
namespace {

namespace paths = setup_paths;

engine::Toggle& ToggleAt(const char* path) { return ComponentAt<engine::Toggle>(path, "toggle"); }

// The saved state is put in without notifying and before the handler is attached, so filling in
// the panel never counts as a change by the player.
void OnToggle(const char* path, bool value, const MainScript* owner, std::function<void(bool)> handler) {
    engine::Toggle& toggle = ToggleAt(path);
    toggle.SetIsOnWithoutNotify(value);
    toggle.onValueChanged.AddListener(owner, std::move(handler));
}

// Works as OnToggle does for toggles. The slider is handed back for a caller that has to move its
// handle later, as the sensitivity's snap does.
engine::Slider& WireSlider(const char* path, float value, const MainScript* owner,
                           std::function<void(float)> handler) {
    auto& slider = ComponentAt<engine::Slider>(path, "slider");
    slider.SetValueWithoutNotify(value);
    slider.onValueChanged.AddListener(owner, std::move(handler));
    return slider;
}

}  // namespace

// Finds the panel's objects, fills them from the save record and attaches the handlers. The order
// matters: ShowGuideSelection, ShowControls and SwitchSettingsGroup write through the pointers
// stored here, so each is called only after its own are set.
void MainScript::SettingsInit() {
    SaveBlock& save = SaveSystem::saveData;
    for (int i = 0; i < T_SETTINGS_GROUPS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        settingsGroupsArray[slot] = &engine::Find(paths::kSettingsGroup + std::to_string(i));
        const std::string tab = paths::kSettingsTabBtn + std::to_string(i);
        settingsTabBtnsTransArray[slot] = &ComponentAt<engine::RectTransform>(tab, "UI rectangle");
        // The index is captured by value, since the click comes long after the loop variable is
        // gone.
        OnClickAt(tab, this, [this, i] { SwitchSettingsGroup(i); });
    }
    // The path names the arrow under tab button 0, but SwitchSettingsGroup moves it to other
    // buttons, so the pointer is kept rather than looked up again by path.
    settSelTabArowTrans = &ComponentAt<engine::RectTransform>(paths::kSettingsTabArrow, "UI rectangle");
    OnClickAt(paths::kSettingsPrev, this, [this] { SettingsGroupNextPrev(-1); });
    OnClickAt(paths::kSettingsNext, this, [this] { SettingsGroupNextPrev(1); });

    settingsGuideImg = &ComponentAt<engine::Image>(paths::kGuideImage, "image");
    settingsGuideText = &ComponentAt<engine::Text>(paths::kGuideText, "text");
    OnClickAt(paths::kGuideBtn, this, [this] { OnClickGuideSelection(); });
    ShowGuideSelection();
    OnToggle(paths::kAutoAimToggle, save.autoAimEnabled, this, [this](bool v) { OnAutoAimToggle(v); });
    OnToggle(paths::kTapToAimToggle, save.tapToAimEnabled, this, [this](bool v) { OnTapToAimToggle(v); });

    settingsHandModeTexts[0] = &ComponentAt<engine::Text>(paths::kHandModeText, "text");
    // Entry 0 speaks for both players here, because OnClickHandModeSelect writes the new side into
    // every entry.
    settingsHandModeTexts[0]->text = std::string(handSideNames[static_cast<std::size_t>(save.handMode[0])]);
    OnClickAt(paths::kHandModeBtn, this, [this] { OnClickHandModeSelect(0); });
    // The starting value is set silently, so OnSensitivitySliderValueChange, which uses this
    // pointer, does not run before it is assigned.
    settingsSensitivitySlider = &WireSlider(paths::kSensitivitySlider, save.sensitivityValue, this,
                                            [this](float v) { OnSensitivitySliderValueChange(v); });
    // Player 0's texts are found at ControlsBtn0/Text and ControlsBtn0/Line, player 1's under
    // ControlsBtn1.
    for (std::size_t player = 0; player < settingsControlsTexts.size(); ++player) {
        const std::string button = paths::kControlsBtn + std::to_string(player);
        settingsControlsTexts[player] = &ComponentAt<engine::Text>(button + "/Text", "text");
        settingsControlsLines[player] = &ComponentAt<engine::Text>(button + "/Line", "text");
        OnClickAt(button, this, [this, player] { OnClickControlsSelect(static_cast<int>(player)); });
        ShowControls(static_cast<int>(player));
    }

    OnToggle(paths::kSoundToggle, save.soundEnabled, this, [this](bool v) { OnSoundEnabledToggle(v); });
    WireSlider(paths::kMusicSlider, save.musicVolVal, this, [this](float v) { OnMusicSliderValueChange(v); });
    // Brings the groups and the arrow into line with the current tab, which needs every group, tab
    // button and the arrow found above.
    SwitchSettingsGroup(curSettingsGroup);
    SetMusicVol(MUSIC_VOL_MULTIPLIER_MENU);
}

void MainScript::GoToSettings() { SwitchScreen(Parda::Settings); }

// Shows group v alone and moves the arrow into its tab button. The value is used as an index
// unchecked, so it must lie from 0 to T_SETTINGS_GROUPS - 1; SteppedTab keeps the previous and
// next buttons within that.
void MainScript::SwitchSettingsGroup(int v) {
    curSettingsGroup = v;
    for (std::size_t i = 0; i < settingsGroupsArray.size(); ++i)
        settingsGroupsArray[i]->SetActive(static_cast<int>(i) == v);
    // With false the arrow keeps its place relative to its parent, so it sits at the same spot in
    // whichever button takes it.
    settSelTabArowTrans->SetParent(settingsTabBtnsTransArray[static_cast<std::size_t>(v)], false);
    engine::GameObject& arrow = settSelTabArowTrans->gameObject();
    arrow.SetAsFirstSibling();
    // Off and on again, so its way in plays for the new tab.
    arrow.SetActive(false);
    arrow.SetActive(true);
}

void MainScript::SettingsGroupNextPrev(int v) {
    SwitchSettingsGroup(SteppedTab(curSettingsGroup, v, T_SETTINGS_GROUPS));
}

// The reference points into the save record, so the new guide is stored before ShowGuideSelection
// reads it back from there.
void MainScript::OnClickGuideSelection() {
    GUIDE_TYPE& guide = SaveSystem::saveData.guideType;
    guide = NextGuide(guide);
    ShowGuideSelection();
}

// The guide's number indexes both the pictures and the names, so both lists must follow the order
// of GUIDE_TYPE.
void MainScript::ShowGuideSelection() {
    const auto guide = static_cast<std::size_t>(SaveSystem::saveData.guideType);
    settingsGuideImg->sprite = &resourcesComp->guideSelectionTex[guide];
    settingsGuideText->text = std::string(guideNames[guide]);
}

void MainScript::OnAutoAimToggle(bool val) { SaveSystem::saveData.autoAimEnabled = val; }

void MainScript::OnTapToAimToggle(bool val) { SaveSystem::saveData.tapToAimEnabled = val; }

void MainScript::OnSoundEnabledToggle(bool val) { SaveSystem::saveData.soundEnabled = val; }

// Flips the side held in entry val and gives the result to all entries, so differing sides become
// equal: LEFT and RIGHT with val 0 both end as RIGHT. SettingsInit sets only text 0, the one val
// it passes.
void MainScript::OnClickHandModeSelect(int val) {
    auto& hands = SaveSystem::saveData.handMode;
    const auto slot = static_cast<std::size_t>(val);
    hands.fill(OtherHand(hands[slot]));
    settingsHandModeTexts[slot]->text = std::string(handSideNames[static_cast<std::size_t>(hands[slot])]);
}

// A value near 1 is stored as exactly 1 and the handle is moved to match: 0.95 becomes 1, while
// 0.9 stays. Moving it without notifying keeps this handler from being called again by its own
// correction.
void MainScript::OnSensitivitySliderValueChange(float val) {
    const float snapped = SnappedSensitivity(val);
    if (snapped != val) settingsSensitivitySlider->SetValueWithoutNotify(snapped);
    SaveSystem::saveData.sensitivityValue = snapped;
}

// The multiplier follows where the panel was opened from: the in-game one over a paused game,
// otherwise the menu's, so the player hears the level that suits the place.
void MainScript::OnMusicSliderValueChange(float val) {
    SaveSystem::saveData.musicVolVal = val;
    SetMusicVol(bGamePaused ? MUSIC_VOL_MULTIPLIER_INGAME : MUSIC_VOL_MULTIPLIER_MENU);
}

// Steps one player's scheme and leaves the other's alone, unlike the hand side, which is shared.
void MainScript::OnClickControlsSelect(int player) {
    CONTROLS& controls = SaveSystem::saveData.controlMode[static_cast<std::size_t>(player)];
    controls = NextControls(controls);
    ShowControls(player);
}

// The scheme's number picks both the name and the line, so a new CONTROLS entry needs one in each
// table.
void MainScript::ShowControls(int player) {
    const auto slot = static_cast<std::size_t>(player);
    const auto controls = static_cast<std::size_t>(SaveSystem::saveData.controlMode[slot]);
    settingsControlsTexts[slot]->text = std::string(kControlsNames[controls]);
    settingsControlsLines[slot]->text = std::string(kControlsLines[controls]);
}

}  // namespace game
