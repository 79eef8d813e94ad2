#pragma once
// The decisions of aiming, as plain functions over plain values: where the guide's lines point,
// whether the ball the guide meets may be hit first, what each guide type shows, which ball
// auto-aim picks, and what a spin point means. The cue and guide operations apply them to the scene.
#include <functional>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

// Turns a level direction about the vertical axis; positive degrees turn d toward (d.z, 0, −d.x).
engine::Vec3 TurnAboutVertical(const engine::Vec3& direction, float degrees);

// How far the cue ball's line turns off the line of centres for a cut of `cutDegrees`: straight on
// for a full ball, blending to the tangent line over the first 5 degrees of cut.
float CueBallLineTurn(float cutDegrees);

// The cue ball's direction after meeting the ball whose centre is `objectBall`, at contact normal
// `normal` (out of the object ball), for a cue ball that came from `cueBall` along `aim`: along the
// line of centres turned toward the side it came from.
engine::Vec3 CueBallLineDirection(const engine::Vec3& aim, const engine::Vec3& normal,
                                  const engine::Vec3& cueBall, const engine::Vec3& objectBall);

// What each guide type shows and how long its direction lines are.
struct GuideLook {
    bool mainLine = false;
    bool ring = false;
    bool directionLines = false;
    float cueBallLineLength = 0.0f;
    float targetLineLength = 0.0f;
};
GuideLook GuideLookFor(GUIDE_TYPE type);

// The roster index auto-aim points the cue at, for the ball on `ballOn` in a frame of `redCount`
// reds: the first ball on it with a clear path, else the first on the table.
int AutoTargetIndex(int ballOn, int redCount, const std::function<bool(int)>& onTable,
                    const std::function<bool(int)>& clearPath);

// What the spin point at `point` (UI units from the ball's centre, within the travel) sets.
struct SpinSetting {
    engine::Vec2 thumb{0.0f};        // the point on the large ball
    engine::Vec2 buttonThumb{0.0f};  // the small point in the spin button
    engine::Vec2 cuePos{0.0f};       // the cue tip's offset, spinCuePos
    engine::Vec2 values{0.0f};       // side and vertical spin, spinValues
};
// The point moved by a frame's drag and kept within `travel` of the centre.
engine::Vec2 MoveSpinPoint(const engine::Vec2& point, const engine::Vec2& drag, float travel);
SpinSetting SpinFromPoint(const engine::Vec2& point, float travel);

}  // namespace game
