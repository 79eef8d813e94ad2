#include "game/control/BallInHandRules.h"

#include <algorithm>

#include "game/core/SharedConstants.h"

namespace game {
namespace {

constexpr engine::Vec3 kDCentre = SharedConstants::CUEBALL_START_SNOOKER_POS;
// The half-extents of the playing area for a ball's centre.
constexpr float kHalfWidth = 16.42f;
constexpr float kHalfLength = 33.35f;
// Rounds of pushing and limiting before a place hemmed in on all sides is given up.
constexpr int kMaxRounds = 8;
// Closer than this, a ball's centre counts as overlapping; a hair under touching distance, so a
// ball just pushed to touching distance is clear.
constexpr float kOverlapDistance = kTouchingDistance - 1e-3f;

float LevelDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2{a.x - b.x, a.z - b.z});
}

}  // namespace

engine::Vec3 LimitedBallInHand(const engine::Vec3& p, bool practice) {
    engine::Vec3 limited = p;
    if (!practice) {
        const engine::Vec2 fromCentre{p.x - kDCentre.x, p.z - kDCentre.z};
        const float distance = glm::length(fromCentre);
        if (distance > kDRadius) {
            const engine::Vec2 onArc = fromCentre * (kDRadius / distance);
            limited.x = kDCentre.x + onArc.x;
            limited.z = kDCentre.z + onArc.y;
        }
    }
    const float maxZ = practice ? kHalfLength : kDCentre.z;
    limited.x = std::clamp(limited.x, -kHalfWidth, kHalfWidth);
    limited.z = std::clamp(limited.z, -kHalfLength, maxZ);
    return limited;
}

engine::Vec3 PushedClearOf(const engine::Vec3& p, const engine::Vec3& ball) {
    const float distance = LevelDistance(p, ball);
    if (distance >= kOverlapDistance) return p;
    if (distance == 0.0f) return {ball.x, p.y, ball.z};
    const engine::Vec2 away = engine::Vec2{p.x - ball.x, p.z - ball.z} * (kTouchingDistance / distance);
    return {ball.x + away.x, p.y, ball.z + away.y};
}

bool OverlapsAnyBall(const engine::Vec3& p, std::span<const engine::Vec3> balls) {
    return std::any_of(balls.begin(), balls.end(),
                       [&p](const engine::Vec3& ball) { return LevelDistance(p, ball) < kOverlapDistance; });
}

BallInHandPlace ResolveBallInHand(const engine::Vec3& p, std::span<const engine::Vec3> balls, bool practice) {
    engine::Vec3 place = LimitedBallInHand(p, practice);
    for (int round = 0; round < kMaxRounds; ++round) {
        engine::Vec3 next = place;
        for (const engine::Vec3& ball : balls) next = PushedClearOf(next, ball);
        next = LimitedBallInHand(next, practice);
        if (next == place) break;
        place = next;
    }
    return {place, !OverlapsAnyBall(place, balls)};
}

}  // namespace game
