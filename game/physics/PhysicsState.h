#pragma once
// The controller's table-physics fields.
namespace game {

struct PhysicsState {
    // The cue ball's visual side spin, degrees per physics step; the rest test waits for 0.
    float spinRotationY = 0.0f;
};

}  // namespace game
