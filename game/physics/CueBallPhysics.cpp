// The cue ball's own physics: its damping and roll, the first contact played as the guide showed
// it, the first cushion corrected onto the guide's rebound, spin, and the lift of its look.
#include <string>

#include "engine/math/Damp.h"
#include "engine/math/KVUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/physics/BallMotion.h"
#include "game/physics/ColliderTags.h"
#include "game/physics/ContactSounds.h"
#include "game/physics/FirstContact.h"

namespace game {
namespace {

// The played contact happens this far short of the predicted point, before the balls meet.
constexpr float kFirstContactLead = 0.3f;
// A cue ball lower than this under the cloth's ball height is dropping into a pocket.
constexpr float kOnClothBelow = 0.05f;
// How far from the predicted point a cushion contact still counts as the predicted one: a ball's
// width, plus what the cue ball can cover in the step that found the contact.
constexpr float kCushionCorrectionReach = 1.0f;
constexpr float kLiftSmoothTime = 0.15f;
constexpr float kHolderSmoothTime = 0.3f;

float SideSpinStart() {
    return kSideSpinStart * static_cast<float>(engine::KVUtils::GetRandomOneOrMinusOne());
}

}  // namespace

void MainScript::FixedUpdate() {
    if (!levelLoadingDone) return;
    velocityOnHit *= StepBall(*currentCueBallRBody, *cueBallMeshParentTrans);
    CheckFirstBallColFxdUp();
    ApplySpinFxdUp();
}

void MainScript::CheckFirstBallColFxdUp() {
    if (!checkFixedUpdateBallTouch || firstBallTouched || bBallIsStanding || bGameComplete) return;
    // The ball the guide showed has gone (it was knocked in by something else): whatever the cue
    // ball touches now is an ordinary contact.
    if (!firstTargetBallToHit->activeInHierarchy()) {
        checkFixedUpdateBallTouch = false;
        return;
    }
    const float travelled = glm::distance(cueBallPosOnHit, currentCueBallTrans->position());
    if (travelled <= cueBallToAimColRingDistanceOnHit - kFirstContactLead) return;

    checkFixedUpdateBallTouch = false;
    firstBallTouched = true;
    const FirstContactVelocities split = FirstContactSplit(*this);
    firstTargetBallToHit->GetComponent<engine::RigidBody>()->SetVelocity(split.objectBall);
    if (glm::length(split.objectBall) > kSideSpinAboveSpeed) spinRotationY = SideSpinStart();
    PlayBallHitSound(BallClickVolume(glm::length(currentCueBallRBody->velocity())));
    firstContactPlayedAt = engine::GetTime().time;
    currentCueBallRBody->SetVelocity(split.cueBall);
    collidedWithSide = true;
    spinApply = true;
    CheckFirstLegalBallTouch(BallNumberOf(*firstTargetBallToHit));
}

void MainScript::ApplySpinFxdUp() {
    if (spinRotationY != 0.0f) {
        cueBallMeshParentTrans->Rotate(engine::kUp, spinRotationY, engine::Space::World);
        spinRotationY = DecayedSideSpin(spinRotationY);
    }
    if (spinApply) {
        currentCueBallRBody->SetVelocity(currentCueBallRBody->velocity() + cueBallHitVector * spinValues.y);
        spinValues.y *= kVerticalSpinKeptPerStep;
    }
}

void MainScript::OnCueBallCollisionEnter(const engine::Collision& collision) {
    if (bGameComplete) return;
    const engine::Collider& other = *collision.collider;
    const bool onCloth = currentCueBallTrans->position().y > CUEBALL_START_POS.y - kOnClothBelow;
    if (tags::IsCushion(other) && onCloth) {
        OnCueBallCushionContact(collision);
    } else if (other.CompareTag(tags::kBall)) {
        OnCueBallBallContact(collision);
    }
}

// Only the cushion the guide showed, struck where it showed it, is moved onto the guide's line: a
// cue ball lying against another cushion, or one that went elsewhere, is never teleported.
void MainScript::OnCueBallCushionContact(const engine::Collision& collision) {
    const float speed = glm::length(collision.velocity);
    const bool inShot = !bBallIsStanding && !bBallInHand;
    const float reach = kCushionCorrectionReach + speed * engine::GetTime().fixedDeltaTime;
    const bool predicted = aimPredictedCushionOnHit &&
                           glm::distance(currentCueBallTrans->position(), aimColRingPosOnHit) <= reach;
    if (!collidedWithSide && inShot && predicted) {
        currentCueBallTrans->SetPosition(aimColRingPosOnHit);
        currentCueBallRBody->SetVelocity(cueBallReboundVector * speed);
        collidedWithSide = true;
    }
    spinApply = false;
    spinRotationY = 0.0f;
    if (collision.contactCount == 0) return;
    if (const auto volume = RailThud(collision.velocity, collision.points[0].normal))
        PlayRailHitSound(currentCueBallTrans->position(), *volume);
}

void MainScript::OnCueBallBallContact(const engine::Collision& collision) {
    const float otherSpeed = collision.rigidbody ? glm::length(collision.rigidbody->velocity()) : 0.0f;
    if (glm::length(collision.velocity) > kSideSpinAboveSpeed || otherSpeed > kSideSpinAboveSpeed) {
        spinRotationY = SideSpinStart();
    } else if (spinRotationY > 0.0f) {
        spinRotationY = 0.0f;
    }
    // With no contact armed the first ball touched is the first touch, whatever went before it, so
    // a touched ball is never taken for a miss.
    if (!firstBallTouched && !bBallInHand && !checkFixedUpdateBallTouch && !bBallIsStanding) {
        CheckFirstLegalBallTouch(std::stoi(collision.collider->name()));
        firstBallTouched = true;
        collidedWithSide = true;
    }
    // A ball being placed by hand makes no sound; nor does the contact the first-contact step plays,
    // which clicks itself, whether the engine reports it just before or just after: one contact is
    // heard once.
    if (bBallInHand || checkFixedUpdateBallTouch || IsPlayedFirstContact(*collision.collider)) return;
    if (const auto volume = CueBallClick(glm::length(collision.velocity))) PlayBallHitSound(*volume);
}

bool MainScript::IsPlayedFirstContact(const engine::Collider& other) const {
    constexpr double kSameContactWithinSteps = 2.0;
    return &other.gameObject() == firstTargetBallToHit &&
           engine::GetTime().time - firstContactPlayedAt <=
               kSameContactWithinSteps * engine::GetTime().fixedDeltaTime;
}

void MainScript::CueBallVerticalAnim() {
    const float dt = engine::GetTime().deltaTime;
    cueBallVerticalAnimValue = engine::DampTowards(cueBallVerticalAnimValue, cueBallVerticalAnimTarget,
                                                   cueBallVerticalAnimVel, kLiftSmoothTime, dt);
    cueBallParentTrans->localPosition = engine::DampTowards(
        cueBallParentTrans->localPosition, engine::Vec3(0.0f), cueBallMeshAnimVel, kHolderSmoothTime, dt);
    cueBallMeshParentTrans->localPosition.y = cueBallVerticalAnimValue;
}

}  // namespace game
