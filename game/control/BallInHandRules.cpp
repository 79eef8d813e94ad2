#include "game/control/BallInHandRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

// Where pushing and limiting in turn settle: a push may land the ball in a second ball or past the
// limits, which bring it back into the first.
engine::Vec3 PushedAndLimited(const engine::Vec3& p, std::span<const engine::Vec3> balls, bool practice) {
    engine::Vec3 place = LimitedBallInHand(p, practice);
    for (int round = 0; round < kMaxRounds; ++round) {
        engine::Vec3 next = place;
        for (const engine::Vec3& ball : balls) next = PushedClearOf(next, ball);
        next = LimitedBallInHand(next, practice);
        if (next == place) break;
        place = next;
    }
    return place;
}

// Pushed into a corner of the limits against a ball, the two undo each other: the nearest free place
// touching one of the balls it overlaps is taken instead, found round each of them.
std::optional<engine::Vec3> NearestTouchingPlace(const engine::Vec3& p, std::span<const engine::Vec3> balls,
                                                 bool practice) {
    constexpr int kSteps = 72;
    // A hair beyond touching, so the place found counts as clear.
    constexpr float kReach = kTouchingDistance + 2e-4f;
    std::optional<engine::Vec3> best;
    for (const engine::Vec3& ball : balls) {
        if (LevelDistance(p, ball) >= kOverlapDistance) continue;
        for (int step = 0; step < kSteps; ++step) {
            const float angle = 6.2831853f * static_cast<float>(step) / kSteps;
            const engine::Vec3 candidate{ball.x + kReach * std::cos(angle), p.y,
                                         ball.z + kReach * std::sin(angle)};
            if (LimitedBallInHand(candidate, practice) != candidate || OverlapsAnyBall(candidate, balls))
                continue;
            if (!best || LevelDistance(candidate, p) < LevelDistance(*best, p)) best = candidate;
        }
    }
    return best;
}

}  // namespace

BallInHandPlace ResolveBallInHand(const engine::Vec3& p, std::span<const engine::Vec3> balls, bool practice) {
    const engine::Vec3 place = PushedAndLimited(p, balls, practice);
    if (!OverlapsAnyBall(place, balls)) return {place, true};
    if (const std::optional<engine::Vec3> free = NearestTouchingPlace(place, balls, practice))
        return {*free, true};
    return {place, false};
}

}  // namespace game
