// The aiming guide: its prediction of the first contact for the current aim, recomputed in every
// frame while the balls stand, and how much of it shows and in which colour.
#include "engine/math/Angles.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/control/AimRules.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/physics/ColliderTags.h"

namespace game {
namespace {

namespace paths = control_paths;

// The aim line stops this short of the cast's distance, at the ring's edge.
constexpr float kMainLineShort = 0.45f;
// Side spin throws the object ball by up to this many degrees.
constexpr float kSpinThrowDegrees = 6.0f;
constexpr float kRingScale = 1.5f;
// The cue ball's line starts at the ring's edge.
constexpr float kCueBallLineStart = 0.45f;

void SetLength(engine::Transform& scaler, float length) { scaler.localScale.z = length; }

// The balls move in the cloth's plane only, so a contact is judged there: a cushion's sloping nose
// must not tip the rebound, nor lift the point where the cue ball is put at the cushion, out of it.
engine::Vec3 InTablePlane(engine::Vec3 normal) {
    normal.y = 0.0f;
    const float length = glm::length(normal);
    return length > 1e-6f ? normal / length : engine::Vec3{0.0f, 0.0f, -1.0f};
}

}  // namespace

void MainScript::GuideInit() {
    guideMainLineTransform = &engine::Find(paths::kGuideMainLine).transform();
    guideMainLineRenderer = &ComponentAt<engine::MeshRenderer>(paths::kGuideMainLineMesh, "mesh renderer");
    guideColRingTransform = &engine::Find(paths::kGuideColRing).transform();
    guideColRingMeshTrans = &engine::Find(paths::kGuideColRingMesh).transform();
    guideColRingRenderer = &ComponentAt<engine::MeshRenderer>(paths::kGuideColRingMesh, "mesh renderer");
    guideDirCueBallTrans = &engine::Find(paths::kGuideDirCueBall).transform();
    guideDirCueBallScalerTrans = &engine::Find(paths::kGuideDirCueBallScaler).transform();
    guideDirCueBallRenderer =
        &ComponentAt<engine::MeshRenderer>(paths::kGuideDirCueBallMesh, "mesh renderer");
    guideDirTargetTrans = &engine::Find(paths::kGuideDirTarget).transform();
    guideDirTargetScalerTrans = &engine::Find(paths::kGuideDirTargetScaler).transform();
    guideDirTargetMesh = &engine::Find(paths::kGuideDirTargetMesh);
    guideDirTargetRenderer = &ComponentAt<engine::MeshRenderer>(paths::kGuideDirTargetMesh, "mesh renderer");
    ShowGuideWithType(GUIDE_TYPE::NO);
}

void MainScript::UpdateGuide() {
    const engine::Vec3 cueBall = currentCueBallTrans->position();
    const engine::Vec3 aim = cueParentObjTransform->forward();
    engine::Vec3 linePosition = guideMainLineTransform->position();
    linePosition.x = cueBall.x;
    linePosition.z = cueBall.z;
    guideMainLineTransform->SetPosition(linePosition);
    guideMainLineTransform->SetEulerAngles({0.0f, cueParentObjTransform->eulerAngles().y, 0.0f});

    // Started a hair behind the centre, so a ball already touching the cue ball is still met.
    const auto hit =
        engine::SphereCast(cueBall - 0.005f * aim, S_CAST_RADIUS_BIG, aim, 100.0f, ballLineLayerMask);
    if (!hit) {
        guideFirstHitObj = nullptr;
        return;
    }
    const engine::Vec3 normal = InTablePlane(hit->normal);
    guideFirstHitObj = &hit->collider->gameObject();
    const bool hitBall = guideFirstHitObj->CompareTag(tags::kBall);
    guideReflectDirVec = glm::normalize(aim - 2.0f * glm::dot(aim, normal) * normal);
    guideColRingPosVec = hit->point + S_CAST_RADIUS_BIG * normal;
    guideColRingPosVec.y = cueBall.y;
    guideColRingTransform->SetPosition(guideColRingPosVec);
    guideDirCueBallTrans->SetPosition(guideColRingPosVec);

    const engine::Vec3 objectBall = hit->point - S_CAST_RADIUS_BIG * normal;
    engine::Vec3 cueBallLine = guideReflectDirVec;
    if (hitBall) {
        guideTempAngle = engine::AngleBetween(aim, -normal);
        cueBallLine = CueBallLineDirection(aim, normal, cueBall, objectBall);
    }
    guideDirCueBallTrans->SetRotation(engine::LookRotation(cueBallLine));
    guideDirTargetTrans->SetPosition(objectBall);
    guideDirTargetTrans->SetRotation(
        engine::LookRotation(TurnAboutVertical(-normal, spinValues.x * kSpinThrowDegrees)));
    lastTargetVector = guideDirTargetTrans->forward();
    SetLength(*guideMainLineTransform, hit->distance - kMainLineShort);

    const GUIDE_TYPE type = SaveSystem::saveData.guideType;
    if (type == GUIDE_TYPE::NO) return;
    if (hitBall) {
        ShowGuideOnBall(type, BallNumberOf(*guideFirstHitObj));
    } else {
        ShowGuideOnCushion(type, guideFirstHitObj->CompareTag(tags::kCushion));
    }
}

void MainScript::ShowGuideOnBall(GUIDE_TYPE type, int ballNumber) {
    if (GuideLookFor(type).directionLines && (IsHumanPlayer() || showGuideForAI) && bTossDone &&
        !bBallInHand) {
        guideDirTargetTrans->gameObject().SetActive(true);
        guideDirCueBallTrans->gameObject().SetActive(true);
    }
    if (modeType == MODE_TYPE::PRACTICE) return;
    const bool legal = IsBallOn(ballNumber, snookerTargetBall, RedsLeft(*this));
    if (legal && bGuideLineIsRed) SetGuideColorWhite();
    if (!legal && !bGuideLineIsRed) SetGuideColorRed();
}

void MainScript::ShowGuideOnCushion(GUIDE_TYPE type, bool sideCushion) {
    guideDirTargetTrans->gameObject().SetActive(false);
    if (GuideLookFor(type).directionLines && !dmgKhelatHai && bTossDone && !bGameComplete && !bBallInHand) {
        // Off a cushion's end piece no rebound line is drawn: the pocket's jaws decide the rebound.
        guideDirCueBallTrans->gameObject().SetActive(sideCushion);
    }
    if (bGuideLineIsRed) SetGuideColorWhite();
}

void MainScript::ShowGuideWithType(GUIDE_TYPE type) {
    const GuideLook look = GuideLookFor(type);
    guideMainLineTransform->gameObject().SetActive(look.mainLine);
    guideColRingTransform->gameObject().SetActive(look.ring);
    guideDirCueBallTrans->gameObject().SetActive(look.directionLines);
    guideDirTargetTrans->gameObject().SetActive(look.directionLines);
    if (look.directionLines) {
        SetLength(*guideDirCueBallScalerTrans, look.cueBallLineLength);
        SetLength(*guideDirTargetScalerTrans, look.targetLineLength);
    }
    guideColRingMeshTrans->localScale = {kRingScale, kRingScale, 1.0f};
    guideDirCueBallScalerTrans->localPosition.z = kCueBallLineStart;
}

void MainScript::SetGuideColor(const engine::Vec4& colour, bool red) {
    for (engine::MeshRenderer* renderer :
         {guideMainLineRenderer, guideDirTargetRenderer, guideColRingRenderer})
        renderer->sharedMaterial->SetColor(colour);
    bGuideLineIsRed = red;
}

void MainScript::SetGuideColorWhite() { SetGuideColor(guideWhiteColor, false); }

void MainScript::SetGuideColorRed() { SetGuideColor(guideRedColor, true); }

}  // namespace game
