// The panel system: switching panels through the out-and-in transition, the title's slide and the
// back action. A switch takes effect when the old panel has flown out, so a request made during a
// transition replaces the pending panel rather than cutting it short.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/online/AdMobScript.h"
#include "game/online/NewGamePromo.h"
#include "game/ui/KeyboardScript.h"
#include "game/ui/ScreenTexts.h"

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
    SetPanelTouchable(curScreen, false);
}

void MainScript::SwitchToPrevScreen() {
    const Parda previous = prevScreen;
    SwitchScreen(previous);
    prevScreen = previous;
}

void MainScript::MenuSystemUpdate() {
    if (engine::GetTime().timeSinceLevelLoad > kMenuStartDelay && !NewGamePromo::a) {
        UpdateGameNameSlide();
        UpdatePanelTransition();
    }
    const engine::Input& input = engine::GetInput();
    if (input.primaryPointerDown()) OnPointerDownInMenus(input.mousePosition());
    if (input.GetKeyUp(engine::Key::Escape)) BackButtonFunctions();
}

void MainScript::OnPointerDownInMenus(engine::Vec2 pixels) {
    if (curScreen == Parda::EnterName) enterNameErrorObj->SetActive(false);
    if (curScreen == Parda::InGame) return;
    // The sparkle's holder stands at the canvas's bottom left, where pixels and canvas units meet.
    uiTouchParticleRectTrans->anchoredPosition =
        engine::CanvasOf(uiTouchParticleRectTrans->gameObject())->PixelsToCanvas(pixels);
    uiTouchParticleSystem->Play();
}

void MainScript::SetPanelTouchable(Parda panel, bool touchable) {
    // A panel on its way out takes no more taps: one tap is one action, and nothing pressed during a
    // fly-out can undo or outrun the switch already under way.
    screensGroupArray[SlotOf(panel)]->interactable = touchable;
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
        SetPanelTouchable(curScreen, true);
    }
    screenToGoAfterMenuAnim = Parda::Null;
}

void MainScript::BackButtonFunctions() {
    if (NewGamePromo::a) return NewGamePromo::instance->OnClickMoreGamesClose();
    if (KeyboardScript::a) return KeyboardScript::instance->Hide();
    switch (curScreen) {
        case Parda::MainMenu:
            return MessageBoxShow(2, "ARE YOU SURE YOU WANT TO CLOSE THE GAME?",
                                  {nullptr, [this] { CallbackCloseGame(); }});
        case Parda::Customize:
            return BackFromCustomize();
        case Parda::ModeTypeSelect:
        case Parda::About:
        case Parda::RateGameMsg:
            return SwitchScreen(Parda::MainMenu);
        case Parda::EnterName:
            GameNameShow(true);
            return SwitchScreen(modeType == MODE_TYPE::PRACTICE ? Parda::MainMenu : Parda::ModeTypeSelect);
        case Parda::SelectAvatar:
            return SwitchScreen(Parda::EnterName);
        case Parda::Settings:
            saveSystem->Save();
            if (AdMobScript::instance)
                AdMobScript::instance->SetVolumeExternal(SaveSystem::saveData.musicVolVal);
            return BackToPauseOrMenu();
        case Parda::Rules:
            return BackToPauseOrMenu();
        case Parda::Stats:
        case Parda::HighScores:
        case Parda::Console:
            GameNameShow(true);
            return SwitchScreen(Parda::MainMenu);
        case Parda::InGame:
            return PauseGameFunction();
        case Parda::Pause:
            return ResumeFromPause();
        case Parda::GameOver:
        case Parda::GameOverSolo:
            return QuitToMainMenu();
        case Parda::MessageBox:
            return MessageBoxOnClickBtn(0);
        case Parda::Help:
            return BackFromHelp();
        case Parda::SelectCue:
            HideCueDisplay();
            return SwitchScreen(bGamePaused ? Parda::Pause : Parda::EnterName);
        case Parda::Loading:
        case Parda::Null:
            return;
    }
}

void MainScript::GameNameShow(bool v) { gameNameTargetPos = v ? 0.0f : 1.0f; }

void MainScript::BackToPauseOrMenu() {
    if (bGamePaused) return SwitchScreen(Parda::Pause);
    GameNameShow(true);
    SwitchScreen(Parda::MainMenu);
}

void MainScript::BackFromCustomize() {
    saveSystem->Save();
    if (bGamePaused) {
        SwitchScreen(Parda::Pause);
        CameraSwitchMode(dmgKhelatHai && camShouldGoToAiCamOnAiTurn ? CAMERA_MODE::AI : cameraMode);
        BlurGameView(true);
        return;
    }
    SwitchScreen(Parda::MainMenu);
    GameNameShow(true);
    CameraSwitchMode(CAMERA_MODE::MAIN_MENU);
}

void MainScript::ResumeFromPause() {
    BlurGameView(false);
    SwitchScreen(Parda::InGame);
    // Resumed only if the game is still paused and still heading back to the table: a back key
    // pressed again during the fly-out must not toggle twice, and a switch elsewhere keeps the pause.
    DoThisAfterAnim([this] {
        if (bGamePaused && screenToGoAfterMenuAnim == Parda::InGame) PauseUnpauseGame();
    });
}

void MainScript::BackFromHelp() {
    if (!bTossDone) {
        engine::CancelInvoke(this, &MainScript::DoToss);
        engine::Invoke(this, &MainScript::DoToss, kHelpClosedTossDelay);
    }
    SwitchScreen(bGamePaused ? Parda::Pause : Parda::InGame);
}

void MainScript::PauseGameFunction() {
    if (bGamePaused || bGameComplete) return;
    pauseStatsText->text =
        PauseStatsText({modeType, RacksIndexInPlay(), racksPlayed, practiceCurRackNum, snkrCurrentBreak,
                        SnookerCalculateRemainingPoints(),
                        SaveSystem::saveData.playerNames[static_cast<std::size_t>(currentTurn)]});
    SwitchScreen(Parda::Pause);
    pauseConcedeBtnObj->SetActive(PauseOffersConcession(modeType, currentTurn));
    BlurGameView(true);
    PauseUnpauseGame();
}

}  // namespace game
