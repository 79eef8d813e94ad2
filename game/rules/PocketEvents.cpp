// Pocket events and fouls: a ball's arrival in a pocket and the shot's first touch, judged by the
// rules as they happen and announced when they are fouls.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/rules/ShotRules.h"
#include "game/rules/SnookerRules.h"

namespace game {
namespace {

// The ball goes still and back to the cloth's height rule, so that it comes back as it should.
void TakeOffTable(engine::GameObject& ball, engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
    ball.SetActive(false);
}

constexpr float kFoulNotificationSeconds = 3.0f;

}  // namespace

float OpeningFollow(float s) {
    if (s > 0.5f) return 1.0f;
    if (s > 0.2f) return 0.3f;
    return 0.0f;
}

void MainScript::ClearAllPottedBallsUI() {}

void MainScript::SnookerOnCueBallHit(float s) {
    // The ball the strike's cast found in the cue's line is the one aimed at.
    StartShot(*this, checkFixedUpdateBallTouch ? BallNumberOf(*firstTargetBallToHit) : 0);
    stalemateWatch.atStrike = FacedPositionNow();
    // Balls frozen for a colour put back must be free to move once the cue ball is on its way.
    if (engine::IsInvoking(this, &MainScript::SnookerNonKinematicAfterReSpot)) {
        engine::CancelInvoke(this, &MainScript::SnookerNonKinematicAfterReSpot);
        SnookerNonKinematicAfterReSpot();
    }
    // A firm opening shot without spin gets automatic follow.
    const bool noSpin = glm::dot(spinValues, spinValues) < 1e-10f;
    if (strikeCount == 1 && noSpin) spinValues.y = OpeningFollow(s);
    EmitShot(s);
}

void MainScript::HolesTriggerOnEnter(int bN) {
    if (bGameComplete) return;
    Ball& ball = balls[RosterIndexOf(bN)];
    TakeOffTable(*ball.gObj, *ball.rb);
    ballsPottedCount += 1;
    if (!dmgKhelatHai) SaveSystem::saveData.ballsPotted += 1;
    EmitPot(bN);
    if (bBallIsStanding && strikeCount > 0 && modeType != MODE_TYPE::PRACTICE) {
        LatePotAfterSettlement(bN);
        return;
    }
    if (!RecordPot(*this, *this, bN, modeType).legal)
        NotificationShow("Foul! Illegal Ball Pocketed!", kFoulNotificationSeconds);
    if (dmgKhelatHai && ballPottedInThisTurn && strikeCount >= 2) aiBallsPottedInThisTurn += 1;
}

// A ball that rested on the pocketed cue ball drops once the cue ball goes back: it counts for the
// shot just settled, whose foul's penalty went to the player now at the table.
void MainScript::LatePotAfterSettlement(int bN) {
    const LatePot late = RecordLatePot(*this, bN);
    if (late.extraPenalty > 0) SnookerGiveScorePoints(currentTurn, late.extraPenalty);
    if (late.reSpot) PutColoursBack(std::vector<int>{BallValue(bN)});
}

// A pocketed cue ball is a foul; it can no longer play the first contact or carry spin, and its
// component keeps it out of every collision until the settlement puts it back. Its drop through a
// pocket's sound volume is heard.
void MainScript::OnCueBallTriggerEnter(engine::Collider& c) {
    if (bGameComplete) return;
    if (c.name() == "holesSoundTrigger") HolesSoundTriggerOnEnter();
    if (c.name() != "holesTrigger") return;
    RecordCueBallPotted(*this);
    checkFixedUpdateBallTouch = false;
    spinApply = false;
    spinRotationY = 0.0f;
    currentCueBallRBody->SetVelocity(engine::Vec3(0.0f));
    currentCueBallRBody->SetConstraints(currentCueBallRBody->constraints() | engine::kFreezePositionY);
    NotificationShow("Scratch! Cue Ball Pocketed", kFoulNotificationSeconds);
}

void MainScript::CheckFirstLegalBallTouch(int intName) {
    if (RecordFirstContact(*this, *this, intName, modeType))
        NotificationShow("Foul! Illegal Ball Hit!", kFoulNotificationSeconds);
}

}  // namespace game
