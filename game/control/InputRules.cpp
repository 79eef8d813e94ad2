/*
 * Turns pointer movement and slider values into aim input, camera distance, strike decisions and
 * HUD placement, keeping no state between calls. A drag's result from TouchSpeedOf is fed back
 * into AimInputFromDrag with the same drag, so a quick movement counts by both its length and its
 * speed. Pixel distances are divided by screenMul, which keeps a gesture's effect independent of
 * the resolution.
 */
#include "game/control/InputRules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

constexpr float kSpeedScale = 120.0f;
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMaxAimPerFrame = 11.0f;
// Pixels of a 480-pixel-wide screen per degree of aim at the unit speed factor.
constexpr float kPixelsPerDegree = 24.0f;
constexpr float kFineFactor = 0.1f;
constexpr float kPinchUnitsPerStep = 5.0f;
constexpr float kCamDistanceMin = 10.0f;
constexpr float kCamDistanceMax = 50.0f;
constexpr float kCoastFactor = 0.951f;
constexpr float kCoastStops = 0.0001f;
constexpr float kPullPixels = 70.0f;

}  // namespace

std::optional<float> TouchSpeedOf(engine::Vec2 d, float dt) {
    const float pixelsPerSecond = glm::length(d) / dt;
    // No movement in zero time is 0/0 and gives the empty result; movement in zero time is
    // infinite and ends at the cap, 1000 / 120 = 8.33.
    if (std::isnan(pixelsPerSecond)) return std::nullopt;
    if (pixelsPerSecond < 1.0f) return 1.0f / kSpeedScale;
    return std::min(pixelsPerSecond, kMaxSpeed) / kSpeedScale;
}

engine::Vec2 AimInputFromDrag(engine::Vec2 d, float speed, float screenMul, float sensitivity, bool fine) {
    const float factor = fine ? kFineFactor : 1.0f;
    const auto axis = [&](float moved) {
        // The clamp comes before the fine factor and the sensitivity, so at sensitivity 1 a fine
        // drag yields at most 1.1.
        return factor *
               std::clamp(speed * moved / screenMul / kPixelsPerDegree, -kMaxAimPerFrame, kMaxAimPerFrame) *
               sensitivity;
    };
    return {axis(d.x), axis(d.y)};
}

float PinchedCamDistance(float camDistance, float closedBy, float screenMul) {
    return std::clamp(camDistance + closedBy / screenMul / kPixelsPerDegree * kPinchUnitsPerStep,
                      kCamDistanceMin, kCamDistanceMax);
}

float CoastStep(float x) {
    // Decay is per call, not per second: an input of 1 dies out after about 184 calls.
    const float next = x * kCoastFactor;
    return std::abs(next) < kCoastStops ? 0.0f : next;
}

float DragCueStrikePower(float peak, float forwardSeconds) {
    if (forwardSeconds < 0.0f) return peak;
    // A peak of 0.9 brought forward in 0.5 s strikes at 0.9 / 1.5 = 0.6.
    return peak / (1.0f + std::min(forwardSeconds, 1.0f));
}

bool DragCueReleaseStrikes(float peak, float pull) { return peak > 0.0f && pull < peak / 3.0f; }

bool PowerFlickReleaseStrikes(float peak, float slider) { return peak > 0.0f && slider < peak / 2.0f; }

MOUSE_CLICK_AREA PullAreaForYaw(float yaw, MOUSE_CLICK_AREA previous) {
    if (yaw > 225.0f && yaw < 315.0f) return MOUSE_CLICK_AREA::TOP;
    if (yaw > 135.0f && yaw < 225.0f) return MOUSE_CLICK_AREA::LEFT;
    if (yaw > 45.0f && yaw < 135.0f) return MOUSE_CLICK_AREA::BOTTOM;
    if (yaw < 45.0f || yaw > 315.0f) return MOUSE_CLICK_AREA::RIGHT;
    return previous;
}

float DragCuePull(engine::Vec2 start, engine::Vec2 pointer, float screenMul, bool topView,
                  MOUSE_CLICK_AREA area) {
    // Also the direction for BOTTOM in the top view: 35 pixels down at screenMul 1 is a pull of
    // 0.5.
    float travel = start.y - pointer.y;
    if (topView) {
        switch (area) {
            case MOUSE_CLICK_AREA::TOP:
                travel = pointer.y - start.y;
                break;
            case MOUSE_CLICK_AREA::RIGHT:
                travel = pointer.x - start.x;
                break;
            case MOUSE_CLICK_AREA::BOTTOM:
                break;
            case MOUSE_CLICK_AREA::LEFT:
                travel = start.x - pointer.x;
                break;
        }
    }
    return std::clamp(travel / (kPullPixels * screenMul), 0.0f, 1.0f);
}

HandLayout HandLayoutFor(HAND_MODE hand, bool iPadRatio) {
    // Near-4:3 screens draw the meters at half size, so they stand nearer the edge.
    const float inset = iPadRatio ? 70.0f : 130.0f;
    // The defaults of HandLayout describe the right hand; only the inset differs by screen.
    if (hand == HAND_MODE::RIGHT) return {.metersX = -inset};
    return {.metersAnchorX = 0.0f,
            .metersPivotX = 1.0f,
            .metersX = inset,
            .sideAnchorX = 1.0f,
            .sidePivotX = 0.0f,
            .sideX = -100.0f,
            .okAnchorX = 0.0f,
            .okPivotX = 0.0f,
            .okX = 160.0f,
            .spinAnchorX = 1.0f,
            .flipperScaleX = -1.0f,
            .captionLeft = true};
}

std::string PowerPercentText(float power) {
    // The cast drops the fraction, and a slider resting below zero reads "0%".
    return std::to_string(static_cast<int>(std::clamp(power * 100.0f, 0.0f, 100.0f))) + "%";
}

}  // namespace game
