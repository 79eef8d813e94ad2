#pragma once
// The shot's first contact as the guide showed it, and how spin acts after it: plain decisions over
// the strike record and numbers.
#include "engine/math/Vector.h"
#include "game/physics/StrikeRecord.h"

namespace game {

struct FirstContactVelocities {
    engine::Vec3 objectBall;
    engine::Vec3 cueBall;
};

// The speeds of the played first contact, shared out by the cut angle: full ball sends the object
// ball on at the cue ball's speed and leaves the cue ball 11 % of it; a cut gives the object ball
// |1 − angle/90| and the cue ball angle/90. Any cut of 8 degrees or less counts as full.
FirstContactVelocities FirstContactSplit(const StrikeRecord& strike);

// An object ball sent off faster than this, or a ball contact this fast, sets the cue ball's look
// spinning about the vertical.
inline constexpr float kSideSpinAboveSpeed = 15.0f;
// The side spin such a contact starts, in degrees per physics step, with a random sense.
inline constexpr float kSideSpinStart = 10.0f;

// The visual side spin one step later: 0.1 nearer zero, and zero once it would cross it or is
// smaller than 0.01, so it dies out without swinging round zero.
float DecayedSideSpin(float spinRotationY);

// The share of the vertical spin left for the next step.
inline constexpr float kVerticalSpinKeptPerStep = 0.94f;

}  // namespace game
