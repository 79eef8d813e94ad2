// The in-game panel, the message box and the toast: found and wired once at start-up, the in-game
// panel reset at every frame start.
#include <utility>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UiPaths.h"

namespace game {
void MainScript::InGameUIInit() {
    okBtnObj = &engine::Find(ui_paths::kInGameOkBtn);
    okBtnObj->SetActive(false);
    OnClickAt(ui_paths::kInGameOkBtn, [this] { OnClickPlaceBallOkBtn(); });
    OnClickAt(ui_paths::kInGamePauseBtn, [this] { BackButtonFunctions(); });
    pauseConcedeBtnObj = &engine::Find(ui_paths::kPauseConcedeBtn);
    ComponentAt<NotificationScript>(ui_paths::kNotification, "toast").Init(*this);
}

void MainScript::InGameUIOnGameStart() {
    okBtnObj->SetActive(false);
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    ShowPowerMeter(false);
    HideBottomBlinkingText();
    ClearAllPottedBallsUI();
    NotificationScript::instance->Disable();
    if (modeType == MODE_TYPE::PRACTICE) practiceCurRackNum = 0;
    snookerTargetBall = 1;
    snookerRedPottedCount = 0;
    snookerFirstTouchedBallNum = 0;
    snookerPointsCurShot = 0;
    snookerNominatedBall = 1;
    snookerScoresVal = {0, 0};
    snkrCurrentBreak = 0;
    snookerAskedToConcedeCPU = false;
}

void MainScript::NotificationShow(const std::string& msg, float timeout) {
    NotificationScript::instance->Show(msg, timeout);
}

void MainScript::GameOverInit() {}

void MainScript::MsgBoxInit() {
    msgBoxMessageText = &ComponentAt<engine::Text>(ui_paths::kMsgBoxMessage, "text");
    const std::array<const char*, 2> buttons{ui_paths::kMsgBoxBtn1, ui_paths::kMsgBoxBtn2};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        msgBoxBtnObjs[i] = &engine::Find(buttons[i]);
        msgBoxBtnTexts[i] = &ComponentAt<engine::Text>(std::string(buttons[i]) + "/Label", "text");
    }
    OnClickAt(ui_paths::kMsgBoxBtn1, [this] { BackButtonFunctions(); });
    OnClickAt(ui_paths::kMsgBoxBtn2, [this] { MessageBoxOnClickBtn(1); });
}

void MainScript::MessageBoxShow(int btnCount, const std::string& msg, MessageBoxCallbacks callbacks,
                                const std::array<std::string, 2>* btnsText) {
    msgBoxMessageText->text = msg;
    const std::array<std::string, 2> labels =
        btnsText ? *btnsText
                 : (btnCount == 1 ? std::array<std::string, 2>{"OK", ""}
                                  : std::array<std::string, 2>{"CANCEL", "YES"});
    msgBoxBtnObjs[1]->SetActive(false);
    for (int i = 0; i < btnCount; ++i) {
        msgBoxBtnObjs[i]->SetActive(true);
        msgBoxBtnTexts[i]->text = labels[i];
    }
    msgCBAction = std::move(callbacks);
    SwitchScreen(Parda::MessageBox);
}

void MainScript::MessageBoxOnClickBtn(int id) {
    SwitchToPrevScreen();
    // Kept aside first: the callback may raise the next box.
    const auto callback = msgCBAction[static_cast<std::size_t>(id)];
    if (callback) callback();
}

}  // namespace game
