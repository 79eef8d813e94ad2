// The aim and the view in every frame of play while no ball is being placed: the drag turns the
// aim and tilts the camera, the cue lifts over what lies behind the cue ball, follows the aim and
// its draw-back, and the guide is recomputed while the balls stand.
#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

// The cast that finds what the cue's butt must clear, and how far above the hit the butt passes.
constexpr float kCueClearanceRadius = 0.11f;
constexpr float kCueClearanceLift = 0.44f;
constexpr float kCueMaxLift = 20.0f;

// +1 when `value` is at or beyond `from`, −1 before it.
float SideOf(float value, float from) { return value >= from ? 1.0f : -1.0f; }

}  // namespace

void MainScript::AimAndViewUpdate() {
    const float dt = engine::GetTime().deltaTime;
    cueBallVerticalAnimTarget = 0.0f;
    if (bTossDone && !spinSetOn) TurnAimFromInput(dt);
    if (bBallIsStanding) LiftCueOverObstacles();
    cueRotValueY = engine::FollowShortWay(cueRotValueY, cueRotTargetY, cueRotVelY, 0.07f, dt);
    engine::Vec3 cueAngles = cueObjectTransform->localEulerAngles();
    cueAngles.x = cueRotValueY;
    cueObjectTransform->SetLocalEulerAngles(cueAngles);
    PlaceCueGroup();
    if (!dmgKhelatHai) {
        cueRotValueX = inputToRotValue.x;
        cueParentObjTransform->SetEulerAngles({0.0f, inputToRotValue.x, 0.0f});
    }
    inputToRotValue.y = std::clamp(inputToRotValue.y, CAM_Y_MIN, CAM_Y_MAX);
    camParentRotValueY =
        engine::FollowShortWay(camParentRotValueY, inputToRotValue.y, camParentRotVelY, 0.2f, dt);
    camParentRotation = engine::EulerToQuat({camParentRotValueY, inputToRotValue.x, 0.0f});
    camParentObjInGameTransform->SetRotation(camParentRotation);
    if (bBallIsStanding) UpdateGuide();
}

void MainScript::TurnAimFromInput(float dt) {
    if (cameraMode == CAMERA_MODE::TOP) {
        // Seen from above, a drag turns the aim the way it circles the cue ball.
        const engine::Vec3 onScreen = camObjCam->WorldToViewportPoint(currentCueBallTrans->position());
        const engine::Vec2 pointer = engine::GetInput().mousePosition();
        const float above = SideOf(pointer.y, onScreen.y * screenHeight);
        const float right = SideOf(pointer.x, onScreen.x * screenWidth);
        inputToRotTarget.x += inputValues.x * above - right * inputValues.y;
    } else {
        inputToRotTarget.x += inputValues.x;
    }
    inputToRotValue.x =
        engine::FollowShortWay(inputToRotValue.x, inputToRotTarget.x, inputToRotVel.x, 0.05f, dt);
    if (cameraMode != CAMERA_MODE::TOP && std::abs(inputValues.y) > 4.0f * std::abs(inputValues.x))
        inputToRotValue.y -= inputValues.y;
}

void MainScript::LiftCueOverObstacles() {
    const engine::Vec3 pivot = cueParentObjTransform->position();
    const engine::Vec3 back = -cueParentObjTransform->forward();
    const auto hit = engine::SphereCast(pivot, kCueClearanceRadius, back, 100.0f, ballLineLayerMask);
    if (!hit) return;
    const engine::Vec3 toButt = hit->point + engine::Vec3{0.0f, kCueClearanceLift, 0.0f} - pivot;
    cueRotTargetY = std::clamp(engine::AngleBetween(toButt, back), 0.0f, kCueMaxLift);
}

}  // namespace game
