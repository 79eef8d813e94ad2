/*
 * Computes poses, view choices, matrices and blur settings from its arguments alone, holding no
 * state, so calls may come in any order. The camera operations pass in what they read from the
 * scene and apply what comes back. Fractions of an animation are expected in [0, 1]; only the
 * matrix blend clamps its own.
 */
#include "game/presentation/CameraRules.h"

#include <algorithm>

#include "engine/render/ProjectionMath.h"
#include "game/core/SharedConstants.h"

namespace game {
namespace {

constexpr engine::Vec3 kIPadIndent{0.0f, 0.0f, SharedConstants::CAM_AI_DIST_INDENT_IPAD};
// Half the top view's height in world units: more on near-4:3 screens, which are narrower.
constexpr float kTopHalfHeight = 25.0f;
constexpr float kTopHalfHeightIPad = 31.0f;
constexpr float kTopNear = 5.0f;
constexpr float kTopFar = 1000.0f;

}  // namespace

// The yaw is sorted into four quarters, and the last return takes the one that wraps through zero,
// above 315 and below 45. An unnormalised -90 would wrongly land there. Exactly 225 and 315 belong
// to the first quarter.
AiRigPose AiRigPoseFor(float yaw, bool fromTop) {
    if (fromTop) return {engine::Vec3(0.0f), engine::Vec3(0.0f), kIPadIndent};
    if (yaw >= 225.0f && yaw <= 315.0f) return {engine::Vec3(0.0f), {0.0f, 180.0f, 0.0f}, kIPadIndent};
    if (yaw >= 135.0f && yaw < 225.0f) return {{0.0f, -9.0f, 3.0f}, {0.0f, 90.0f, 10.0f}, engine::Vec3(0.0f)};
    if (yaw >= 45.0f && yaw < 135.0f) return {engine::Vec3(0.0f), engine::Vec3(0.0f), kIPadIndent};
    return {{0.0f, -9.0f, -3.0f}, {0.0f, 270.0f, 10.0f}, engine::Vec3(0.0f)};
}

CameraButtonResult CameraButtonPress(bool underAiAnchor, CAMERA_MODE cameraMode, bool aiPlaying,
                                     bool showAiView) {
    // This test comes first because cameraMode is NORMAL in the computer's view, and the last line
    // would otherwise send the press to the top view. During the computer's turn, presses go from
    // TOP to AI to NORMAL and back to TOP.
    if (underAiAnchor) return {CAMERA_MODE::NORMAL, CAMERA_MODE::NORMAL, false};
    if (cameraMode == CAMERA_MODE::TOP) {
        if (aiPlaying) return {CAMERA_MODE::AI, CAMERA_MODE::NORMAL, true};
        return {CAMERA_MODE::NORMAL, CAMERA_MODE::NORMAL, showAiView};
    }
    return {CAMERA_MODE::TOP, CAMERA_MODE::TOP, showAiView};
}

engine::Mat4 MatrixLerp(const engine::Mat4& a, const engine::Mat4& b, float t) {
    // The last frame of a blend usually overshoots its duration, and the clamp stops the result
    // from going past b.
    const float u = std::clamp(t, 0.0f, 1.0f);
    engine::Mat4 result;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            result[column][row] = a[column][row] + (b[column][row] - a[column][row]) * u;
    return result;
}

engine::Mat4 TopViewProjection(float aspect, bool iPadRatio) {
    // The width follows from the height: an aspect of 1.6 shows 80 by 50 units.
    const float h = iPadRatio ? kTopHalfHeightIPad : kTopHalfHeight;
    return engine::OrthographicProjection(-aspect * h, aspect * h, -h, h, kTopNear, kTopFar);
}

BlurSettings BlurInAt(float b) {
    // Truncation makes steps: 0 below b = 0.5, 1 from there and 2 only at b = 1, while the size
    // grows evenly to 5.
    const int steps = static_cast<int>(2.0f * b);
    return {steps, 5.0f * b, steps};
}

// Downsample and size fall to 0 and iterations move to 1. From {2, 5, 2}, b = 0.5 gives {1, 2.5,
// 1}.
BlurSettings BlurOutAt(const BlurSettings& from, float b) {
    return {static_cast<int>(static_cast<float>(from.downsample) * (1.0f - b)), from.blurSize * (1.0f - b),
            static_cast<int>(static_cast<float>(from.iterations) +
                             b * (1.0f - static_cast<float>(from.iterations)))};
}

}  // namespace game
