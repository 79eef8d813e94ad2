#pragma once
// How far the arrow keys turn the aim at a tap, in degrees: finely, and with Shift coarsely.
namespace game {

inline constexpr float kFineNudge = 0.1f;
inline constexpr float kCoarseNudge = 1.0f;

}  // namespace game
