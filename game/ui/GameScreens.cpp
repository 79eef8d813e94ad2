// The in-game panel, the message box and the toast: found and wired once at start-up, the in-game
// panel reset at every frame start.
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/ScreenTexts.h"
#include "game/ui/UiPaths.h"

namespace game {
namespace {

constexpr float kPlayerPanelSmoothTime = 0.2f;
const std::string kNoPoints = "0";

}  // namespace

// The pointers found here are kept and used without a null check by the other in-game methods, so
// this has to run before any of them.
void MainScript::InGameUIInit() {
    okBtnObj = &engine::Find(ui_paths::kInGameOkBtn);
    okBtnObj->SetActive(false);
    OnClickAt(ui_paths::kInGameOkBtn, this, [this] { OnClickPlaceBallOkBtn(); });
    OnClickAt(ui_paths::kInGamePauseBtn, this, [this] { BackButtonFunctions(); });
    pauseConcedeBtnObj = &engine::Find(ui_paths::kPauseConcedeBtn);
    pauseStatsText = &ComponentAt<engine::Text>(ui_paths::kPauseStatsText, "text");
    FindPlayerPanels();
    guiBallDisplayObj = &engine::Find(ui_paths::kInGameBallOn);
    guiBallDisplayImg = &ComponentAt<engine::Image>(ui_paths::kInGameBallOn, "image");
    guiBallDisplay2ndImg = &ComponentAt<engine::Image>(ui_paths::kInGameBallOnNext, "image");
    bottomBlinkingTextText = &ComponentAt<engine::Text>(ui_paths::kInGameBottomText, "text");
    ComponentAt<NotificationScript>(ui_paths::kNotification, "toast").Init(*this);
}

// Index i is the player's index in each of these arrays; SnookerGiveScorePoints and
// SetTurnIndicator pick a panel by it.
void MainScript::FindPlayerPanels() {
    igPlayersParent = &engine::Find(ui_paths::kInGamePlayersParent);
    igPlayerTurnIndicator = &engine::Find(ui_paths::kInGameTurnIndicator).transform();
    for (std::size_t i = 0; i < igPlayerScaleParentTrans.size(); ++i) {
        const std::string panel = ui_paths::PlayerPanelPath(i);
        igPlayerScaleParentTrans[i] = &engine::Find(panel).transform();
        igPlayerNameTexts[i] = &ComponentAt<engine::Text>(panel + "/Name", "text");
        igPlayerScoreTexts[i] = &ComponentAt<engine::Text>(panel + "/Score", "text");
        igPlayerAvatarImgs[i] = &ComponentAt<engine::Image>(panel + "/Avatar", "image");
    }
}

// Practice hides the player panels and the ball-on display, and returns before any score or name
// is written.
void MainScript::IGAvatarsOnGameStart() {
    const bool practice = modeType == MODE_TYPE::PRACTICE;
    igPlayersParent->SetActive(!practice);
    guiBallDisplayObj->SetActive(!practice);
    if (practice) return;
    for (std::size_t i = 0; i < igPlayerScaleParentTrans.size(); ++i) {
        igPlayerScoreTexts[i]->gameObject().SetActive(true);
        // Must agree with the scores InGameUIOnGameStart sets to zero directly, since only
        // SnookerGiveScorePoints writes a score and its text together.
        igPlayerScoreTexts[i]->text = kNoPoints;
        igPlayerNameTexts[i]->text = SaveSystem::saveData.playerNames[i];
        // Only the target changes here; IGAvatarsUpdate eases the panel to it over the following
        // updates.
        igPlayerScaleParentTarget[i] = igPlayerScaleSmall;
    }
}

void MainScript::IGAvatarsUpdate() {
    const float dt = engine::GetTime().deltaTime;
    for (std::size_t i = 0; i < igPlayerScaleParentTrans.size(); ++i) {
        // A reference, so the assignment below resizes the panel itself. Each panel has its own
        // velocity entry, which keeps the easing of one apart from the other.
        engine::Vec3& scale = igPlayerScaleParentTrans[i]->localScale;
        scale = engine::DampTowards(scale, igPlayerScaleParentTarget[i], igPlayerScaleParentVel[i],
                                    kPlayerPanelSmoothTime, dt);
    }
}

void MainScript::SetTurnIndicator() {
    const auto turn = static_cast<std::size_t>(currentTurn);
    igPlayerTurnIndicator->SetParent(&igPlayerAvatarImgs[turn]->transform(), false);
    // Every panel is sent to the small size first and the player's own is then enlarged, so the
    // panel that lost the turn shrinks without the previous player being remembered.
    igPlayerScaleParentTarget.fill(igPlayerScaleSmall);
    igPlayerScaleParentTarget[turn] = igPlayerScaleBig;
}

// The text stays up until HideBottomBlinkingText is called; a second call simply replaces the
// words.
void MainScript::ShowBottomBlinkingText(const std::string& val) {
    bottomBlinkingTextText->gameObject().SetActive(true);
    bottomBlinkingTextText->text = val;
}

void MainScript::HideBottomBlinkingText() { bottomBlinkingTextText->gameObject().SetActive(false); }

void MainScript::InGameUIOnGameStart() {
    okBtnObj->SetActive(false);
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    ShowPowerMeter(false);
    HideBottomBlinkingText();
    IGAvatarsOnGameStart();
    ClearAllPottedBallsUI();
    NotificationScript::instance->Disable();
    if (modeType == MODE_TYPE::PRACTICE) practiceCurRackNum = 0;
    // A red is on, and the nomination of 1 below means none. These must be set before
    // ShowBallOnIndicator, which picks its icon from snookerTargetBall.
    snookerTargetBall = 1;
    snookerRedPottedCount = 0;
    snookerFirstTouchedBallNum = 0;
    snookerPointsCurShot = 0;
    snookerNominatedBall = 1;
    snookerScoresVal = {0, 0};
    snkrCurrentBreak = 0;
    snookerAskedToConcedeCPU = false;
    ShowBallOnIndicator();
    // Hidden explicitly after the indicator is drawn, because ShowBallOnIndicator may leave the
    // second icon as the last frame had it.
    guiBallDisplay2ndImg->gameObject().SetActive(false);
}

void MainScript::ShowBallOnIndicator() {
    const BallOnIcons icons = BallOnIconsFor(snookerTargetBall);
    guiBallDisplayImg->color = guiBallsTex[icons.icon];
    // There are three outcomes for the second icon: left alone, shown with a new colour, or
    // hidden. Returning here keeps both its visibility and its colour.
    if (icons.next == BallOnIcons::Next::Unchanged) return;
    const bool shown = icons.next == BallOnIcons::Next::Shown;
    guiBallDisplay2ndImg->gameObject().SetActive(shown);
    if (shown) guiBallDisplay2ndImg->color = guiBallsTex[icons.nextIcon];
}

void MainScript::NotificationShow(const std::string& msg, float timeout) {
    NotificationScript::instance->Show(msg, timeout);
}

void MainScript::GameOverInit() {
    gmOverTitleText = &ComponentAt<engine::Text>(ui_paths::kGameOverTitle, "text");
    for (std::size_t i = 0; i < gmOverAvatarObjs.size(); ++i) {
        // The index is appended to the path prefix, so block 0 and block 1 fill the same slots in
        // the avatar, name and score arrays.
        const std::string block = ui_paths::kGameOverPlayer + std::to_string(i);
        gmOverAvatarObjs[i] = &engine::Find(block);
        gmOverNameTexts[i] = &ComponentAt<engine::Text>(block + "/Text", "text");
        gmOverScoreTexts[i] = &ComponentAt<engine::Text>(block + "/ScoreText", "text");
    }
    gmOverWinnerParentTrans = &engine::Find(ui_paths::kGameOverWinner).transform();
    gmOverParticleParentObj = &engine::Find(ui_paths::kGameOverParticles);
    gmOverRackText = &ComponentAt<engine::Text>(ui_paths::kGameOverRackText, "text");
    // The order fixes the indices: gmOverBtnsText[0] is the play-again label and [1] the main-menu
    // one.
    const std::array<const char*, 2> buttons{ui_paths::kGameOverPlayAgainBtn, ui_paths::kGameOverMainMenuBtn};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        gmOverBtnsText[i] = &ComponentAt<engine::Text>(std::string(buttons[i]) + "/Text", "text");
    // Both pictures sit under the one play-again button, the "again" image at index 0 and the
    // "next" image at index 1.
    gmOverNextAndAgainBtnImgs = {&engine::Find(std::string(buttons[0]) + "/ImageAgain"),
                                 &engine::Find(std::string(buttons[0]) + "/ImageNext")};
    OnClickAt(ui_paths::kGameOverPlayAgainBtn, this, [this] { OnClickPlayAgainBtn(); });
    OnClickAt(ui_paths::kGameOverMainMenuBtn, this, [this] { BackButtonFunctions(); });
}

void MainScript::MsgBoxInit() {
    msgBoxMessageText = &ComponentAt<engine::Text>(ui_paths::kMsgBoxMessage, "text");
    const std::array<const char*, 2> buttons{ui_paths::kMsgBoxBtn1, ui_paths::kMsgBoxBtn2};
    const std::array<const char*, 2> captions{ui_paths::kMsgBoxBtn1Text, ui_paths::kMsgBoxBtn2Text};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        msgBoxBtnObjs[i] = &engine::Find(buttons[i]);
        msgBoxBtnTexts[i] = &ComponentAt<engine::Text>(captions[i], "text");
    }
    // The first button takes the same route as the pause button, through BackButtonFunctions,
    // while the second runs callback 1 directly.
    OnClickAt(ui_paths::kMsgBoxBtn1, this, [this] { BackButtonFunctions(); });
    OnClickAt(ui_paths::kMsgBoxBtn2, this, [this] { MessageBoxOnClickBtn(1); });
}

