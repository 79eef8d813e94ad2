#pragma once
// What a pocket's pull volume does to a ball that has just entered it.
#include "engine/math/Vector.h"

namespace game {

struct PocketPull {
    enum class Kind {
        // Released from the cloth and left to its own speed: a fast ball at most pockets.
        Release,
        // Turned straight at the volume's centre at its own speed: a fast ball at the middle pockets.
        Redirect,
        // Given an impulse toward the volume's centre.
        Impulse,
    };
    Kind kind;
    // The new velocity (Redirect) or the impulse (Impulse).
    engine::Vec3 value{0.0f};
};

// The pull of the volume numbered `tTN` standing at `volumePosition` on a ball at `position`
// moving at `velocity`. The volume's centre is taken at ball height.
PocketPull PocketPullFor(int tTN, const engine::Vec3& volumePosition, const engine::Vec3& position,
                         const engine::Vec3& velocity);

}  // namespace game
