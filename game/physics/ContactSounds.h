#pragma once
// How loud a contact sounds, or whether it sounds at all. `velocity` is the sounding ball's velocity
// after the contact and `normal` the contact's normal, pointing away from what it met.
#include <optional>

#include "engine/math/Vector.h"

namespace game {

// A ball's click at `speed`: louder the faster, never quite silent.
float BallClickVolume(float speed);
// The cue ball's click on meeting a ball at `speed`, or none when too slow to be heard.
std::optional<float> CueBallClick(float speed);

// An object ball's click on meeting another ball, or none. Only the faster of the two sounds, so
// that one contact makes one click and two balls leaving at the same speed make none; a ball that
// merely brushes past (84 degrees or more off the normal) is silent too.
std::optional<float> ObjectBallClick(const engine::Vec3& velocity, const engine::Vec3& normal, float ownSpeed,
                                     float otherSpeed);

// A ball's thud on a cushion, a jaw or a pocket's wall, or none for a ball running along it (80
// degrees or more off the normal).
std::optional<float> RailThud(const engine::Vec3& velocity, const engine::Vec3& normal);

}  // namespace game