void MainScript::MessageBoxShow(int btnCount, const std::string& msg, MessageBoxCallbacks callbacks,
                                std::span<const std::string> btnsText) {
    // Checked before anything is touched, so a wrong count leaves the texts, buttons and callbacks
    // of the current box as they were.
    if (btnCount < 1 || btnCount > 2)
        throw std::runtime_error("a message box has one or two buttons, not " + std::to_string(btnCount));
    msgBoxMessageText->text = msg;
    // With two buttons the refusing answer is at index 0 and the agreeing one at index 1, so
    // callbacks and custom labels have to be given in that order.
    const std::array<std::string, 2> defaults =
        btnCount == 1 ? std::array<std::string, 2>{"OK", ""} : std::array<std::string, 2>{"CANCEL", "YES"};
    // An earlier two-button box may have left this one visible; the loop turns it on again when
    // btnCount is 2.
    msgBoxBtnObjs[1]->SetActive(false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(btnCount); ++i) {
        msgBoxBtnObjs[i]->SetActive(true);
        // A label left out keeps the usual one for its place.
        msgBoxBtnTexts[i]->text = i < btnsText.size() ? btnsText[i] : defaults[i];
    }
    // Replaces both callbacks of the previous box, so none of them can run from this one.
    msgCBAction = std::move(callbacks);
    SwitchScreen(Parda::MessageBox);
}

void MainScript::MessageBoxOnClickBtn(int id) {
    // The box is closed before its callback runs. In the other order, a box or screen opened by
    // the callback would be switched away at once.
    SwitchToPrevScreen();
    // Kept aside first: the callback may raise the next box.
    const auto callback = msgCBAction[static_cast<std::size_t>(id)];
    // A button given no callback just closes the box.
    if (callback) callback();
}

}  // namespace game
