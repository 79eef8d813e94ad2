// Putting the balls of a frame on the table, taking them off again, and holding them still while
// the cue ball is placed or colours go back.
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

// A ball put down stands still: no speed and no spin left over from where it was.
void PutAtRest(engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetAngularVelocity(engine::Vec3(0.0f));
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
}

// The cue ball starts 3.7 to the +x side of the baulk line's centre.
constexpr engine::Vec3 kCueBallStartOffset{3.7f, 0.0f, 0.0f};

}  // namespace

void MainScript::ActivateBalls(bool v) {
    if (!v) {
        for (Ball& ball : balls) ball.gObj->SetActive(false);
        ClearAllPottedBallsUI();
        return;
    }
    for (int a = 0; a < T_SB_COUNT; ++a) {
        Ball& ball = balls[a];
        // The reds beyond the frame's count stay off: every way to a game passes through the main
        // menu, which took them off.
        const bool inThisFrame = a >= kRedBallCount || a < snookerRedCountVal;
        if (inThisFrame && !ball.gObj->activeSelf()) ball.gObj->SetActive(true);
        ball.trans->SetPosition(balls[snkrPSA[a]].startPos);
        PutAtRest(*ball.rb);
    }
    ClearAllPottedBallsUI();
}

void MainScript::SetupBallsTypes() {
    for (auto& looks : ballsTypesArray) {
        for (int look = 0; look < T_BALL_TYPES; ++look) looks[look]->SetActive(look == kSnookerRedLook);
    }
}

void MainScript::ResetCueBallToStart() {
    currentCueBallTrans->SetPosition(CUEBALL_START_SNOOKER_POS + kCueBallStartOffset);
    CueBallRBReset();
}

void MainScript::CueBallRBReset() {
    PutAtRest(*currentCueBallRBody);
    cueParentObjTransform->SetPosition(currentCueBallTrans->position());
}

void MainScript::CueBallChangeType() {
    for (std::size_t look = 0; look < cueBallTypesArray.size(); ++look)
        cueBallTypesArray[look]->SetActive(look == kSnookerCueBallLook);
}

void MainScript::ReplaceAllBalls() {
    strikeCount = 0;
    ballsPottedCount = 0;
    snookerRedPottedCount = 0;
    if (!dmgKhelatHai) {
        canRePlaceCueBall = true;
        ShowGuideWithType(SaveSystem::saveData.guideType);
        ToggleSelectedCue(true);
        ShowPowerMeter(true);
        placeCueBtnObj->SetActive(true);
        spinBtnObj->SetActive(true);
    }
    ActivateBalls(true);
    if (IsAIPlaying()) {
        engine::SetKeepAwake(true);
        AIStart();
    }
}

void MainScript::SetAllBallKinematic(bool v, int e, int lc, std::span<Ball> bs) {
    for (int i = 0; i < lc; ++i) {
        if (i == e || !bs[i].gObj->activeSelf()) continue;
        engine::RigidBody& body = *bs[i].rb;
        if (v) {
            body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
            body.SetKinematic(true);
        } else {
            body.SetKinematic(false);
            body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
        }
    }
}

}  // namespace game
