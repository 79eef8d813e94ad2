// The panel system: switching panels through the out-and-in transition, the title's slide and the
// back action. A switch takes effect when the old panel has flown out, so a request made during a
// transition replaces the pending panel rather than cutting it short.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

constexpr float kTransitionSmoothTime = 0.15f;
// Going out snaps when nearly out; coming in only when all but in place.
constexpr float kOutTolerance = 0.05f;
constexpr float kInTolerance = 0.003f;
// The menus wait this long after the scene has loaded before anything flies.
constexpr float kMenuStartDelay = 0.5f;
constexpr float kHelpClosedTossDelay = 1.0f;

}  // namespace

void MainScript::SwitchScreen(Parda t) {
    if (btnAnimValue == 1.0f) btnAnimValue = 0.0f;
    prevScreen = curScreen;
    btnAnimTarget = 1.0f;
    screenToGoAfterMenuAnim = t;
}

void MainScript::SwitchToPrevScreen() {
    const Parda previous = prevScreen;
    SwitchScreen(previous);
    prevScreen = previous;
}

void MainScript::MenuSystemUpdate() {
    if (engine::GetTime().timeSinceLevelLoad > kMenuStartDelay) {
        UpdateGameNameSlide();
        UpdatePanelTransition();
    }
    if (engine::GetInput().GetKeyUp(engine::Key::Escape)) BackButtonFunctions();
}

void MainScript::UpdateGameNameSlide() {
    const float dt = engine::GetTime().unscaledDeltaTime;
    if (curScreen != Parda::InGame) {
        gameNamePos =
            engine::DampTowards(gameNamePos, gameNameTargetPos, gameNameVel, kTransitionSmoothTime, dt);
    }
    if (gameNameTargetPos == 1.0f && 1.0f - gameNamePos < kOutTolerance) {
        if (!bGameNameHidden) gameNameObj->SetActive(false);
        bGameNameHidden = true;
    } else if (bGameNameHidden) {
        gameNameObj->SetActive(true);
        bGameNameHidden = false;
    }
}

void MainScript::UpdatePanelTransition() {
    const float tolerance = btnAnimTarget == 1.0f ? kOutTolerance : kInTolerance;
    if (std::abs(btnAnimValue - btnAnimTarget) >= tolerance) {
        bAnimateGui = true;
        btnAnimValue = engine::DampTowards(btnAnimValue, btnAnimTarget, btnAnimVel, kTransitionSmoothTime,
                                           engine::GetTime().unscaledDeltaTime);
        return;
    }
    if (btnAnimValue == btnAnimTarget) return;
    bAnimateGui = false;
    btnAnimValue = btnAnimTarget;
    if (whatToDoAfterMenuAnim) {
        // Taken out first: the action may ask for the next one.
        auto action = std::move(whatToDoAfterMenuAnim);
        whatToDoAfterMenuAnim = nullptr;
        action();
    }
    if (screenToGoAfterMenuAnim != Parda::Null) {
        screensObjArray[SlotOf(curScreen)]->SetActive(false);
        btnAnimTarget = 0.0f;
        curScreen = screenToGoAfterMenuAnim;
        screensObjArray[SlotOf(curScreen)]->SetActive(true);
    }
    screenToGoAfterMenuAnim = Parda::Null;
}

void MainScript::BackButtonFunctions() {
    switch (curScreen) {
        case Parda::MainMenu:
            return MessageBoxShow(2, "ARE YOU SURE YOU WANT TO CLOSE THE GAME?",
                                  {nullptr, [this] { CallbackCloseGame(); }});
        case Parda::MessageBox:
            return MessageBoxOnClickBtn(0);
        case Parda::InGame:
            return PauseGameFunction();
        case Parda::Pause:
            SwitchScreen(Parda::InGame);
            return DoThisAfterAnim([this] { PauseUnpauseGame(); });
        case Parda::GameOver:
        case Parda::GameOverSolo:
            return QuitToMainMenu();
        case Parda::Help:
            if (!bTossDone) {
                engine::CancelInvoke(this, &MainScript::DoToss);
                engine::Invoke(this, &MainScript::DoToss, kHelpClosedTossDelay);
            }
            return SwitchScreen(bGamePaused ? Parda::Pause : Parda::InGame);
        default:
            return;
    }
}

void MainScript::PauseGameFunction() {
    if (bGamePaused || bGameComplete) return;
    SwitchScreen(Parda::Pause);
    const bool humanMayConcede =
        modeType == MODE_TYPE::VS_HUMAN || (modeType == MODE_TYPE::VS_CPU && currentTurn == TURN::PLAYER_1);
    pauseConcedeBtnObj->SetActive(humanMayConcede);
    PauseUnpauseGame();
}

}  // namespace game
