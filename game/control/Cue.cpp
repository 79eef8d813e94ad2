// The cue: brought to the cue ball and put away, gliding in from and out to the table's edge and
// fading once it rests there; its shadow on the cloth; and pointing it, with the camera, at a ball.
#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Damp.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/control/AimRules.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"

namespace game {
namespace {

namespace paths = control_paths;

// The put-away cue rests this far to the side of where the aim leaves the table, and glides in
// from a little to that side; without the table in the way it waits no farther than this from the
// centre.
constexpr float kRestSideIn = 1.0f;
constexpr float kRestSideOut = 4.0f;
constexpr float kRestMaxFromCentre = 32.0f;
// Taken at the cue ball's starting height, so the distance from a resting place to the centre is
// measured almost level rather than down to the floor.
constexpr engine::Vec3 kTableCentre{0.0f, SharedConstants::CUEBALL_START_POS.y, 0.0f};
// Where the put-away holder comes to rest under the resting place, and how near it must get for
// the cue to turn and then fade.
constexpr engine::Vec3 kRestHolderPosition{0.0f, 0.0f, 6.0f};
constexpr float kRestTurnWithin = 10.0f;
constexpr float kRestFadeWithin = 3.0f;
// Both the alpha lost per step and the interval between steps: 1 / 0.05 gives about 20 steps over
// about one second. Changing it makes the fade finer or coarser but leaves its length the same.
constexpr float kFadeStep = 0.05f;
// The points are spaced at i / 12 of the length, so the last one, i = 11, lies a twelfth short of
// the full length.
constexpr int kShadowPoints = 12;

// Hands out the renderer's own material, not a copy, so whatever a fade writes to it stays until
// CueSetOpaque writes it back.
engine::Material& MaterialOf(engine::GameObject& model) {
    return *ComponentAt<engine::MeshRenderer>(model.Path(), "mesh renderer").sharedMaterial;
}

void SetInnerAlpha(engine::Material& material, float alpha) {
    engine::Vec4 inner = material.GetColor("_InnerColor");
    inner.a = alpha;
    material.SetColor("_InnerColor", inner);
}

}  // namespace

// Fills the raw pointers the other cue methods dereference without a check, so it has to run
// before them. It also has to run while the stick holder still hangs under the cue group: the
// stick paths lead through that parent, and ToggleSelectedCue moves the holder elsewhere.
void MainScript::FindCueObjects() {
    cueParentObjTransform = &engine::Find(paths::kCueParent).transform();
    cueObjectTransform = &engine::Find(paths::kCueObj).transform();
    cueGroupTransform = &engine::Find(paths::kCueGroup).transform();
    cueSetPosTransform = &engine::Find(paths::kCueSetPos).transform();
    for (std::size_t i = 0; i < cuesObjArray.size(); ++i)
        cuesObjArray[i] = &engine::Find(paths::kCueSticks[i]);
    cueSetPosHoldingParentTrans = &engine::Find(paths::kCueSetPosHoldingParent).transform();
    cueSetPosHoldingRotatorTrans = &engine::Find(paths::kCueSetPosHoldingRotator).transform();
    cueShadowTransform = &engine::Find(paths::kCueShadow).transform();
    cueShadowMesh = &engine::Find(paths::kCueShadowMesh);
    cueShadowLineRend = &ComponentAt<engine::LineRenderer>(paths::kCueShadowMesh, "line renderer");
}

// The choice is stored per turn, so the answer changes as soon as currentTurn does.
int MainScript::SelectedCueIndex() const {
    return SaveSystem::saveData.selectedCue[static_cast<std::size_t>(currentTurn)];
}

engine::GameObject& MainScript::SelectedCue() const {
    return *cuesObjArray.at(static_cast<std::size_t>(SelectedCueIndex()));
}

// Brings the cue in (true) or puts it away (false) by moving the holding parent and then changing
// the stick holder's parent. Nothing glides here: the holder keeps its world pose across the
// change, and CueUpdate then damps the local offset that is left.
void MainScript::ToggleSelectedCue(bool val) {
    const engine::Vec3 cueBall = currentCueBallTrans->position();
    const engine::Vec3 aim = cueParentObjTransform->forward();
    const engine::Vec3 right = cueParentObjTransform->right();
    const engine::Vec3 behind = cueBall - 100.0f * aim;
    cueSetPosHoldingParentTrans->SetPosition(behind);
    // Cast from 100 units behind the cue ball towards it, so the ray meets the boundary from
    // outside, on the side where the butt of the cue lies.
    const auto edge = engine::Raycast(behind, aim, 100.0f, boundingBoxLayerMask);
    if (val) {
        cueFadeOutStarted = false;
        // A step still pending from an earlier put-away would go on fading the cue, and finally
        // switch off the model shown below.
        engine::CancelInvoke(this, &MainScript::FadeOutCueInvoke);
        engine::GameObject& selected = SelectedCue();
        for (engine::GameObject* model : cuesObjArray) model->SetActive(model == &selected);
        cueShadowTransform->gameObject().SetActive(true);
        CueSetOpaque(SelectedCueIndex());
        // This must come before the holder changes parent: a put-away cue still hangs under this
        // transform and is carried along, which sets where its glide in begins.
        if (edge) cueSetPosHoldingParentTrans->SetPosition(edge->point + right * kRestSideIn);
        cueSetPosHoldingParentTrans->LookAt(cueBall);
        // The cue comes in level. The elevation is cleared while a put-away holder is still
        // outside this transform; done after the change of parent, it would tilt the cue and shift
        // its starting pose.
        engine::Vec3 angles = cueObjectTransform->localEulerAngles();
        angles.x = 0.0f;
        cueObjectTransform->SetLocalEulerAngles(angles);
        cueSetPosTransform->SetParent(cueGroupTransform, true);
        return;
    }
    engine::Vec3 rest = behind;
    if (edge) {
        rest = edge->point + right * kRestSideOut;
    } else if (glm::distance(rest, kTableCentre) > kRestMaxFromCentre) {
        // With the cue ball at the centre, the unobstructed place is 100 units out and is drawn in
        // along the same direction to 32.
        rest = kTableCentre + glm::normalize(rest - kTableCentre) * kRestMaxFromCentre;
    }
    cueSetPosHoldingParentTrans->SetPosition(rest);
    cueSetPosHoldingParentTrans->LookAt(cueBall);
    cueSetPosTransform->SetParent(cueSetPosHoldingRotatorTrans, true);
}

// Undoes both halves of a fade: the overall alpha that the steps lower and the inner colour's
// alpha that StartCueFade clears at once.
void MainScript::CueSetOpaque(int v) {
    engine::Material& material = MaterialOf(*cuesObjArray.at(static_cast<std::size_t>(v)));
    material.SetFloat("_AlphaVal", 1.0f);
    SetInnerAlpha(material, 1.0f);
}

// One step of the fade, repeated until it cancels itself. The value is held at zero before the
// final write, so the material never gets a negative alpha.
void MainScript::FadeOutCueInvoke() {
    cueFadeVal -= kFadeStep;
    if (cueFadeVal <= 0.0f) {
        cueFadeVal = 0.0f;
        SelectedCue().SetActive(false);
        engine::CancelInvoke(this, &MainScript::FadeOutCueInvoke);
    }
    cueToFadeRend->sharedMaterial->SetFloat("_AlphaVal", cueFadeVal);
}

// The holder's current parent is the only record of whether the cue is coming in or going away.
// Both glides share the same velocity fields, and each aims at a fixed local pose under its
// parent.
void MainScript::CueUpdate() {
    const float dt = engine::GetTime().deltaTime;
    engine::Transform& holder = *cueSetPosTransform;
    if (holder.parent() == cueGroupTransform) {
        holder.localPosition =
            engine::DampTowards(holder.localPosition, engine::Vec3(0.0f), cueSetPosAnimVel, 0.3f, dt);
        holder.SetLocalEulerAngles(engine::FollowShortWay(holder.localEulerAngles(), engine::Vec3(0.0f),
                                                          cueSetPosRotAnimVel, 0.15f, dt));
    } else if (holder.parent() == cueSetPosHoldingRotatorTrans) {
        holder.localPosition =
            engine::DampTowards(holder.localPosition, kRestHolderPosition, cueSetPosAnimVel, 0.4f, dt);
        const float away = glm::distance(holder.localPosition, kRestHolderPosition);
        if (away < kRestTurnWithin)
            holder.SetLocalEulerAngles(engine::FollowShortWay(holder.localEulerAngles(), engine::Vec3(0.0f),
                                                              cueSetPosRotAnimVel, 0.3f, dt));
        // The flag lets the fade start once per put-away, though this test runs every frame;
        // bringing the cue in clears it.
        if (away < kRestFadeWithin && SelectedCue().activeSelf() && !cueFadeOutStarted) StartCueFade();
    }
    // Done after the holder has moved, so the shadow is measured from this frame's position.
    if (cueShadowTransform->gameObject().activeSelf()) CueShadowUpdate();
}

void MainScript::StartCueFade() {
    cueFadeOutStarted = true;
    cueToFadeRend = &ComponentAt<engine::MeshRenderer>(SelectedCue().Path(), "mesh renderer");
    SetInnerAlpha(*cueToFadeRend->sharedMaterial, 0.0f);
    // The last fade left this at zero, so it is reset before the steps are scheduled; otherwise
    // the first step would end the fade at once.
    cueFadeVal = 1.0f;
    engine::InvokeRepeating(this, &MainScript::FadeOutCueInvoke, 0.0f, kFadeStep);
    cueShadowTransform->gameObject().SetActive(false);
}

void MainScript::CueShadowUpdate() {
    engine::Vec3 local = cueShadowTransform->localPosition;
    // It follows the draw-back and the glide of the cue above it.
    local.z = -CUE_MAX_DIST * cueDistance -
              glm::distance(cueGroupTransform->position(), cueSetPosTransform->position());
    if (spinSetOn) local.x = spinCuePos.x;
    cueShadowTransform->localPosition = local;
    const auto behind = engine::Raycast(cueShadowTransform->position(), -cueParentObjTransform->forward(),
                                        100.0f, tableSideLayerMask);
    if (behind) {
        // It ends near the cushion behind the cue.
        const float length = std::clamp(behind->distance + 2.0f, 1.0f, 23.0f);
        // With the cushion 10 units behind, the length is 12 and the points lie one unit apart,
        // from 0 to 11. When the ray meets nothing, the points keep their last places.
        for (int i = 0; i < kShadowPoints; ++i)
            cueShadowLineRend->SetPosition(i, {0.0f, static_cast<float>(i) / kShadowPoints * length, 0.0f});
    }
    // The higher the cue is raised, the fainter and wider its shadow.
    const float glide = std::clamp(glm::length(local) - CUE_MAX_DIST, 0.0f, 50.0f) / 50.0f;
    // At 8 degrees of elevation and no glide, the alpha runs from 0.9 to 0.1 and the far end is
    // 3.5 wide. The glide counts only what exceeds a full draw-back, so pulling the cue for a shot
    // does not by itself fade the shadow.
    cueShadowLineRend->startColor = {1.0f, 1.0f, 1.0f, 1.0f - cueRotTargetY / 80.0f - glide};
    cueShadowLineRend->endColor = {1.0f, 1.0f, 1.0f, 0.3f - cueRotTargetY / 40.0f};
    cueShadowLineRend->startWidth = 1.2f;
    cueShadowLineRend->endWidth = cueRotTargetY / 20.0f * 5.0f + 1.5f;
}

// Moves the group rather than the stick holder, so spin and draw-back add to a glide in progress.
// Even with no draw-back the group sits 0.6 behind the pivot.
void MainScript::PlaceCueGroup() {
    cueGroupTransform->localPosition = {spinCuePos.x, spinCuePos.y, -(cueDistance * CUE_MAX_DIST + 0.6f)};
}

// Aims at the ball with index `lt`, or takes the opening aim when it is negative.
void MainScript::ResetCueAndCamDirection(int lt) {
    // Detached first, so that turning the cue and the camera's parent below cannot carry the
    // camera with them.
    camObjTrans->SetParent(nullptr, true);
    inputValues = engine::Vec2(0.0f);
    // The opening aim is at the red on the side of the D the cue ball stands.
    const int target = lt >= 0 ? lt : RosterIndexOf(currentCueBallTrans->position().x > 0.0f ? 14 : 12);
    cueParentObjTransform->LookAt(balls.at(static_cast<std::size_t>(target)).trans->position());
    const float yaw = cueParentObjTransform->eulerAngles().y;
    // Target and current value are set together; if they differed, the smoothing would swing the
    // aim away from the ball again.
    inputToRotTarget.x = inputToRotValue.x = cueRotValueX = yaw;
    // Looking at the ball may also pitch the pivot, so only the yaw is kept; elevation belongs to
    // the cue object below it.
    cueParentObjTransform->SetEulerAngles({0.0f, yaw, 0.0f});
    cueObjectTransform->SetLocalEulerAngles({cueRotValueY, 0.0f, 0.0f});
    PlaceCueGroup();
    camParentRotation = engine::EulerToQuat({camParentRotValueY, yaw, 0.0f});
    camParentObjInGameTransform->SetRotation(camParentRotation);
    cameraMode = cameraPrevMode;
    CameraSwitchMode(cameraPrevMode);
}

void MainScript::DoAutoTarget() {
    if (!SaveSystem::saveData.autoAimEnabled || dmgKhelatHai || bBallInHand || !bTossDone ||
        modeType == MODE_TYPE::PRACTICE)
        return;
    const engine::Vec3 cueBall = currentCueBallTrans->position();
    const auto onTable = [this](int i) { return balls.at(static_cast<std::size_t>(i)).gObj->activeSelf(); };
    const auto clearPath = [&](int i) {
        const engine::Vec3 toBall = balls.at(static_cast<std::size_t>(i)).trans->position() - cueBall;
        const float distance = glm::length(toBall);
        // The sweep ends one unit short of the target's centre, so that the target does not count
        // as blocking its own path: a ball 10 away is checked over 9.
        return !engine::SphereCast(cueBall, S_CAST_RADIUS_BIG, toBall / distance, distance - 1.0f,
                                   ballLineLayerMask);
    };
    // A negative index from the choice falls back to the opening aim.
    ResetCueAndCamDirection(AutoTargetIndex(snookerTargetBall, snookerRedCountVal, onTable, clearPath));
}

}  // namespace game
