// The camera and its views. The camera hangs under one anchor per view; a switch re-parents it where
// it stands and it then glides onto the anchor, so every switch is a smooth flight. The top view is
// orthographic and the others perspective, with the projection blended across a switch. The normal
// view's anchor follows the cue ball and is turned by the aim. All of it runs on real time, so the
// camera keeps moving while the game is paused; the blur softens the game behind panels.
#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Damp.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/online/NewGamePromo.h"
#include "game/presentation/CameraRules.h"

namespace game {
namespace {

// Every smooth time here is fed to damping on unscaled time, so a larger value means a slower,
// softer approach, not a fixed length of flight.
constexpr float kGlideSmoothTime = 0.3f;
constexpr float kTopGlideSmoothTime = 0.2f;
constexpr float kMenuGlideSmoothTime = 0.8f;
constexpr float kMenuTurnSmoothTime = 0.4f;
// The menu view waits this long after the scene has loaded before it glides in, and this long
// before it starts to sway.
constexpr float kMenuGlideDelay = 0.5f;
constexpr float kMenuSwayDelay = 1.5f;
constexpr float kMenuSwaySpeed = 0.18f;
constexpr float kPerspectiveBlendSeconds = 5.0f;
constexpr float kTopBlendSeconds = 0.5f;
constexpr float kBlurSeconds = 0.2f;
constexpr float kBlurRoutineSeconds = 1.0f;

// How high the camera stands over the cue ball for a pitch: low at the default, high when steep.
float NormalViewHeight(float pitch, bool dragCue) {
    // While the cue is dragged the height ignores the pitch, so changing the pitch then only moves
    // the camera back or forth.
    if (dragCue) return 2.0f;
    // Each 2.5 degrees above 30 add one unit of height: a pitch of 30 or less gives 2, and 50
    // gives 20 / 2.5 + 2 = 10.
    return std::clamp((pitch - 30.0f) / 2.5f + 2.0f, 2.0f, 200.0f);
}

// The unscaled step keeps the glides, blends and blur going when the time scale is zero.
float RealDelta() { return engine::GetTime().unscaledDeltaTime; }

engine::Transform& AnchorAt(const char* path) { return engine::Find(path).transform(); }

}  // namespace

// Order matters here. The menu anchor's pose is saved before the sway can move it, and both
// projections must exist before CameraSwitchMode blends to one of them. The camera is detached
// before it is placed, so that its start position counts in world space and the first glide sets
// out from there.
void MainScript::CameraInit() {
    camObjTrans = &engine::Find("Camera").transform();
    camObjCam = &ComponentAt<engine::Camera>("Camera", "camera");
    camBlurComp = &ComponentAt<engine::BlurEffect>("Camera", "blur effect");
    camParentObjMainMenuTransform = &AnchorAt("cameraParentMainMenu");
    camParentObjInGameTransform = &AnchorAt("cameraParentInGame");
    camParentObjTopTransform = &AnchorAt("cameraParentTop");
    camParentObjNextAITransform = &AnchorAt("cameraParentNextAI");
    camParentObjAITransform = &AnchorAt("cameraParentNextAI/cameraParentAI");
    camParentObjCustomizeTransform = &AnchorAt("cameraParentCustomize");
    CAM_MENU_PARENT_DEFAULT_POS = camParentObjMainMenuTransform->position();
    CAM_MENU_PARENT_DEFAULT_ROT = camParentObjMainMenuTransform->eulerAngles();
    camObjTrans->SetParent(nullptr, true);
    camObjTrans->SetPosition(CAM_FIRST_START_POS);
    camObjTrans->SetRotation(engine::kIdentityRotation);
    CameraMatrixInit();
    CameraSwitchMode(CAMERA_MODE::MAIN_MENU);
    OnClickAt(control_paths::kCameraBtn, this, [this] { OnClickCameraBtn(); });
}

void MainScript::CameraMatrixInit() {
    // An all-zero mtrP means that no projection has been captured yet. The camera's own
    // perspective is taken only then, because on a later call the camera may be showing the top
    // view or be halfway through a blend, and that matrix would replace the perspective for good.
    if (mtrP == engine::Mat4(0.0f)) mtrP = camObjCam->projectionMatrix();
    mtrO = TopViewProjection(screenWidth / screenHeight, iPadRatioDevice);
}

// The new parent is what CameraUpdate later reads to choose the motion, so this one call decides
// how the camera moves from now on. FREE returns before anything changes: parent, projection and
// ambient light all stay as they were.
void MainScript::CameraSwitchMode(CAMERA_MODE mode) {
    engine::Transform* anchor = nullptr;
    switch (mode) {
        case CAMERA_MODE::MAIN_MENU:
            anchor = camParentObjMainMenuTransform;
            break;
        case CAMERA_MODE::NORMAL:
            anchor = camParentObjInGameTransform;
            break;
        case CAMERA_MODE::TOP:
            anchor = camParentObjTopTransform;
            break;
        case CAMERA_MODE::AI:
            // The rig must be posed before the camera is re-parented, since PoseAiRig looks at the
            // parent the camera is leaving.
            PoseAiRig();
            anchor = camParentObjAITransform;
            break;
        case CAMERA_MODE::CUSTOMIZE:
            anchor = camParentObjCustomizeTransform;
            break;
        case CAMERA_MODE::FREE:
            return;
    }
    // Keeping the world pose turns the distance to the new anchor into a local offset, which the
    // glide then brings down to its target. Without it the camera would jump.
    camObjTrans->SetParent(anchor, true);
    const bool top = mode == CAMERA_MODE::TOP;
    // Between two perspective views the blend starts and ends on the same matrix once earlier
    // blends are over, so nothing visible changes.
    BlendToMatrix(top ? mtrO : mtrP, top ? kTopBlendSeconds : kPerspectiveBlendSeconds);
    // The ambient colour changes at once, while the projection takes its blend time to follow.
    SetAmbient(top ? camTopAmbientColor : camNormalAmbientColor);
    if (mode == CAMERA_MODE::NORMAL) ShowHideBallInHandUI(true);
    if (top) ShowBallHandUIAnim(false);
}

void MainScript::SetAmbient(const engine::Vec4& colour) {
    engine::Engine::Require().render.settings.ambientEquatorColor = colour;
}

void MainScript::PoseAiRig() {
    const bool fromTop = camObjTrans->parent() == camParentObjTopTransform;
    // One fmod keeps the sign of its input, so 360 is added and the remainder taken again to land
    // in [0, 360), the range AiRigPoseFor expects: -90 becomes 270, and 450 becomes 90.
    const float yaw =
        std::fmod(std::fmod(camParentObjInGameTransform->eulerAngles().y, 360.0f) + 360.0f, 360.0f);
    const AiRigPose pose = AiRigPoseFor(yaw, fromTop);
    camParentObjNextAITransform->SetPosition(pose.position);
    camParentObjNextAITransform->SetEulerAngles(pose.eulerAngles);
    // On other screens the indent keeps its zero default, and the camera glides exactly onto the
    // anchor.
    if (iPadRatioDevice) camAIDistIndentIPad = pose.iPadIndent;
}

// The motion is chosen by the camera's actual parent and not by cameraMode, because the two can
// differ: in the computer's view cameraMode holds NORMAL.
void MainScript::CameraUpdate() {
    if (NewGamePromo::a) return;
    const engine::Transform* anchor = camObjTrans->parent();
    if (anchor == camParentObjMainMenuTransform) return GlideOntoMenuView();
    if (anchor == camParentObjAITransform) return GlideOnto(camAIDistIndentIPad, kGlideSmoothTime);
    if (anchor == camParentObjTopTransform) return GlideOnto(engine::Vec3(0.0f), kTopGlideSmoothTime);
    if (anchor == camParentObjInGameTransform) FollowInGameView();
}

// The target is local to the anchor and the rotation always heads for zero, so the camera ends up
// facing as the anchor does and is carried along when the anchor moves. The velocities live in
// members because the damping needs them again next frame.
void MainScript::GlideOnto(const engine::Vec3& localTarget, float smoothTime) {
    const float dt = RealDelta();
    camObjTrans->localPosition =
        engine::DampTowards(camObjTrans->localPosition, localTarget, camLocalPosVel, smoothTime, dt);
    camObjTrans->SetLocalEulerAngles(engine::FollowShortWay(
        camObjTrans->localEulerAngles(), engine::Vec3(0.0f), camLocalRotVel, smoothTime, dt));
}

void MainScript::FollowInGameView() {
    // A NaN let in here would pass into the camera's position and velocity, and each later frame
    // is computed from those, so the view could not recover.
    if (!std::isnan(camDistance) && !std::isnan(camParentRotValueY)) {
        const engine::Vec3 behind{
            0.0f, NormalViewHeight(camParentRotValueY, CurrentControls() == CONTROLS::DRAG_CUE),
            -0.5f * camParentRotValueY - camDistance};
        // With the default distance of 16 and a pitch of 30, the camera heads for height 2 and
        // -0.5 * 30 - 16 = -31 along the anchor's z axis. A steeper pitch moves it both up and
        // back.
        GlideOnto(behind, kGlideSmoothTime);
    }
    // Once the game is complete the anchor stops following, but the camera still settles onto it
    // because the glide has already run.
    if (bGameComplete) return;
    // During a shot the view stays where it was struck from rather than chasing the balls.
    const engine::Vec3 follow =
        bBallIsStanding && !cueBallPotted ? currentCueBallTrans->position() : cueBallPosOnHit;
    camParentObjInGameTransform->SetPosition(engine::DampTowards(
        camParentObjInGameTransform->position(), follow, camParentPosVel, kGlideSmoothTime, RealDelta()));
}

// Position and turn use separate smooth times, so the camera faces the menu view before it has
// fully arrived.
void MainScript::GlideOntoMenuView() {
    const engine::Time& time = engine::GetTime();
    if (time.timeSinceLevelLoad <= kMenuGlideDelay) return;
    const float dt = RealDelta();
    camObjTrans->localPosition = engine::DampTowards(camObjTrans->localPosition, engine::Vec3(0.0f),
                                                     camLocalPosVel, kMenuGlideSmoothTime, dt);
    SetCameraLocalRotUnscaledSmooth(kMenuTurnSmoothTime);
    if (time.timeSinceLevelLoad <= kMenuSwayDelay) return;
    // Since sin * cos is half the sine of the doubled angle, w swings twice for each swing of s
    // and the anchor draws a figure of eight: about 1.3 units to each side in x and 1.8 * 0.845 =
    // 1.52 in z. At phase 0 both are zero, so the sway begins without a jump.
    const float s = 1.3f * std::sin(cameraAnimSpeed);
    const float w = 1.69f * std::sin(cameraAnimSpeed) * std::cos(cameraAnimSpeed);
    // The offsets are added to the saved pose, not to the current one, so the anchor never drifts
    // away.
    camParentObjMainMenuTransform->SetPosition(CAM_MENU_PARENT_DEFAULT_POS + engine::Vec3{s, 0.0f, 1.8f * w});
    camParentObjMainMenuTransform->SetEulerAngles(CAM_MENU_PARENT_DEFAULT_ROT + engine::Vec3{s, w, w});
    cameraAnimSpeed += kMenuSwaySpeed * time.deltaTime;
}

void MainScript::SetCameraLocalRotUnscaledSmooth(float t) {
    camObjTrans->SetLocalEulerAngles(engine::FollowShortWay(
        camObjTrans->localEulerAngles(), engine::Vec3(0.0f), camLocalRotVel, t, RealDelta()));
}

// CameraButtonPress decides and this method applies the answer. It compares against the present
// parent, so it has to be asked before the switch.
void MainScript::OnClickCameraBtn() {
    const CameraButtonResult result =
        CameraButtonPress(camObjTrans->parent() == camParentObjAITransform, cameraMode, IsAIPlaying(),
                          camShouldGoToAiCamOnAiTurn);
    cameraMode = result.cameraMode;
    camShouldGoToAiCamOnAiTurn = result.showAiView;
    CameraSwitchMode(result.switchTo);
    // The player's chosen view is remembered, not the one switched to, so the computer's view
    // never becomes the view to return to.
    cameraPrevMode = cameraMode;
}

void MainScript::BlendToMatrix(const engine::Mat4& target, float duration) {
    // The running blend is stopped first, as two routines would write the projection in turn. The
    // new one starts from whatever matrix the camera holds now, so a switch in mid-blend continues
    // smoothly.
    if (mtrC) engine::StopRoutine(mtrC);
    mtrC = engine::StartRoutine(this, LerpMatrixFromTo(camObjCam->projectionMatrix(), target, duration));
}

// The matrices are taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine MainScript::LerpMatrixFromTo(engine::Mat4 from, engine::Mat4 to, float duration) {
    float progress = 0.0f;
    while (progress < duration) {
        // The customisation view blends behind its panel even while the game stands paused.
        if (!bGamePaused || curScreen == Parda::Customize) {
            progress += RealDelta();
            camObjCam->SetProjectionMatrix(MatrixLerp(from, to, progress / duration));
        }
        // The wait stands outside the pause test: a paused blend keeps yielding each frame and
        // resumes where it stopped.
        co_await engine::NextFrame();
    }
    // This sets the exact target free of rounding, and also covers a duration of zero, where the
    // loop is skipped and nothing is divided.
    camObjCam->SetProjectionMatrix(to);
}

