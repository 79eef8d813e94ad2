/*
 * Holds the geometry and strength rules behind the computer's shots, without keeping state between
 * calls. BestPocketPerBall rates the reachable balls, asking the caller's PathClear about
 * obstacles, and ChooseBestBall picks a pot from that table. Other functions turn the pick into
 * yaws, turning steps and a stroke force. Potting angles are measured at the object ball, so 180
 * is dead straight, larger is easier and 0 stands for no pot.
 */
#include "game/ai/ShotGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "game/ai/AiState.h"

namespace game {
namespace {

// Closer than this, two points are one: no direction between them.
constexpr float kSamePoint = 1e-4f;
// A cut of this much or less is not played for its clear pocket: the straightest pocket is taken.
constexpr float kClearPotAngle = 100.0f;
constexpr float kNearBall = 4.0f;
constexpr float kNearBallStep = 0.2f;
constexpr float kFarBallStep = 0.04f;
// A pot is turned through at most this many degrees before it is given up.
constexpr float kMaxAimingTurn = 90.0f;
constexpr float kMinStrokePower = 0.2f;
constexpr float kMaxStrokePower = 0.7f;

// Length along the cloth, with height left out.
float Flat(const engine::Vec3& v) { return std::hypot(v.x, v.z); }

}  // namespace

// A cue ball at z 0, a ball at z 10 and a pocket at z 20 give 180; a pocket square to that line
// gives 90. Coinciding points give 0, which later reads as no pot.
float PottingAngle(const engine::Vec3& cue, const engine::Vec3& ball, const engine::Vec3& pocket) {
    const engine::Vec3 toCue = cue - ball;
    const engine::Vec3 toPocket = pocket - ball;
    if (glm::length(toCue) < kSamePoint || glm::length(toPocket) < kSamePoint) return 0.0f;
    return engine::AngleBetween(toCue, toPocket);
}

PocketAngles PottingAngles(const engine::Vec3& cue, const engine::Vec3& ball, const PocketPoints& pockets) {
    PocketAngles angles{};
    for (std::size_t k = 0; k < kPocketCount; ++k) angles[k] = PottingAngle(cue, ball, pockets[k]);
    return angles;
}

PocketAngles ClearPottingAngles(const engine::Vec3& cue, const engine::Vec3& ball,
                                const PocketPoints& pockets, const PathClear& clear) {
    PocketAngles angles = PottingAngles(cue, ball, pockets);
    for (std::size_t k = 0; k < kPocketCount; ++k) {
        const engine::Vec3 toPocket = pockets[k] - ball;
        const float distance = glm::length(toPocket);
        // The angle is already 0 here, and going on would divide by zero.
        if (distance < kSamePoint) continue;
        const engine::Vec3 direction = toPocket / distance;
        // The path starts one unit out from the ball's centre, and only balls can block it. A
        // blocked pocket keeps its slot with angle 0, because the slot index is the pocket number.
        if (!clear(ball + direction, direction, distance, PathLayers::Balls)) angles[k] = 0.0f;
    }
    return angles;
}

PocketChoice StraightestPocket(const PocketAngles& angles) {
    PocketChoice best{0, angles[0]};
    for (std::size_t k = 1; k < kPocketCount; ++k) {
        // Equal angles go to the later pocket, so all zeros name the last one; callers must look
        // at the angle before trusting the hole.
        if (angles[k] >= best.angle) best = {static_cast<int>(k), angles[k]};
    }
    return best;
}

bool BallReachable(const engine::Vec3& cue, const engine::Vec3& ball, const PathClear& clear) {
    const engine::Vec3 toBall = ball - cue;
    const float distance = glm::length(toBall);
    if (distance < kSamePoint) return false;
    // The path ends one unit short of the target's centre, and cushions block it as well as balls.
    return clear(cue, toBall / distance, distance - 1.0f, PathLayers::BallsAndCushions);
}

BestPocketTable BestPocketPerBall(const engine::Vec3& cue, RosterPositions balls, int first, int last,
                                  const PocketPoints& pockets, const PathClear& clear) {
    BestPocketTable table;
    for (int b = first; b < last; ++b) {
        const auto& ball = balls[static_cast<std::size_t>(b)];
        // Absent or unreachable balls keep the table's initial values.
        if (!ball || !BallReachable(cue, *ball, clear)) continue;
        const PocketAngles angles = ClearPottingAngles(cue, *ball, pockets, clear);
        const PocketChoice best = StraightestPocket(angles);
        table.pocketAngles[static_cast<std::size_t>(b)] = angles;
        table.holeNum[static_cast<std::size_t>(b)] = best.hole;
        table.angle[static_cast<std::size_t>(b)] = best.angle;
    }
    return table;
}

std::optional<PotChoice> ChooseBestBall(const BestPocketTable& table, const engine::Vec3& cue,
                                        RosterPositions balls, const PocketPoints& pockets,
                                        AI_DIFFICULTY level, int pottedThisVisit) {
    // Among equal angles the lowest roster index wins.
    const auto best = std::max_element(table.angle.begin(), table.angle.end());
    if (*best <= 0.0f) return std::nullopt;
    const auto ball = static_cast<std::size_t>(best - table.angle.begin());
    if (*best > kClearPotAngle) {
        return PotChoice{static_cast<int>(ball), table.holeNum[ball],
                         PotLimitReached(level, pottedThisVisit, false), table.pocketAngles[ball]};
    }
    // A thin cut is better played into the pocket it is straightest for, blocked or not.
    const PocketAngles angles = PottingAngles(cue, *balls[ball], pockets);
    // The position must be present: a positive angle was only written for a ball that had one, so
    // `balls` has to be the list the table was made from. If the best clear angle is 95 and a
    // blocked pocket offers 170, the blocked one is chosen. The pot limit is not consulted here.
    return PotChoice{static_cast<int>(ball), StraightestPocket(angles).hole, false, angles};
}

// With limits of 1 and 3, easy reaches its limit at 2 pots and medium at 4, or at 3 in the final
// sequence.
bool PotLimitReached(AI_DIFFICULTY level, int pottedThisVisit, bool finalSequence) {
    switch (level) {
        case AI_DIFFICULTY::EASY:
            return pottedThisVisit > AiState::AI_MAX_POT_LIMIT_EASY;
        case AI_DIFFICULTY::MEDIUM:
            return finalSequence ? pottedThisVisit >= AiState::AI_MAX_POT_LIMIT_MEDIUM
                                 : pottedThisVisit > AiState::AI_MAX_POT_LIMIT_MEDIUM;
        case AI_DIFFICULTY::HARD:
            return false;
    }
    return false;
}

bool AimsExactly(AI_DIFFICULTY level, int pottedThisVisit) {
    // The limit is inclusive: with 0 to 5 balls potted the aim is exact, and from 6 on AIShoot
    // turns step by step with the wide tolerance.
    return level == AI_DIFFICULTY::HARD && pottedThisVisit <= AiState::AI_MAX_POT_LIMIT_HARD;
}

bool LooksPastContact(AI_DIFFICULTY level) { return level != AI_DIFFICULTY::EASY; }

engine::Vec3 PerfectContactPoint(const engine::Vec3& ball, const engine::Vec3& toPocket) {
    // One unit behind the ball, on the side away from the pocket: a ball at z 5 with its pocket
    // toward +z gives z 4. A zero toPocket would divide by zero, so AIShoot turns that case away
    // first.
    return ball - toPocket / glm::length(toPocket);
}

// A near ball spans a wider angle, so a coarser step still samples its face finely.
float AimingStep(float cueToBall) { return cueToBall <= kNearBall ? kNearBallStep : kFarBallStep; }

// Steps of 0.2 allow 450 turns and steps of 0.04 allow 2250.
int AimingStepLimit(float step) { return static_cast<int>(std::ceil(kMaxAimingTurn / step)); }

bool TurnsYawUp(const engine::Vec3& cue, const engine::Vec3& ball, const engine::Vec3& toPocket) {
    // The sign of a cross product on the cloth. With the cue ball at the origin, the ball at z 10
    // and toPocket (5, 0, 5), it is -10 * 5 = -50, so yaw goes down: the cue ball meets the ball's
    // left side and sends it right.
    const float side = (cue.z - ball.z) * toPocket.x - (cue.x - ball.x) * toPocket.z;
    return side >= 0.0f;
}

bool OnThePocketLine(const engine::Vec3& objectBallLine, const engine::Vec3& toPocket, float tolerance) {
    return engine::AngleBetween(objectBallLine, toPocket) < tolerance;
}

float YawTowards(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 d = to - from;
    if (Flat(d) < kSamePoint) return 0.0f;
    // Yaw 0 points along +z and 90 along +x, matching YawDirection. A direction of -x comes out as
    // -90 and is returned as 270.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

engine::Vec3 YawDirection(float yaw) {
    const float r = glm::radians(yaw);
    return {std::sin(r), 0.0f, std::cos(r)};
}

float PotPower(float contactDegrees, float cueToBall, float ballToPocket) {
    // A full contact is 180 and adds nothing; thinner ones pass on less speed and need more force.
    // At 150 degrees with distances 10 and 14 the force is 30 / 360 + 24 / 120, about 0.28.
    return (180.0f - contactDegrees) / 360.0f + (cueToBall + ballToPocket) / AiState::AIFD;
}

float DirectHitPower(float beyondBall, float cueToBall) { return (beyondBall + cueToBall) / AiState::AIFD; }

float CushionShotPower(float cueToCushion, float cushionToBall) {
    // The smaller divisor makes up for the cushion: 24 units give 0.32, against 0.2 for a direct
    // hit.
    return (cueToCushion + cushionToBall) / AiState::AIFRD;
}

float StrokePower(float force) { return std::clamp(force, kMinStrokePower, kMaxStrokePower); }

// Rounded up so that a step that does not divide 360 still completes the circle.
int CushionSearchSteps() { return static_cast<int>(std::ceil(360.0f / kCushionSearchStep)); }

std::vector<engine::Vec3> BreakOffTargets(const engine::Vec3& rackPoint, std::vector<engine::Vec3> reds) {
    // Stable, so equally distant reds keep the order they came in.
    std::stable_sort(reds.begin(), reds.end(), [&](const engine::Vec3& a, const engine::Vec3& b) {
        return glm::distance(a, rackPoint) < glm::distance(b, rackPoint);
    });
    return reds;
}

// Centre 10, half width 2 and step 1 give 10, 11, 9, 12, 8, so the first yaw that works is the
// closest to the centre. The step must be above zero or the loop would not end.
std::vector<float> YawsOutward(float centre, float halfWidth, float step) {
    std::vector<float> yaws{centre};
    for (float off = step; off <= halfWidth; off += step) {
        yaws.push_back(centre + off);
        yaws.push_back(centre - off);
    }
    return yaws;
}

float BallHalfWidth(float distance) {
    constexpr float kReach = SharedConstants::S_CAST_RADIUS_BIG + SharedConstants::S_CAST_RADIUS_FULL;
    // Half the angle within which a swept ball still touches one at this distance: 30 degrees at
    // twice kReach. Nearer than kReach the ratio would exceed 1, where asin has no value.
    return distance <= kReach ? 90.0f : glm::degrees(std::asin(kReach / distance));
}

}  // namespace game
