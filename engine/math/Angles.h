#pragma once
// Angles in degrees. Following an angle "the short way" turns through the shorter arc without
// wrapping the stored value, so 350 followed toward 10 heads for 370.
#include "engine/math/Vector.h"

namespace engine {

// Unsigned angle in [0, 180]; 0 when either vector has zero length.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Vec2& a, const Vec2& b);

// The signed turn in (−180, 180] that takes `current` to `target` the short way.
float ShortWayDelta(float current, float target);

// DampTowards toward the nearest equivalent of `target`.
float FollowShortWay(float current, float target, float& velocity, float smoothTime, float dt);
// The same for each of three Euler angles, each with its own velocity.
Vec3 FollowShortWay(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);

}  // namespace engine
