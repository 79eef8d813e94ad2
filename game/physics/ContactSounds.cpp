/*
 * Turns contact speeds into volumes by dividing by a full-volume speed and clamping, and gives no
 * value where the contact is to stay silent. Clicks and thuds have their own scales and angle
 * limits.
 */
#include "game/physics/ContactSounds.h"

#include <algorithm>

#include "engine/math/Angles.h"

namespace game {
namespace {

constexpr float kSilentBelowSpeed = 0.05f;
constexpr float kClickFullAtSpeed = 30.0f;
constexpr float kQuietestClick = 0.04f;
constexpr float kClickAtMostOffNormal = 84.0f;
constexpr float kThudFullAtSpeed = 45.0f;
constexpr float kQuietestThud = 0.06f;
constexpr float kThudAtMostOffNormal = 80.0f;

}  // namespace

// Speed 15 gives 0.5, 30 or more gives 1, and below 1.2 the floor of 0.04 holds.
float BallClickVolume(float speed) { return std::clamp(speed / kClickFullAtSpeed, kQuietestClick, 1.0f); }

std::optional<float> CueBallClick(float speed) {
    if (speed <= kSilentBelowSpeed) return std::nullopt;
    return BallClickVolume(speed);
}

std::optional<float> ObjectBallClick(const engine::Vec3& velocity, const engine::Vec3& normal, float ownSpeed,
                                     float otherSpeed) {
    const float speed = glm::length(velocity);
    if (speed <= kSilentBelowSpeed || ownSpeed <= otherSpeed) return std::nullopt;
    if (engine::AngleBetween(velocity, normal) >= kClickAtMostOffNormal) return std::nullopt;
    return BallClickVolume(speed);
}

std::optional<float> RailThud(const engine::Vec3& velocity, const engine::Vec3& normal) {
    if (engine::AngleBetween(velocity, normal) >= kThudAtMostOffNormal) return std::nullopt;
    // Unlike a click, a thud has no silent speed: below 2.7 it stays at 0.06.
    return std::clamp(glm::length(velocity) / kThudFullAtSpeed, kQuietestThud, 1.0f);
}

}  // namespace game
