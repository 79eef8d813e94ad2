#pragma once
// The controller's table-physics fields.
#include "engine/scene/Layers.h"

namespace game {

struct PhysicsState {
    // The cue ball's visual side spin, degrees per physics step; the rest test waits for 0.
    float spinRotationY = 0.0f;

    // The casts' masks, built from the layer names before the first frame.
    engine::LayerMask cueBallLayerMask = 0;
    engine::LayerMask cueLayerMask = 0;
    // What a re-spotted colour must not overlap: the cue ball and the object balls.
    engine::LayerMask ballReSpotLayerMask = 0;
    engine::LayerMask igTouchableLayerMask = 0;
};

}  // namespace game
