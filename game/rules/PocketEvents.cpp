// Pocket events and fouls: a ball's arrival in a pocket and the shot's first touch. For now they
// take the pocketed ball off the table, count it and record the first touch; the scoring, the
// fouls' notifications and the potted cue ball's penalty come with the rules of the frame.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/rules/ShotRules.h"

namespace game {
namespace {

// The ball goes still and back to the cloth's height rule, so that it comes back as it should.
void TakeOffTable(engine::GameObject& ball, engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
    ball.SetActive(false);
}

}  // namespace

float OpeningFollow(float s) {
    if (s > 0.5f) return 1.0f;
    if (s > 0.2f) return 0.3f;
    return 0.0f;
}

void MainScript::ClearAllPottedBallsUI() {}

void MainScript::SnookerOnCueBallHit(float s) {
    snookerFirstTouchedBallNum = 0;
    snookerPointsCurShot = 0;
    // With a colour on, the colour aimed at is the one nominated; a red names none.
    if (snookerTargetBall != 1 && checkFixedUpdateBallTouch)
        snookerNominatedBall = BallNumberOf(*firstTargetBallToHit) - 14;
    // A firm opening shot without spin gets automatic follow.
    const bool noSpin = glm::dot(spinValues, spinValues) < 1e-10f;
    if (strikeCount == 1 && noSpin) spinValues.y = OpeningFollow(s);
}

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
