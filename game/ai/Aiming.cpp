// The computer's aim and stroke: the pot lined up step by step until the object ball's line meets
// the pocket, the direct hit, the one-cushion search, and the cue drawn back and pushed through.
// Every test reads a cast made for the yaw just set, never a prediction left from an earlier frame.
#include <utility>
#include <vector>

#include "engine/math/Angles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Engine.h"
#include "game/control/AimRules.h"
#include "game/core/MainScript.h"
#include "game/physics/ColliderTags.h"

namespace game {
namespace {

constexpr float kFirstStepSeconds = 0.1f;
constexpr float kStepSeconds = 0.01f;
constexpr float kStrokeDelaySeconds = 1.1f;
constexpr float kCastReach = 100.0f;
// A direct hit is played this many degrees off the ball's centre, to one side by lot.
constexpr float kDirectHitOffset = 0.3f;
// The break-off looks for a line onto a red in steps this fine.
constexpr float kBreakOffSearchStep = 0.05f;
// A pocket this close along the cue ball's path after contact takes it in-off.
constexpr float kInOffReach = 9.0f;
constexpr float kDrawBackStep = 0.03f;
constexpr float kPushThroughStep = -0.065f;
// Closer than this the object ball lies on the pocket's aim point: no line to pot along.
constexpr float kOnAimPoint = 1e-3f;

// The cushion's nose is slanted: its normal tilts, but a ball comes off it along the cloth.
engine::Vec3 OnTheCloth(const engine::Vec3& normal) {
    return glm::normalize(engine::Vec3{normal.x, 0.0f, normal.z});
}

engine::Vec3 Mirrored(const engine::Vec3& aim, const engine::Vec3& normal) {
    return glm::normalize(aim - 2.0f * glm::dot(aim, normal) * normal);
}

}  // namespace

void MainScript::AISetYaw(float yaw) {
    cueRotValueX = yaw;
    // The normal view follows the computer's aim as it does a player's.
    inputToRotTarget.x = inputToRotValue.x = yaw;
    cueParentObjTransform->SetEulerAngles({0.0f, yaw, 0.0f});
}

void MainScript::AIShoot(int targetHole) {
    const engine::Vec3 cue = currentCueBallTrans->position();
    const engine::Vec3 ball = AIBallPosition(aiBallNum);
    const engine::Vec3 toHole = holesTriggerPos.at(static_cast<std::size_t>(targetHole)) - ball;
    aiDoingPerfectShotInHard = false;
    if (glm::length(toHole) < kOnAimPoint) return AIJustHitTargetBall(0.0f);
    float yaw = YawTowards(cue, ball);
    if (AILevel() == AI_DIFFICULTY::HARD) {
        if (AimsExactly(AI_DIFFICULTY::HARD, aiBallsPottedInThisTurn)) {
            yaw = YawTowards(cue, PerfectContactPoint(ball, toHole));
            aiDoingPerfectShotInHard = true;
        } else {
            aisaAngleCheckForShot = AISA_MAX_ANGLE_CHECK;
        }
    }
    AISetYaw(yaw);
    aisaTargetToHoleDir = toHole;
    aisaTargetHole = targetHole;
    aiTurningSpeed = AimingStep(glm::distance(cue, ball));
    aisaHoleIsOnLeft = TurnsYawUp(cue, ball, toHole);
    aiAimingSteps = 0;
    engine::CancelInvoke(this, &MainScript::AISetAngle);
    engine::InvokeRepeating(this, &MainScript::AISetAngle, kFirstStepSeconds, kStepSeconds);
}

void MainScript::AISetAngle() {
    if (!AIOwnsTable()) return AICancelVisit();
    if (!aiDoingPerfectShotInHard) {
        // A pot that cannot be lined up within its turn is played as a direct hit.
        if (++aiAimingSteps > AimingStepLimit(aiTurningSpeed)) return AIJustHitTargetBall(0.0f);
        AISetYaw(cueRotValueX + (aisaHoleIsOnLeft ? aiTurningSpeed : -aiTurningSpeed));
    }
    const engine::Vec3 cue = currentCueBallTrans->position();
    const engine::Vec3 aim = YawDirection(cueRotValueX);
    const auto hit = engine::SphereCast(cue, S_CAST_RADIUS_BIG, aim, kCastReach, ballsLayerMask);
    if (!hit || !AIBallIsOn(*hit->collider)) return AIJustHitTargetBall(0.0f);
    if (!aiDoingPerfectShotInHard &&
        !OnThePocketLine(-hit->normal, aisaTargetToHoleDir, aisaAngleCheckForShot))
        return;
    const engine::Vec3 ring = hit->point + S_CAST_RADIUS_BIG * hit->normal;
    if (LooksPastContact(AILevel())) {
        const engine::Vec3 objectBall = hit->point - S_CAST_RADIUS_BIG * hit->normal;
        const engine::Vec3 after = CueBallLineDirection(aim, hit->normal, cue, objectBall);
        const auto pocket = engine::Raycast(ring, after, kCastReach, tableSideLayerMask);
        if (pocket && pocket->collider->CompareTag(tags::kPocketWall) && pocket->distance < kInOffReach)
            return AIJustHitTargetBall(0.0f);
    }
    engine::CancelInvoke(this, &MainScript::AISetAngle);
    const engine::Vec3 ball = AIBallPosition(aiBallNum);
    const engine::Vec3 hole = holesTriggerPos.at(static_cast<std::size_t>(aisaTargetHole));
    aiHitForce =
        PotPower(engine::AngleBetween(aim, hit->normal), glm::distance(cue, ball), glm::distance(ball, hole));
    AICueAnimStart();
}

void MainScript::AIJustHitTargetBall(float f) {
    engine::CancelInvoke(this, &MainScript::AISetAngle);
    engine::CancelInvoke(this, &MainScript::AIReboundTurningInvoke);
    const engine::Vec3 cue = currentCueBallTrans->position();
    const engine::Vec3 ball = AIBallPosition(aiBallNum);
    const float side = engine::Rng().Range(0, 2) == 0 ? kDirectHitOffset : -kDirectHitOffset;
    AISetYaw(strikeCount == 0 ? AIBreakOffYaw(cue, side) : YawTowards(cue, ball) + side);
    float beyond = 1.0f;
    if (LooksPastContact(AILevel())) {
        const auto cushion =
            engine::Raycast(ball, YawDirection(cueRotValueX), kCastReach, tableSideLayerMask);
        if (cushion) beyond = cushion->distance;
    }
    aiHitForce = f != 0.0f ? f : DirectHitPower(beyond, glm::distance(cue, ball));
    AICueAnimStart();
}

float MainScript::AIBreakOffYaw(const engine::Vec3& cue, float side) const {
    std::vector<engine::Vec3> reds;
    for (int i = 0; i < snookerRedCountVal; ++i) {
        if (balls.at(static_cast<std::size_t>(i)).gObj->activeSelf()) reds.push_back(AIBallPosition(i));
    }
    // Red 14's place in the triangle, where a red stands only in a full rack.
    const engine::Vec3 rackPoint = AIBallPosition(aiBallNum);
    for (const engine::Vec3& red : BreakOffTargets(rackPoint, std::move(reds))) {
        const float centre = YawTowards(cue, red) + side;
        for (float yaw : YawsOutward(centre, BallHalfWidth(glm::distance(cue, red)), kBreakOffSearchStep)) {
            const auto hit =
                engine::SphereCast(cue, S_CAST_RADIUS_BIG, YawDirection(yaw), kCastReach, ballsLayerMask);
            if (hit && AIBallIsOn(*hit->collider)) return yaw;
        }
    }
    return YawTowards(cue, rackPoint) + side;
}

void MainScript::AIReboundShot() {
    const auto onTable = [this](int i) { return balls.at(static_cast<std::size_t>(i)).gObj->activeSelf(); };
    const auto firstOnTable = [&](int first, int last) {
        for (int i = first; i < last; ++i) {
            if (onTable(i)) return i;
        }
        return aiBallNum;
    };
    if (snookerTargetBall == kAnyColourOn) aiBallNum = firstOnTable(RosterIndexOfColour(2), kAiBallCount);
    if (snookerTargetBall == kRedOn) aiBallNum = firstOnTable(0, snookerRedCountVal);
    AISetYaw(YawTowards(currentCueBallTrans->position(), AIBallPosition(aiBallNum)));
    aiReboundTurningStartCueX = cueRotValueX;
    aiReboundTargetFound = false;
    aiReboundSteps = 0;
    engine::CancelInvoke(this, &MainScript::AIReboundTurningInvoke);
    engine::InvokeRepeating(this, &MainScript::AIReboundTurningInvoke, kFirstStepSeconds, kStepSeconds);
}

void MainScript::AIReboundTurningInvoke() {
    if (!AIOwnsTable()) return AICancelVisit();
    // Counted in steps, so that a yaw read back wrapped cannot stretch the circle.
    if (++aiReboundSteps > CushionSearchSteps()) return AIJustHitTargetBall(0.0f);
    AISetYaw(cueRotValueX + kCushionSearchStep);
    const engine::Vec3 cue = currentCueBallTrans->position();
    const engine::Vec3 aim = YawDirection(cueRotValueX);
    const auto first = engine::SphereCast(cue, S_CAST_RADIUS_BIG, aim, kCastReach, ballLineLayerMask);
    if (!first || !first->collider->CompareTag(tags::kCushion)) return;
    const engine::Vec3 normal = OnTheCloth(first->normal);
    const engine::Vec3 ring = first->point + S_CAST_RADIUS_BIG * first->normal;
    const auto ball =
        engine::SphereCast(ring, S_CAST_RADIUS_BIG, Mirrored(aim, normal), kCastReach, ballsLayerMask);
    if (!ball || !AIBallIsOn(*ball->collider)) return;
    aiReboundTargetFound = true;
    engine::CancelInvoke(this, &MainScript::AIReboundTurningInvoke);
    aiHitForce = CushionShotPower(glm::distance(cue, ring), glm::distance(ring, ball->point));
    AICueAnimStart();
}

void MainScript::AICueAnimStart() {
    ToggleSelectedCue(true);
    aiCueAnimValue = kDrawBackStep;
    engine::CancelInvoke(this, &MainScript::AIAnimateCue);
    engine::InvokeRepeating(this, &MainScript::AIAnimateCue, kStrokeDelaySeconds, kStepSeconds);
}

void MainScript::AIAnimateCue() {
    if (!AIOwnsTable()) return AICancelVisit();
    cueDistance += aiCueAnimValue;
    if (cueDistance > 1.0f) aiCueAnimValue = kPushThroughStep;
    if (cueDistance > 0.0f) return;
    engine::CancelInvoke(this, &MainScript::AIAnimateCue);
    cueDistance = 0.0f;
    HitTheBall(StrokePower(aiHitForce));
}

}  // namespace game
