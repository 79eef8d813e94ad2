#pragma once
// How a ball moves between contacts, as plain decisions over numbers, and the one physics step of
// a ball's own motion that the object balls' components and the controller's cue ball share.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

namespace game {

// The rolling-resistance schedule: the share of its velocity a ball at `speed` keeps this step.
// Strictly above 4 it keeps most, above 2 a little less, and a slow ball loses 4 % a step; a ball
// at rest keeps its zero.
float RollingResistanceFactor(float speed);

struct DampedVelocity {
    engine::Vec3 velocity;
    // The schedule's factor, applied before the snap to rest.
    float factor;
};
// The schedule applied to `velocity`: a ball slowed below the standing speed is put at rest.
DampedVelocity Damp(const engine::Vec3& velocity);

// The turn of a ball's look for one step at `velocity`, as Euler degrees about the world axes; none
// for a ball that counts as standing.
std::optional<engine::Vec3> RollDegrees(const engine::Vec3& velocity);

// A ball let drop at a pocket that a rim or a jaw throws upward would fly over the cushions: at the
// cloth's height or above it, a ball keeps its level speed and loses any upward one.
engine::Vec3 HeldToTheCloth(const engine::Vec3& velocity, float height);

// One physics step of a ball's own motion: a ball thrown up held to the cloth, the schedule, the roll
// of its look `look`, and the extra down force that drops a released ball into its pocket. A kinematic body
// is left alone. Returns the schedule's factor (1 when nothing was damped), which the cue ball's launch speed
// follows.
float StepBall(engine::RigidBody& body, engine::Transform& look);

}  // namespace game
