#pragma once
// How the 21 object balls are numbered: roster index i holds ball number i + 1, whose scene object
// is named by that number. Numbers 1-15 are the reds (value 1); 16-21 the colours yellow, green,
// brown, blue, pink and black, worth 2 to 7. Defined for numbers 1 to 21 only.
#include <string>

#include "engine/scene/GameObject.h"

namespace game {

inline constexpr int kRedBallCount = 15;
// Which of its looks a ball shows in snooker: the red among the three of balls 1-15, the plain white
// among the cue ball's two.
inline constexpr int kSnookerRedLook = 2;
inline constexpr int kSnookerCueBallLook = 1;

constexpr int BallNumberAt(int rosterIndex) { return rosterIndex + 1; }
constexpr int RosterIndexOf(int ballNumber) { return ballNumber - 1; }
constexpr bool IsRedNumber(int ballNumber) { return ballNumber <= kRedBallCount; }
// The points a ball is worth.
constexpr int BallValue(int ballNumber) { return IsRedNumber(ballNumber) ? 1 : ballNumber - 14; }
// The roster index of the colour worth `value` (2 to 7).
constexpr int RosterIndexOfColour(int value) { return value + 13; }

// The number of the object ball whose scene object this is.
inline int BallNumberOf(const engine::GameObject& ball) { return std::stoi(ball.name()); }

}  // namespace game
