#pragma once
// The decisions of the hand controls, as plain functions over plain values: how a drag becomes the
// frame's aiming input, how a pinch moves the camera, how a flick coasts, and what power each power
// scheme's gesture gives. The input and meter operations apply them to the scene.
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

// The drag's speed factor from its movement `d` (pixels) over `dt` seconds: slow drags count as
// 1/120, fast ones grow with their speed up to 1000 px/s. Empty when the speed is not a number.
std::optional<float> TouchSpeedOf(engine::Vec2 d, float dt);

// One frame's aiming input from a drag `d` at speed factor `speed`: degrees of aim per frame, at
// most 11 either way before the player's `sensitivity`, a tenth as much in the top fifth (`fine`).
engine::Vec2 AimInputFromDrag(engine::Vec2 d, float speed, float screenMul, float sensitivity, bool fine);

// The camera's distance after a pinch whose fingers came `closedBy` pixels nearer (negative when
// they spread): 24 × screenMul pixels move it 5 units, within [10, 50].
float PinchedCamDistance(float camDistance, float closedBy, float screenMul);

// A flick's coasting: the aim input of the next frame; zero once it has died out.
float CoastStep(float x);

// The DRAG_CUE stroke's power from the peak of the pull and the seconds the cue took coming
// forward: a stroke that takes a second or longer strikes at half the peak.
float DragCueStrikePower(float peak, float forwardSeconds);

// Whether a DRAG_CUE release strikes: the cue has come back below a third of the peak.
bool DragCueReleaseStrikes(float peak, float pull);

// Whether a POWER_FLICK release strikes: the slider stands below half the peak.
bool PowerFlickReleaseStrikes(float peak, float slider);

// Along which screen direction the cue is pulled in the top view, from the cue's yaw in [0, 360);
// on the diagonals the previous direction stays.
MOUSE_CLICK_AREA PullAreaForYaw(float yaw, MOUSE_CLICK_AREA previous);

// The DRAG_CUE pull, 0 … 1: the pointer's travel from `start` in units of 70 × screenMul pixels,
// downward in the perspective views, along `area` in the top view.
float DragCuePull(engine::Vec2 start, engine::Vec2 pointer, float screenMul, bool topView,
                  MOUSE_CLICK_AREA area);

// Where the HUD's hand-side parts go for a hand mode: the meters by the hand's edge (their holder's
// horizontal anchor, pivot and shown place), the side buttons and the OK button by the other edge
// or beside the meters, the spin control at the far side, the help hand mirrored for a left hand.
struct HandLayout {
    float metersAnchorX = 1.0f, metersPivotX = 0.0f, metersX = -130.0f;
    float sideAnchorX = 0.0f, sidePivotX = 1.0f, sideX = 100.0f;
    float okAnchorX = 1.0f, okPivotX = 1.0f, okX = -160.0f;
    float spinAnchorX = 0.0f;
    float flipperScaleX = 1.0f;
    bool captionLeft = false;
};
HandLayout HandLayoutFor(HAND_MODE hand, bool iPadRatio);

// The power read-out's text for a power fraction: "65%".
std::string PowerPercentText(float power);

}  // namespace game
