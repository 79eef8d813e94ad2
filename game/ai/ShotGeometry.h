#pragma once
// The computer's judgement of a shot, as plain geometry over the ball centres and the pocket aim
// points: potting angles, which pocket and which ball, how hard, and when its aim loosens. The
// scene's sweeps come in through PathClear, so the same choices are tested on bare positions.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"

namespace game {

inline constexpr int kAiBallCount = 21;
inline constexpr std::size_t kPocketCount = SharedConstants::T_HOLES_COUNT;
using PocketPoints = std::array<engine::Vec3, kPocketCount>;
using PocketAngles = std::array<float, kPocketCount>;
// Ball centres by roster index (ball number − 1); unset is off the table.
using RosterPositions = std::span<const std::optional<engine::Vec3>>;

// What a path test sweeps against: the object balls and the cushions, or the object balls only.
enum class PathLayers { BallsAndCushions, Balls };
// True when a sphere swept from `from` along the unit `direction` over `distance` meets nothing.
using PathClear = std::function<bool(const engine::Vec3& from, const engine::Vec3& direction, float distance,
                                     PathLayers layers)>;

// The angle in degrees at `ball` between the cue ball and the pocket point: 180 is a straight pot.
// A ball lying on either point has no angle to pot at: 0.
float PottingAngle(const engine::Vec3& cue, const engine::Vec3& ball, const engine::Vec3& pocket);
// Into every pocket, without path tests.
PocketAngles PottingAngles(const engine::Vec3& cue, const engine::Vec3& ball, const PocketPoints& pockets);
// Into every pocket whose path from the ball is clear of the other balls; 0 where it is not.
PocketAngles ClearPottingAngles(const engine::Vec3& cue, const engine::Vec3& ball,
                                const PocketPoints& pockets, const PathClear& clear);

struct PocketChoice {
    int hole = 0;
    float angle = 0.0f;
};
// The largest angle; among equal ones the highest pocket.
PocketChoice StraightestPocket(const PocketAngles& angles);

// The straight path from the cue ball to the ball meets nothing on balls and cushions.
bool BallReachable(const engine::Vec3& cue, const engine::Vec3& ball, const PathClear& clear);

struct BestPocketTable {
    std::array<int, kAiBallCount> holeNum{};
    std::array<float, kAiBallCount> angle{};
    // Each candidate's clear potting angles into every pocket.
    std::array<PocketAngles, kAiBallCount> pocketAngles{};
};
// For the candidates [first, last): each reachable ball's best clear pocket and its angle; the
// others keep pocket 0 and angle 0.
BestPocketTable BestPocketPerBall(const engine::Vec3& cue, RosterPositions balls, int first, int last,
                                  const PocketPoints& pockets, const PathClear& clear);

struct PotChoice {
    int ball = 0;
    int hole = 0;
    // The pot limit applies: the aim is held only to the wider tolerance.
    bool loosened = false;
    // The ball's potting angles the pocket was chosen from.
    PocketAngles angles{};
};
// The pot among the candidates, or none when no candidate has a clear path and a clear pocket:
// then the computer looks for a cushion shot. Ties go to the lowest ball.
std::optional<PotChoice> ChooseBestBall(const BestPocketTable& table, const engine::Vec3& cue,
                                        RosterPositions balls, const PocketPoints& pockets,
                                        AI_DIFFICULTY level, int pottedThisVisit);

// The visit has potted enough that the aim loosens to the wider tolerance, for a red or any colour
// on or for the colour on in the final sequence. HARD's own limit lies in its exact aim.
bool PotLimitReached(AI_DIFFICULTY level, int pottedThisVisit, bool finalSequence);
// HARD aims exactly at the contact point until its own pot limit.
bool AimsExactly(AI_DIFFICULTY level, int pottedThisVisit);
// MEDIUM and HARD look past the contact: the in-off check and the cushion beyond a direct hit.
bool LooksPastContact(AI_DIFFICULTY level);

// Where the cue ball's centre is at a perfect contact sending the ball along `toPocket`.
engine::Vec3 PerfectContactPoint(const engine::Vec3& ball, const engine::Vec3& toPocket);
// Degrees per aiming step: fine for a far ball, coarse for a near one.
float AimingStep(float cueToBall);
// How many aiming steps a pot may take before it is given up for a direct hit.
int AimingStepLimit(float step);
// The turning side of a pot: true turns the yaw up. It turns away from the pocket's side of the
// line from cue ball to object ball.
bool TurnsYawUp(const engine::Vec3& cue, const engine::Vec3& ball, const engine::Vec3& toPocket);
// The object ball's line is within `tolerance` degrees of the pocket line.
bool OnThePocketLine(const engine::Vec3& objectBallLine, const engine::Vec3& toPocket, float tolerance);

// The yaw in [0, 360) that faces `to` from `from` horizontally.
float YawTowards(const engine::Vec3& from, const engine::Vec3& to);
engine::Vec3 YawDirection(float yaw);

// Power fractions before the stroke clamps them.
float PotPower(float contactDegrees, float cueToBall, float ballToPocket);
float DirectHitPower(float beyondBall, float cueToBall);
float CushionShotPower(float cueToCushion, float cushionToBall);
// What the stroke strikes with.
float StrokePower(float force);

// The cushion search turns through one full circle in this many steps.
int CushionSearchSteps();
inline constexpr float kCushionSearchStep = 0.8f;

// The reds in the order the break-off tries them: nearest red 14's rack point first, which is that
// red itself in a full rack. With fewer reds the point may be empty, and from the D some reds lie
// behind the pink: the computer takes the first whose line it finds clear.
std::vector<engine::Vec3> BreakOffTargets(const engine::Vec3& rackPoint, std::vector<engine::Vec3> reds);
// Yaws from `centre` outward, one step to each side in turn, as far as `halfWidth` degrees.
std::vector<float> YawsOutward(float centre, float halfWidth, float step);
// Half the angle in degrees over which a sphere of the ball's radius, swept from `distance` away,
// meets a ball.
float BallHalfWidth(float distance);

}  // namespace game
