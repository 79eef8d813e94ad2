#pragma once
// The decisions of the camera, as plain functions over plain values: how the computer's rig is
// posed from where the human last looked, what the camera button switches to, the projection's
// blend and the blur's settings along its animation. The camera operations apply them.
#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

// The computer's rig in world terms, and the camera's offset under its anchor on near-4:3 screens.
struct AiRigPose {
    engine::Vec3 position{0.0f};
    engine::Vec3 eulerAngles{0.0f};
    engine::Vec3 iPadIndent{0.0f};
};
// From the normal view's yaw in [0, 360), or from the top view when `fromTop`.
AiRigPose AiRigPoseFor(float yaw, bool fromTop);

// What the camera button does: the view to switch to, the player's chosen view and whether the
// computer's turns are shown from its own view afterwards.
struct CameraButtonResult {
    CAMERA_MODE switchTo = CAMERA_MODE::NORMAL;
    CAMERA_MODE cameraMode = CAMERA_MODE::NORMAL;
    bool showAiView = true;
};
CameraButtonResult CameraButtonPress(bool underAiAnchor, CAMERA_MODE cameraMode, bool aiPlaying,
                                     bool showAiView);

// Each of the 16 elements from a to b, t clamped to [0, 1].
engine::Mat4 MatrixLerp(const engine::Mat4& a, const engine::Mat4& b, float t);

// The orthographic projection of the top view for a screen of `aspect` (width / height).
engine::Mat4 TopViewProjection(float aspect, bool iPadRatio);

// The blur effect's settings.
struct BlurSettings {
    int downsample = 0;
    float blurSize = 0.0f;
    int iterations = 1;
};
// Blurring in, at fraction b of the animation.
BlurSettings BlurInAt(float b);
// Blurring out from `from`, at fraction b of the animation.
BlurSettings BlurOutAt(const BlurSettings& from, float b);

}  // namespace game
