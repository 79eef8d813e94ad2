/*
 * Shares the launch speed between the two balls by cut angle, and fades the side spin step by
 * step.
 */
#include "game/physics/FirstContact.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kFullBallUpToAngle = 8.0f;
constexpr float kFullBallCueBallShare = 0.11f;
constexpr float kSideSpinStepDecay = 0.1f;
constexpr float kSideSpinStops = 0.01f;

}  // namespace

FirstContactVelocities FirstContactSplit(const StrikeRecord& strike) {
    const float cut = strike.angleOnHit / 90.0f;
    // At 30 degrees the object ball gets two thirds and the cue ball one third; at 6 degrees about
    // 0.93 and the fixed 0.11.
    const float cueBallShare = strike.angleOnHit > kFullBallUpToAngle ? cut : kFullBallCueBallShare;
    return {strike.lastTargetVector * strike.velocityOnHit * std::abs(1.0f - cut),
            strike.cueBallReboundVector * strike.velocityOnHit * cueBallShare};
}

float DecayedSideSpin(float spinRotationY) {
    // From 0.05 the clamp gives 0, not -0.05.
    const float decayed = spinRotationY > 0.0f ? std::max(0.0f, spinRotationY - kSideSpinStepDecay)
                                               : std::min(0.0f, spinRotationY + kSideSpinStepDecay);
    return std::abs(decayed) < kSideSpinStops ? 0.0f : decayed;
}

}  // namespace game
