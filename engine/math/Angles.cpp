/*
 * Measures angles between vectors and smooths angles by handing DampTowards a target shifted by
 * whole turns, so that it lies within half a turn of the current value.
 */
#include "engine/math/Angles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Damp.h"

namespace engine {
namespace {

template <typename V>
float UnsignedAngle(const V& a, const V& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

float AngleBetween(const Vec3& a, const Vec3& b) { return UnsignedAngle(a, b); }
float AngleBetween(const Vec2& a, const Vec2& b) { return UnsignedAngle(a, b); }

// From 350 to 10 the difference is -340; taking away floor(-340 / 360) = -1 turn leaves 20. From
// 10 to 350 it is 340, which becomes -20.
float ShortWayDelta(float current, float target) {
    const float difference = target - current;
    float d = difference - std::floor(difference / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float FollowShortWay(float current, float target, float& velocity, float smoothTime, float dt) {
    return DampTowards(current, current + ShortWayDelta(current, target), velocity, smoothTime, dt);
}

Vec3 FollowShortWay(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
    return {FollowShortWay(current.x, target.x, velocity.x, smoothTime, dt),
            FollowShortWay(current.y, target.y, velocity.y, smoothTime, dt),
            FollowShortWay(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace engine
