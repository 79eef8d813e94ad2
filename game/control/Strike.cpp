// The strike: the cue ball is launched along the aim, the guide's prediction of the first contact
// is written down for the physics to play, the per-shot flags start afresh, and the cue, the guide
// and the power controls are put away.
#include "engine/math/Angles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/MainScript.h"
#include "game/physics/ColliderTags.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/presentation/Sounds.h"

namespace game {
namespace {

// Full power launches the cue ball at this speed.
constexpr float kFullPowerSpeed = 100.0f;

}  // namespace

bool MainScript::CanStrike() const { return bBallIsStanding && bTossDone && !bBallInHand; }

CONTROLS MainScript::CurrentControls() const {
    return SaveSystem::saveData.controlMode[static_cast<std::size_t>(currentTurn)];
}

void MainScript::HitTheBall(float s) {
    // A second strike would relaunch a running shot and lose its pots and fouls.
    if (bGameComplete || !CanStrike()) return;
    canRePlaceCueBall = false;
    strikeCount += 1;
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    RecordGuidePrediction();
    const engine::Vec3 aim = cueParentObjTransform->forward();
    currentCueBallRBody->SetVelocity(aim * kFullPowerSpeed * s);
    ArmFirstContact(aim);
    PlaySoundFX(DrawClip(resourcesComp->cueballHitSounds, "cueballHitSounds"), 1.0f);
    ToggleSelectedCue(false);
    ShowGuideWithType(GUIDE_TYPE::NO);
    bBallIsStanding = false;
    collidedWithSide = false;
    spinApply = false;
    ballPottedInThisTurn = false;
    firstBallTouched = false;
    foulInThisTurn = false;
    cueBallPotted = false;
    SnookerOnCueBallHit(s);
    if (CurrentControls() == CONTROLS::SET_POWER && !dmgKhelatHai) controlSetPowerLastPower = s;
    ShowPowerMeter(false);
    HideBottomBlinkingText();
    // The drag-and-release help hand is shown only until the first such strike of the run.
    if (!dmgKhelatHai && CurrentControls() == CONTROLS::DRAG_N_RELEASE) StopHelpHand();
}

void MainScript::RecordGuidePrediction() {
    cueBallPosOnHit = currentCueBallTrans->position();
    aimColRingPosOnHit = guideColRingPosVec;
    cueBallReboundVector = guideDirCueBallTrans->forward();
    aimPredictedCushionOnHit = guideFirstHitObj && !guideFirstHitObj->CompareTag(tags::kBall);
}

void MainScript::ArmFirstContact(const engine::Vec3& aim) {
    const auto hit = engine::SphereCast(cueBallPosOnHit, S_CAST_RADIUS_BIG, aim, 100.0f, ballsLayerMask);
    // The contact is played along the guide's prediction, so only when the guide predicted this ball.
    checkFixedUpdateBallTouch = hit && &hit->collider->gameObject() == guideFirstHitObj;
    if (!checkFixedUpdateBallTouch) return;
    velocityOnHit = glm::length(currentCueBallRBody->velocity());
    firstTargetBallToHit = &hit->collider->gameObject();
    angleOnHit = engine::AngleBetween(aim, -hit->normal);
    cueBallToAimColRingDistanceOnHit = glm::distance(cueBallPosOnHit, aimColRingPosOnHit);
    cueBallHitVector = aim;
}

}  // namespace game
