// The end of a shot: the rest test, the settlement once everything stands, the turn passing, and a
// human taking the cue ball in hand.
#include <algorithm>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"

namespace game {
namespace {

constexpr float kTurnNotificationSeconds = 3.0f;
// A shot still running after this much game time (a ball that never comes to rest) is settled with
// the balls where they are.
constexpr float kShotSettleLimitSeconds = 60.0f;
// A frame still going after this many shots is a stalemate.
constexpr int kFrameShotLimit = 400;

void Stop(engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetAngularVelocity(engine::Vec3(0.0f));
}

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
    if (bBallIsStanding) return;
    shotRunningSeconds += engine::GetTime().deltaTime;
    if (shotRunningSeconds >= kShotSettleLimitSeconds) StopEveryBall();
    if (!BallsAtRest()) return;
    shotRunningSeconds = 0.0f;
    bBallIsStanding = true;
    OnBallStand();
    EmitSettled();
    if (scenarioInPlay) AfterScenarioSettlement();
}

void MainScript::StopEveryBall() {
    Stop(*currentCueBallRBody);
    spinRotationY = 0.0f;
    for (Ball& ball : balls) {
        if (ball.gObj->activeSelf()) Stop(*ball.rb);
    }
}

void MainScript::OnBallStand() {
    if (bGameComplete) return;
    ResetSpinSetUI();
    if (cueBallPotted) {
        ResetCueBallToStart();
        KeepCueBallClear();
    }
    // The rules cannot end a frame whose players can no longer hit a ball on; it is re-racked.
    bool stalemate = strikeCount >= kFrameShotLimit;
    if (modeType != MODE_TYPE::PRACTICE && strikeCount > 0) {
        const bool repeated = StalemateAfterShot(stalemateWatch, currentTurn, snookerFirstTouchedBallNum);
        stalemate = stalemate || repeated;
        bool frameEnded = false;
        SnookerOnBalStand(frameEnded);
        // The end of the frame is already on its way.
        if (frameEnded) return;
    }
    if (stalemate) {
        engine::Invoke(this, &MainScript::ReRackStalemate, 0.0f);
        return;
    }
    if (modeType == MODE_TYPE::PRACTICE) PracticeOnBalStand();
    SwitchTurn();
    if (foulInThisTurn) BallInHandOnBalStand();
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

FacedPosition MainScript::FacedPositionNow() const {
    FacedPosition position{{currentCueBallTrans->position()}, snookerTargetBall, RedsLeft(*this)};
    const std::vector<std::optional<engine::Vec3>> roster = RosterOnTable();
    position.balls.insert(position.balls.end(), roster.begin(), roster.end());
    return position;
}

void MainScript::ReRackStalemate() {
    // The last shot's "Missed! " was meant for a turn message, not for the re-rack's.
    NotificationScript::optionalTextPrefix.clear();
    reRackBreaker = frameBreaker;
    StartGameFunc();
}

void MainScript::GiveHumanTheCue() {
    ShowGuideWithType(SaveSystem::saveData.guideType);
    ToggleSelectedCue(true);
    ShowPowerMeter(true);
    spinBtnObj->SetActive(true);
}

void MainScript::HandTableToNextPlayer() {
    if (IsAIPlaying()) {
        engine::SetKeepAwake(true);
        AIStart();
        return;
    }
    engine::SetKeepAwake(false);
    dmgKhelatHai = false;
    CameraSwitchMode(cameraMode);
    OfferCpuConcession();
}

void MainScript::SwitchTurn() {
    if (modeType == MODE_TYPE::PRACTICE) return;
    if (StrikerPlaysOn(*this)) return;
    currentTurn = currentTurn == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1;
    NotificationShow(SaveSystem::saveData.playerNames[static_cast<std::size_t>(currentTurn)] + " to Play",
                     kTurnNotificationSeconds);
    if (IsHumanPlayer()) {
        SwitchControls();
        spinBtnObj->SetActive(true);
    }
    if (IsAIPlaying()) aiBallsPottedInThisTurn = 0;
    SetTurnIndicator();
    snkrCurrentBreak = 0;
}

void MainScript::BallInHandOnBalStand() {
    if (cueBallPotted) {
        bBallInHand = true;
    } else if (!bBallInHand) {
        // A foul that leaves the cue ball on the table: it is played from where it lies.
        return;
    }
    if (IsHumanPlayer()) GoToBallInHand();
    SetAllBallKinematic(true, 99, T_SB_COUNT, balls);
}

void MainScript::PracticeOnBalStand() {
    if (bSnookerPracticeReSpot && snookerRedPottedCount < snookerRedCountVal) SnookerReSpotColorBall(15);
    if (ballsPottedCount == snookerRedCountVal + 6) {
        const int cleared = practiceCurRackNum;
        // An advert after the first, third, fifth ... rack.
        if (cleared % 2 == 0) AMShowInters();
        practiceCurRackNum = cleared + 1;
        SoloAndPracticeNextRack("Rack: " + std::to_string(cleared + 2));
    }
    if (strikeCount > 0) {
        canRePlaceCueBall = true;
        placeCueBtnObj->SetActive(true);
    }
}

void MainScript::SoloAndPracticeNextRack(const std::string& msg) {
    ResetCueBallToStart();
    foulInThisTurn = false;
    cueBallPotted = false;
    ReplaceAllBalls();
    ResetCueAndCamDirection(-1);
    UpdateGuide();
    NotificationShow(msg, kTurnNotificationSeconds);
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
