/*
 * Moves a value toward its target like a critically damped spring, one step per call, with the
 * caller's velocity as the only state. Factors turns the smoothing time and time step into shared
 * coefficients. The scalar and vector versions then take the same steps: limit the distance,
 * advance, and stop at the target if the step passed it.
 */
#include "engine/math/Damp.h"

#include <algorithm>

namespace engine {
namespace {

struct DampFactors {
    float smoothTime;
    float omega;
    float decay;
};

DampFactors Factors(float smoothTime, float dt) {
    // The floor keeps a smoothTime of zero from dividing by zero.
    const float t = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / t;
    // A dt of zero gives x = 0 and a decay of 1, so the value stays put.
    const float x = omega * dt;
    // A cubic fit of exp(−x), exact enough for any frame time a game sees.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    return {t, omega, decay};
}

template <typename V>
V LimitLength(const V& change, float maxLength) {
    const float lengthSquared = glm::dot(change, change);
    // An infinite limit never passes this test, so unlimited speed leaves the change as it is.
    if (lengthSquared > maxLength * maxLength) return change / std::sqrt(lengthSquared) * maxLength;
    return change;
}

template <typename V>
V DampVector(const V& current, const V& target, V& velocity, float smoothTime, float dt, float maxSpeed) {
    const DampFactors f = Factors(smoothTime, dt);
    const V change = LimitLength(current - target, maxSpeed * f.smoothTime);
    const V workingTarget = current - change;
    const V temp = (velocity + f.omega * change) * dt;
    velocity = (velocity - f.omega * temp) * f.decay;
    V result = workingTarget + (change + temp) * f.decay;
    // A positive dot product means the result lies beyond the target as seen from current.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = V(0.0f);
    }
    return result;
}

}  // namespace

// From 0 toward 10 at rest, with smoothTime 1 and dt 0.5, omega is 2 and decay about 0.368; the
// result is about 2.63 and the velocity about 7.37.
float DampTowards(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    const DampFactors f = Factors(smoothTime, dt);
    const float maxChange = maxSpeed * f.smoothTime;
    // Speed is capped by pulling the target closer: with current 0, target 10, maxSpeed 2 and
    // smoothTime 1, the step aims for 2.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float workingTarget = current - change;
    const float temp = (velocity + f.omega * change) * dt;
    velocity = (velocity - f.omega * temp) * f.decay;
    float result = workingTarget + (change + temp) * f.decay;
    const bool passed = (target - current > 0.0f) ? result > target : result <= target;
    if (passed) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vec2 DampTowards(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    return DampVector(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec3 DampTowards(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    return DampVector(current, target, velocity, smoothTime, dt, maxSpeed);
}

}  // namespace engine
