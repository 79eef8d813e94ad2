#pragma once
// The controller's computer-opponent fields.
namespace game {

struct AiState {
    bool aisaHoleIsOnLeft = true;
    // Aiming tolerance in degrees.
    float aisaAngleCheckForShot = 2.0f;
    // Balls the computer has potted in its current visit.
    int aiBallsPottedInThisTurn = 0;
    // The guide is drawn while the computer aims.
    bool showGuideForAI = false;
};

}  // namespace game
