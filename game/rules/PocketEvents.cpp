// Pocket events and fouls: a ball's arrival in a pocket and the shot's first touch. For now they
// take the pocketed ball off the table, count it and record the first touch; the scoring, the
// fouls' notifications and the potted cue ball's penalty come with the rules of the frame.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

// The ball goes still and back to the cloth's height rule, so that it comes back as it should.
void TakeOffTable(engine::GameObject& ball, engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
    ball.SetActive(false);
}

}  // namespace

void MainScript::ClearAllPottedBallsUI() {}

void MainScript::HolesTriggerOnEnter(int bN) {
    if (bGameComplete) return;
    Ball& ball = balls[RosterIndexOf(bN)];
    TakeOffTable(*ball.gObj, *ball.rb);
    ballsPottedCount += 1;
    if (!dmgKhelatHai) SaveSystem::saveData.ballsPotted += 1;
}

// A pocketed cue ball can no longer play the first contact or carry spin, and its component keeps
// it out of every collision until the settlement puts it back.
void MainScript::OnCueBallTriggerEnter(engine::Collider& c) {
    if (bGameComplete || c.name() != "holesTrigger") return;
    cueBallPotted = true;
    checkFixedUpdateBallTouch = false;
    spinApply = false;
    spinRotationY = 0.0f;
    currentCueBallRBody->SetVelocity(engine::Vec3(0.0f));
    currentCueBallRBody->SetConstraints(currentCueBallRBody->constraints() | engine::kFreezePositionY);
}

void MainScript::CheckFirstLegalBallTouch(int intName) {
    if (modeType == MODE_TYPE::PRACTICE) return;
    snookerFirstTouchedBallNum = BallValue(intName);
    const bool redsLeft = snookerRedPottedCount < snookerRedCountVal;
    const int touched =
        IsRedNumber(intName) ? 1 : (snookerTargetBall == 99 || redsLeft ? 99 : BallValue(intName));
    if (!IsRedNumber(intName) && snookerNominatedBall == 1) snookerNominatedBall = BallValue(intName);
    if (touched != snookerTargetBall) foulInThisTurn = true;
}

}  // namespace game
