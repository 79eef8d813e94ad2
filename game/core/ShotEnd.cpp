// The end of a shot: the rest test, the settlement once everything stands, the turn passing, and a
// human taking the cue ball in hand.
#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

constexpr float kTurnNotificationSeconds = 3.0f;

}  // namespace

bool MainScript::BallsAtRest() const {
    if (glm::length(currentCueBallRBody->velocity()) >= BALL_STANDING_VEL || spinRotationY != 0.0f)
        return false;
    // Every ball is looked at, so that a test of each one's speed cannot be skipped by an early
    // answer.
    bool standing = true;
    for (const Ball& ball : balls) {
        if (ball.gObj->activeSelf() && glm::length(ball.rb->velocity()) > BALL_STANDING_VEL) standing = false;
    }
    return standing;
}

void MainScript::DetermineBallStand() {
    if (bBallIsStanding || !BallsAtRest()) return;
    bBallIsStanding = true;
    OnBallStand();
}

void MainScript::OnBallStand() {
    if (bGameComplete) return;
    ResetSpinSetUI();
    if (cueBallPotted) ResetCueBallToStart();
    SwitchTurn();
    cueParentObjTransform->SetPosition(currentCueBallTrans->position());
    if (bTossDone) {
        if (!bBallInHand) {
            if (IsHumanPlayer()) GiveHumanTheCue();
            currentCueBallRBody->SetVelocity(engine::Vec3(0.0f));
        }
        if (modeType == MODE_TYPE::VS_CPU) HandTableToNextPlayer();
    }
    DoAutoTarget();
    cueBallPotted = false;
}

void MainScript::GiveHumanTheCue() {
    ShowGuideWithType(SaveSystem::saveData.guideType);
    ToggleSelectedCue(true);
    ShowPowerMeter(true);
    spinBtnObj->SetActive(true);
}

void MainScript::HandTableToNextPlayer() {
    if (currentTurn == TURN::PLAYER_2) {
        engine::SetKeepAwake(true);
        AIStart();
        return;
    }
    engine::SetKeepAwake(false);
    dmgKhelatHai = false;
    CameraSwitchMode(cameraMode);
}

void MainScript::SwitchTurn() {
    if (modeType == MODE_TYPE::PRACTICE) return;
    if (ballPottedInThisTurn && !foulInThisTurn) return;
    currentTurn = currentTurn == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1;
    NotificationShow(SaveSystem::saveData.playerNames[static_cast<std::size_t>(currentTurn)] + " to Play",
                     kTurnNotificationSeconds);
    if (IsHumanPlayer()) {
        SwitchControls();
        spinBtnObj->SetActive(true);
    }
    if (IsAIPlaying()) aiBallsPottedInThisTurn = 0;
    snkrCurrentBreak = 0;
}

void MainScript::GoToBallInHand() {
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    bBallInHand = true;
    const engine::Vec3 cueBall = currentCueBallTrans->position();
    ballInHandIndicatorTrans->SetPosition({cueBall.x, ballInHandIndicatorTrans->position().y, cueBall.z});
    ballInHandIndicatorObj->SetActive(true);
    okBtnObj->SetActive(true);
    if (cameraMode != CAMERA_MODE::TOP && !IsAIPlaying()) ShowBallHandUIAnim(true);
    ToggleSelectedCue(false);
    ShowGuideWithType(GUIDE_TYPE::NO);
    ShowPowerMeter(false);
    SetAllBallKinematic(true, 99, T_SB_COUNT, balls);
    cueRotValueX = inputToRotValue.x;
    cueParentObjTransform->SetEulerAngles({0.0f, inputToRotValue.x, 0.0f});
}

}  // namespace game
