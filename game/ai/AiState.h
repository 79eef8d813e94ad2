#pragma once
// The controller's computer-opponent fields.
#include <array>

#include "engine/math/Vector.h"

namespace game {

struct AiState {
    static constexpr int AI_MAX_POT_LIMIT_EASY = 1;
    static constexpr int AI_MAX_POT_LIMIT_MEDIUM = 3;
    static constexpr int AI_MAX_POT_LIMIT_HARD = 5;
    static constexpr float AISA_MIN_ANGLE_CHECK = 2.0f;
    static constexpr float AISA_MAX_ANGLE_CHECK = 6.0f;
    // Distance divisors of the power: pots and direct hits, cushion shots.
    static constexpr float AIFD = 120.0f;
    static constexpr float AIFRD = 75.0f;

    // The ball played, as a roster index.
    int aiBallNum = 0;
    std::array<int, 21> aiBestPossibleHoleNumPerBall{};
    std::array<float, 21> aiBestPossibleHoleAnglePerBall{};
    std::array<float, 6> aiAllPossibleHoleAngles{};
    bool aisaHoleIsOnLeft = true;
    // Aiming tolerance in degrees.
    float aisaAngleCheckForShot = AISA_MIN_ANGLE_CHECK;
    bool aiDoingPerfectShotInHard = false;
    engine::Vec3 aisaTargetToHoleDir{0.0f};
    int aisaTargetHole = 0;
    float aiTurningSpeed = 0.0f;
    // Aiming steps taken for the current pot, against its limit.
    int aiAimingSteps = 0;
    float aiHitForce = 0.0f;
    float aiReboundTurningStartCueX = 0.0f;
    bool aiReboundTargetFound = false;
    // Steps of the cushion search so far: it ends after one full circle.
    int aiReboundSteps = 0;
    float aiCueAnimValue = 0.0f;
    // Balls the computer has potted in its current visit.
    int aiBallsPottedInThisTurn = 0;
    // The guide is drawn while the computer aims.
    bool showGuideForAI = false;
};

}  // namespace game
