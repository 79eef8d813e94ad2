#pragma once
// The controller's computer-opponent fields.
namespace game {

struct AiState {
    bool aisaHoleIsOnLeft = true;
    // Aiming tolerance in degrees.
    float aisaAngleCheckForShot = 2.0f;
};

}  // namespace game