void MainScript::BlurGameView(bool val) {
    if (blurRoutine) engine::StopRoutine(blurRoutine);
    blurRoutine = engine::StartRoutine(this, CamBlurInOut(val));
}

engine::Routine MainScript::CamBlurInOut(bool val) {
    // The settings are read before anything resets them, so that a blur-out fades from what is on
    // screen, even from a blur-in cut short.
    const BlurSettings from{camBlurComp->downsample, camBlurComp->blurSize, camBlurComp->iterations};
    if (val) {
        camBlurComp->SetEnabled(true);
        camBlurComp->downsample = 0;
        camBlurComp->blurSize = 0.0f;
        camBlurComp->iterations = 1;
    }
    float elapsed = 0.0f;
    while (elapsed < kBlurRoutineSeconds) {
        elapsed += RealDelta();
        // The fraction reaches 1 after 0.2 seconds, and the rest of the second just writes the end
        // values again.
        const float b = std::clamp(elapsed / kBlurSeconds, 0.0f, 1.0f);
        const BlurSettings now = val ? BlurInAt(b) : BlurOutAt(from, b);
        camBlurComp->downsample = now.downsample;
        camBlurComp->blurSize = now.blurSize;
        camBlurComp->iterations = now.iterations;
        co_await engine::NextFrame();
    }
    // The effect goes off only when the routine runs to its end. A blur-in begun meanwhile stops
    // this routine, so the late switch-off cannot hit it.
    if (!val) camBlurComp->SetEnabled(false);
}

}  // namespace game
