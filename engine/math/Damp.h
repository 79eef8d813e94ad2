#pragma once
// Critically damped smoothing toward a target: every animation, camera move and aim smoothing uses
// it. The caller keeps the velocity between calls. It never overshoots the target it was given.
#include <limits>

#include "engine/math/Vector.h"

namespace engine {

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

float DampTowards(float current, float target, float& velocity, float smoothTime, float dt,
                  float maxSpeed = kUnlimitedSpeed);
Vec2 DampTowards(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime, float dt,
                 float maxSpeed = kUnlimitedSpeed);
Vec3 DampTowards(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                 float maxSpeed = kUnlimitedSpeed);

}  // namespace engine
