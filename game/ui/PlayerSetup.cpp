// Player setup: the options screen with its sliders and names, the avatar and cue choices, and the
// on-screen keyboard the names are typed on.
#include <string>

#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/text/Text.h"
#include "game/control/AnimatorCueSelected.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/KeyboardScript.h"
#include "game/ui/PlayerSetupRules.h"
#include "game/ui/SetupPaths.h"
#include "game/ui/UiPaths.h"

namespace game {
namespace {

namespace paths = setup_paths;

// Names are kept short enough for the player panels and the leaderboard.
constexpr std::size_t kNameLength = 12;
// Where the avatar grid stands: lower when the names under the pictures show.
constexpr float kAvatarGridWithNamesY = 33.0f;
constexpr float kAvatarGridY = 20.0f;

// Joins the prefix, the player's number and the part, so both players' objects are reached through
// one set of part names and differ only in the 0 or 1 in the middle.
std::string PlayerPath(std::size_t player, const char* part) {
    return paths::kEnterNamePlayer + std::to_string(player) + part;
}

engine::Slider& SliderAt(const char* path) { return ComponentAt<engine::Slider>(path, "slider"); }

void OnSliderChange(const char* path, const MainScript* owner, std::function<void(float)> handler) {
    SliderAt(path).onValueChanged.AddListener(owner, std::move(handler));
}

// Sliders report floats, and a plain cast would drop the fraction: 2.9999 would become 2, where
// lround gives 3.
int WholeNumber(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Fills the panel from the save block and connects its controls. The two name texts are found
// first because the loop below is sized by their array and writes into them.
void MainScript::EnterNameInit() {
    SaveBlock& save = SaveSystem::saveData;
    enterNameTitleText = &ComponentAt<engine::Text>(paths::kEnterNameTitle, "text");
    enterNamePlayerBtnTexts = {&ComponentAt<engine::Text>(ui_paths::kEnterNamePlayer0Text, "text"),
                               &ComponentAt<engine::Text>(ui_paths::kEnterNamePlayer1Text, "text")};
    for (std::size_t player = 0; player < enterNamePlayerBtnTexts.size(); ++player) {
        enterNamePlayerErrObjs[player] = &engine::Find(PlayerPath(player, paths::kNameError));
        enterNameAvatars[player] =
            &ComponentAt<engine::Image>(PlayerPath(player, paths::kAvatarBtn), "image");
        // The tap handlers copy the loop's player index, so each button keeps its own number after
        // the loop has ended. The keyboard gets the text it edits, the mark for a missing name and
        // the length limit, all of the same player.
        OnClickAt(PlayerPath(player, paths::kNameBtn), this, [this, player] {
            KeyboardScript::instance->Show(*enterNamePlayerBtnTexts[player], *enterNamePlayerErrObjs[player],
                                           kNameLength);
        });
        OnClickAt(PlayerPath(player, paths::kAvatarBtn), this,
                  [this, player] { GoToSelectAvatar(static_cast<int>(player)); });
        OnClickAt(PlayerPath(player, paths::kCueBtn), this,
                  [this, player] { GoToSelectCue(static_cast<int>(player)); });
        enterNamePlayerBtnTexts[player]->text = save.playerNames[player];
        // The missing-name mark follows the saved name from the start: shown if it is empty,
        // hidden if not.
        enterNamePlayerErrObjs[player]->SetActive(save.playerNames[player].empty());
        enterNameAvatars[player]->sprite = ChosenAvatarPicture(player);
    }
    OnSliderChange(paths::kRedSlider, this, [this](float v) { OnSnookerRedSliderValueChange(v); });
    OnSliderChange(paths::kRacksSlider, this, [this](float v) { OnRackSelectSliderValueChange(v); });
    OnSliderChange(paths::kAILevelSlider, this, [this](float v) { OnAILevelSliderValueChange(v); });
    ComponentAt<engine::Toggle>(paths::kReSpotToggle, "toggle")
        .onValueChanged.AddListener(this, [this](bool v) { OnSnookerPracticeReSpotToggle(v); });
    OnClickAt(ui_paths::kEnterNameStartBtn, this, [this] { OnClickStartGameBtn(); });
    // The sliders are set without notifying their listeners, so OnSnookerRedSliderValueChange does
    // not run here. That is why the red count has to be looked up separately just below.
    ShowEnterNameOptions();
    // The saved index was checked on loading, so it names one of the counts.
    snookerRedCountVal = snookerRedCountArray[static_cast<std::size_t>(save.snkrRedSelected)];
    enterNameErrorObj = &engine::Find(ui_paths::kEnterNameError);
    enterNameErrorObj->SetActive(false);
    // Grid child number i shows picture i, and AvatarsInit gives the same child the handler that
    // chooses i. The two must keep the same numbering, or a tap would choose a different avatar
    // from the one shown.
    for (std::size_t i = 0; i < avatarTexArray.size(); ++i) {
        ComponentAt<engine::Image>(std::string(paths::kSelectAvatarGrid) + "/" + std::to_string(i), "image")
            .sprite = &avatarTexArray[i];
    }
}

// Copies the current choices onto the controls without setting off their handlers, so showing the
// panel changes no choice. The red slider holds a position in snookerRedCountArray, not a number
// of reds. The match length and the re-spot option come from the controller's own fields, the
// other two from the save block.
void MainScript::ShowEnterNameOptions() {
    const SaveBlock& save = SaveSystem::saveData;
    SliderAt(paths::kRedSlider).SetValueWithoutNotify(static_cast<float>(save.snkrRedSelected));
    SliderAt(paths::kRacksSlider).SetValueWithoutNotify(static_cast<float>(racksSelected));
    SliderAt(paths::kAILevelSlider).SetValueWithoutNotify(static_cast<float>(save.aiDifficulty));
    ComponentAt<engine::Toggle>(paths::kReSpotToggle, "toggle").SetIsOnWithoutNotify(bSnookerPracticeReSpot);
}

// Reads modeType and gameMode, so both must be set before the call. Each group is switched on or
// off explicitly, which brings back after a practice game what practice had hidden. Of the first
// player's parts only the avatar caption is switched.
void MainScript::EnterNameOnModeTypeSel() {
    const EnterNameLayout layout = EnterNameLayoutFor(modeType, gmNames[static_cast<std::size_t>(gameMode)]);
    engine::Find(paths::kSinglePlayerGroup).SetActive(layout.singlePlayer);
    engine::Find(std::string(paths::kEnterNamePlayer) + "1").SetActive(layout.player1);
    engine::Find(PlayerPath(0, paths::kAvatarTitle)).SetActive(layout.avatarTitle);
    engine::Find(paths::kCommonGroup).SetActive(layout.common);
    engine::Find(paths::kPracticeGroup).SetActive(layout.practice);
    engine::Find(paths::kSnookerGroup).SetActive(layout.snooker);
    enterNameTitleText->text = layout.title;
    // The options show what the next game will be played with, whatever set it last.
    ShowEnterNameOptions();
}

// Keeps the saved position and the count it stands for in step. The position indexes the array
// unchecked, so the slider's range must not go past the array's last entry.
void MainScript::OnSnookerRedSliderValueChange(float v) {
    SaveSystem::saveData.snkrRedSelected = WholeNumber(v);
    snookerRedCountVal = snookerRedCountArray[static_cast<std::size_t>(SaveSystem::saveData.snkrRedSelected)];
}

void MainScript::OnRackSelectSliderValueChange(float v) { racksSelected = WholeNumber(v); }

// The whole slider position is cast straight to the enum, so the slider's range and the order of
// the enum's values have to match.
void MainScript::OnAILevelSliderValueChange(float v) {
    SaveSystem::saveData.aiDifficulty = static_cast<AI_DIFFICULTY>(WholeNumber(v));
}

void MainScript::OnSnookerPracticeReSpotToggle(bool v) { bSnookerPracticeReSpot = v; }

void MainScript::AvatarsInit() {
    selectAvatarTitleText = &ComponentAt<engine::Text>(paths::kSelectAvatarTitle, "text");
    for (int i = 0; i < TOTAL_AVATARS; ++i)
        OnClickAt(std::string(paths::kSelectAvatarGrid) + "/" + std::to_string(i), this,
                  [this, i] { OnAvatarSelected(i); });
}

// Remembers the player in avtrPTC, which OnAvatarSelected reads when a picture is tapped. The
// names input is applied before the title is built, since the title reads the saved name.
void MainScript::GoToSelectAvatar(int v) {
    avtrPTC = v;
    ApplyPlayerNamesInputData();
    const auto player = static_cast<std::size_t>(v);
    selectAvatarTitleText->text = "Choose Avatar [ " + SaveSystem::saveData.playerNames[player] + " ]";
    // The names under the pictures appear for the second player only, the one player whose name
    // OnAvatarSelected may replace.
    engine::Find(paths::kSelectAvatarNames).SetActive(v == 1);
    ComponentAt<engine::RectTransform>(paths::kSelectAvatarGrid, "UI rectangle").anchoredPosition.y =
        v == 1 ? kAvatarGridWithNamesY : kAvatarGridY;
    SwitchScreen(Parda::SelectAvatar);
}

// Stores the picture for the player GoToSelectAvatar remembered and returns to the options. For
// the second player the name is settled first, because that needs the avatar he had until now.
void MainScript::OnAvatarSelected(int v) {
    SaveBlock& save = SaveSystem::saveData;
    const auto player = static_cast<std::size_t>(avtrPTC);
    if (avtrPTC == 1) {
        engine::Text& name = *enterNamePlayerBtnTexts[1];
        // If his name still reads as avatar 2's and he picks avatar 5, it becomes avatar 5's name;
        // a name he typed himself yields no suggestion and stays. Only the button's text changes
        // here, not the saved name.
        if (const auto suggested =
                AvatarSuggestedName(name.text, avatarNames[static_cast<std::size_t>(save.chosenAvatar[1])],
                                    avatarNames[static_cast<std::size_t>(v)])) {
            name.text = *suggested;
            // The name is there now: its missing mark goes with it.
            enterNamePlayerErrObjs[1]->SetActive(false);
        }
    }
    // Overwritten only after the comparison above has used the old value, and before
    // ChosenAvatarPicture reads the new one.
    save.chosenAvatar[player] = v;
    enterNameAvatars[player]->sprite = ChosenAvatarPicture(player);
    SwitchScreen(Parda::EnterName);
}

// The pointer leads into the controller's own array, so the image borrows the picture and does not
// own it.
const engine::Sprite* MainScript::ChosenAvatarPicture(std::size_t player) const {
    // The saved index was checked on loading, so it names one of the pictures.
    return &avatarTexArray[static_cast<std::size_t>(SaveSystem::saveData.chosenAvatar[player])];
}

// One cue number indexes the buttons, the display models and cuesObjArray alike. That last array
// is used here but not filled, so it must hold its objects before this runs. The display's parent
// must be found before HideCueDisplay is called at the end.
void MainScript::SelectCueInit() {
    for (int i = 0; i < T_CUE_COUNT; ++i) {
        const std::string button = paths::kSelectCueButtons + std::to_string(i);
        OnClickAt(button, this, [this, i] { OnCueSelected(i); });
        selectCueBtnObjsTrans[static_cast<std::size_t>(i)] =
            &ComponentAt<engine::RectTransform>(button, "UI rectangle");
    }
    selectCueTitleText = &ComponentAt<engine::Text>(paths::kSelectCueTitle, "text");
    selectCueSelectedObjTrans = &ComponentAt<engine::RectTransform>(paths::kSelectCueMarker, "UI rectangle");
    for (int i = 0; i < T_CUE_COUNT; ++i) {
        cuesObjArray[static_cast<std::size_t>(i)]->SetActive(false);
        CueSetOpaque(i);
    }
    cueSelectParentObj = &engine::Find(paths::kCueSelectParent);
    for (std::size_t i = 0; i < cueSelCuesObjArray.size(); ++i)
        cueSelCuesObjArray[i] = &engine::Find(paths::kCueSelectModels + std::to_string(i));
    // The display's camera draws into a picture the panel shows behind its buttons.
    ComponentAt<engine::RawImage>(paths::kSelectCuePicture, "raw image").texture =
        ComponentAt<engine::Camera>(paths::kCueSelectCamera, "camera").targetTexture;
    HideCueDisplay();
    ToggleSelectedCue(false);
}

// Hidden, the display's picture is given back: six megabytes at 1280 × 720 that only the cue panel
// shows, drawn again when it opens.
void MainScript::HideCueDisplay() {
    cueSelectParentObj->SetActive(false);
    ComponentAt<engine::Camera>(paths::kCueSelectCamera, "camera").targetTexture->Release();
}

// Needs the models SelectCueInit finds, and each must carry this component, since the result is
// dereferenced without a check.
AnimatorCueSelected& MainScript::CueDisplayAnimator(int cue) const {
    return *cueSelCuesObjArray[static_cast<std::size_t>(cue)]->GetComponent<AnimatorCueSelected>();
}

// Opens the cue panel for player v. A waiting FadeOutCueInvoke is cancelled before both players'
// cues are made opaque, so it cannot run afterwards and undo that.
void MainScript::GoToSelectCue(int v) {
    engine::CancelInvoke(this, &MainScript::FadeOutCueInvoke);
    const auto& cues = SaveSystem::saveData.selectedCue;
    for (const int cue : cues) CueSetOpaque(cue);
    cueSelectParentObj->SetActive(true);
    // cuePTC still names the player of the previous visit here, so his cue's animator is stopped
    // before the field changes. With cue 2 for player 0 and cue 4 for player 1, going from 0 to 1
    // stops model 2 and starts model 4. If both use the same cue it is stopped and then started
    // again, which is why the stop comes first.
    CueDisplayAnimator(cues[static_cast<std::size_t>(cuePTC)]).DisableComp();
    cuePTC = v;
    const auto player = static_cast<std::size_t>(v);
    selectCueTitleText->text = "Select Cue [ " + SaveSystem::saveData.playerNames[player] + " ]";
    SwitchScreen(Parda::SelectCue);
    selectCueSelectedObjTrans->SetParent(selectCueBtnObjsTrans[static_cast<std::size_t>(cues[player])],
                                         false);
    // Sets the marker exactly on the chosen button. OnCueSelected moves it to a new parent with
    // the other flag and leaves this position alone.
    selectCueSelectedObjTrans->anchoredPosition = engine::Vec2(0.0f);
    CueDisplayAnimator(cues[player]).EnableComp();
}

// Changes the cue but stays on the panel, so several can be tried in turn. Tapping the cue already
// chosen does nothing; otherwise one model would be told to go back and to start at once.
void MainScript::OnCueSelected(int v) {
    int& cue = SaveSystem::saveData.selectedCue[static_cast<std::size_t>(cuePTC)];
    if (v == cue) return;
    // cue is a reference into the save block, so the old model must be told to return before the
    // assignment below replaces its number.
    CueDisplayAnimator(cue).bReturnToStart = true;
    cue = v;
    selectCueSelectedObjTrans->SetParent(selectCueBtnObjsTrans[static_cast<std::size_t>(v)], true);
    CueDisplayAnimator(v).EnableComp();
}

void MainScript::KeyboardInit() { ComponentAt<KeyboardScript>(paths::kKeyboard, "keyboard").Init(); }

}  // namespace game
