#pragma once
// Where a cue ball in hand may stand, as plain functions over plain values: the D in a match, the
// whole bed in practice, and never inside an object ball. The placement operation applies them to
// the scene.
#include <span>

#include "engine/math/Vector.h"

namespace game {

// The radius of the D around the centre of the baulk line.
inline constexpr float kDRadius = 5.75f;
// Centres of the cue ball and a ball it is pushed against stand this far apart.
inline constexpr float kTouchingDistance = 1.02f;

// `p` kept inside the D and behind the baulk line in a match, and on the bed in practice; the
// height stays.
engine::Vec3 LimitedBallInHand(const engine::Vec3& p, bool practice);

// `p` pushed out of the ball centred at `ball` to touching distance, along the line from the ball;
// unchanged when it does not overlap; a position exactly on the centre stays there.
engine::Vec3 PushedClearOf(const engine::Vec3& p, const engine::Vec3& ball);

// `p` pushed clear of every ball and kept within the limits together, repeated until nothing moves
// (or a few rounds have passed, for a place hemmed in on all sides). Reports whether it stands clear.
struct BallInHandPlace {
    engine::Vec3 position{0.0f};
    bool clear = false;
};
BallInHandPlace ResolveBallInHand(const engine::Vec3& p, std::span<const engine::Vec3> balls, bool practice);

// Whether the cue ball at `p` overlaps any of the balls.
bool OverlapsAnyBall(const engine::Vec3& p, std::span<const engine::Vec3> balls);

}  // namespace game
