/*
 * Turns and slides a displayed cue by elapsed real time, then eases it back to rest. Awake must
 * run first, since the other methods use the two transforms it finds without checking them.
 * EnableComp restarts the clock, so the slide begins at z 0; Update then runs Turn until
 * bReturnToStart is set, and Return after that. Return finishes by calling DisableComp, which
 * zeroes the pose and stops the updates.
 */
#include "game/control/AnimatorCueSelected.h"

#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

constexpr float kTurnFactor = 7.0f;
constexpr float kReturnSmoothTime = 0.3f;
constexpr float kAtRest = 0.02f;
// The slide's shape: a sine with a cosine's lift, so it starts from rest and leans back.
constexpr float kBobLift = 0.75f;

}  // namespace

void AnimatorCueSelected::Awake() {
    bobTransform = &gameObject().Child("bob").transform();
    innerTransform = &gameObject().Child("bob/inner").transform();
}

void AnimatorCueSelected::EnableComp() {
    bReturnToStart = false;
    realTimeElapsedOnStart = engine::GetTime().realtimeSinceStartup;
    SetEnabled(true);
}

void AnimatorCueSelected::DisableComp() {
    engine::Vec3 roll = innerTransform->localEulerAngles();
    roll.z = 0.0f;
    innerTransform->SetLocalEulerAngles(roll);
    bobTransform->localPosition.z = 0.0f;
    SetEnabled(false);
}

void AnimatorCueSelected::Update() {
    const engine::Time& time = engine::GetTime();
    if (bReturnToStart) return Return(time.unscaledDeltaTime);
    Turn(static_cast<float>(time.realtimeSinceStartup - realTimeElapsedOnStart), time.unscaledDeltaTime);
}

void AnimatorCueSelected::Turn(float t, float dt) {
    // With the default rotationDir this is 25 × 7 = 175 degrees per second.
    innerTransform->Rotate(rotationDir * kTurnFactor * dt);
    const float phase = t / BOB_SPEED;
    // The bracket runs from −0.5 to 2, so z swings between 2.5 and −10, once in about 8.8 seconds.
    bobTransform->localPosition.z = -BOB_AMOUNT * (std::sin(phase) + kBobLift - kBobLift * std::cos(phase));
}

void AnimatorCueSelected::Return(float dt) {
    float& z = bobTransform->localPosition.z;
    z = engine::DampTowards(z, 0.0f, smoothPosReturnVel, kReturnSmoothTime, dt);
    engine::Vec3 roll = innerTransform->localEulerAngles();
    roll.z = engine::FollowShortWay(roll.z, 0.0f, smoothRotReturnVel, kReturnSmoothTime, dt);
    innerTransform->SetLocalEulerAngles(roll);
    // Only the slide decides the end; DisableComp sets whatever roll is left to 0.
    if (std::abs(z) < kAtRest) DisableComp();
}

}  // namespace game
