// The camera and its views. The camera hangs under one anchor per view and glides onto it; the
// normal view's anchor follows the cue ball and is turned by the aim. The top, computer and
// customisation views, the projection's blend between them and the blur come with the camera modes.
#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Damp.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"

namespace game {
namespace {

constexpr float kGlideSmoothTime = 0.3f;
constexpr float kMenuGlideSmoothTime = 0.8f;
constexpr float kMenuTurnSmoothTime = 0.4f;
// The menu view waits this long after the scene has loaded before it glides in.
constexpr float kMenuGlideDelay = 0.5f;

// How high the camera stands over the cue ball for a pitch: low at the default, high when steep.
float NormalViewHeight(float pitch, bool dragCue) {
    if (dragCue) return 2.0f;
    return std::clamp((pitch - 30.0f) / 2.5f + 2.0f, 2.0f, 200.0f);
}

engine::Vec3 TurnedTowardZero(const engine::Vec3& angles, engine::Vec3& velocity, float smoothTime,
                              float dt) {
    return {engine::FollowShortWay(angles.x, 0.0f, velocity.x, smoothTime, dt),
            engine::FollowShortWay(angles.y, 0.0f, velocity.y, smoothTime, dt),
            engine::FollowShortWay(angles.z, 0.0f, velocity.z, smoothTime, dt)};
}

}  // namespace

void MainScript::CameraInit() {
    camObjTrans = &engine::Find("Camera").transform();
    camObjCam = &ComponentAt<engine::Camera>("Camera", "camera");
    camParentObjInGameTransform = &engine::Find("cameraParentInGame").transform();
    camParentObjMainMenuTransform = &engine::Find("cameraParentMainMenu").transform();
    CameraSwitchMode(CAMERA_MODE::MAIN_MENU);
}

void MainScript::CameraSwitchMode(CAMERA_MODE mode) {
    if (mode == CAMERA_MODE::NORMAL) camObjTrans->SetParent(camParentObjInGameTransform, true);
    if (mode == CAMERA_MODE::MAIN_MENU) camObjTrans->SetParent(camParentObjMainMenuTransform, true);
}

void MainScript::CameraUpdate() {
    const engine::Transform* anchor = camObjTrans->parent();
    if (anchor == camParentObjMainMenuTransform) return GlideOntoMenuView();
    if (anchor != camParentObjInGameTransform) return;
    const float dt = engine::GetTime().deltaTime;
    const bool dragCue =
        SaveSystem::saveData.controlMode[static_cast<std::size_t>(currentTurn)] == CONTROLS::DRAG_CUE;
    const engine::Vec3 behind{0.0f, NormalViewHeight(camParentRotValueY, dragCue),
                              -0.5f * camParentRotValueY - camDistance};
    camObjTrans->localPosition =
        engine::DampTowards(camObjTrans->localPosition, behind, camPosVel, kGlideSmoothTime, dt);
    camObjTrans->SetLocalEulerAngles(
        TurnedTowardZero(camObjTrans->localEulerAngles(), camRotVel, kGlideSmoothTime, dt));
    if (bGameComplete) return;
    // During a shot the view stays where it was struck from rather than chasing the balls.
    const engine::Vec3 follow =
        bBallIsStanding && !cueBallPotted ? currentCueBallTrans->position() : cueBallPosOnHit;
    camParentObjInGameTransform->SetPosition(engine::DampTowards(
        camParentObjInGameTransform->position(), follow, camParentPosVel, kGlideSmoothTime, dt));
}

void MainScript::GlideOntoMenuView() {
    if (engine::GetTime().timeSinceLevelLoad <= kMenuGlideDelay) return;
    if (camObjTrans->localPosition == engine::Vec3(0.0f) &&
        camObjTrans->localRotation == engine::kIdentityRotation)
        return;
    // Once all but there it is put there, so that the menu's picture comes to rest.
    constexpr float kArrived = 1e-3f;
    // Near no turn a quaternion's w is all but 1 (its angle is not well measured there).
    constexpr float kUnturned = 1.0f - 1e-6f;
    if (glm::length(camObjTrans->localPosition) < kArrived &&
        std::abs(camObjTrans->localRotation.w) > kUnturned) {
        camObjTrans->localPosition = engine::Vec3(0.0f);
        camObjTrans->localRotation = engine::kIdentityRotation;
        return;
    }
    const float dt = engine::GetTime().deltaTime;
    camObjTrans->localPosition = engine::DampTowards(camObjTrans->localPosition, engine::Vec3(0.0f),
                                                     camPosVel, kMenuGlideSmoothTime, dt);
    camObjTrans->SetLocalEulerAngles(
        TurnedTowardZero(camObjTrans->localEulerAngles(), camRotVel, kMenuTurnSmoothTime, dt));
}

}  // namespace game
