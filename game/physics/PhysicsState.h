#pragma once
// The controller's table-physics fields: the cue ball's first contact and spin during a shot, the
// lift of its look, and the casts' masks.
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace game {

struct PhysicsState {
    // The lift of the cue ball's look while the player holds it for placing.
    static constexpr float CUEBALL_VERTICAL_ANIM_TOP_VAL = 1.0f;

    // The cue ball's visual side spin, degrees per physics step; the rest test waits for 0.
    float spinRotationY = 0.0f;
    // The cue ball's first contact of the shot has happened: the played ball contact, the corrected
    // first cushion contact or the first ball touched. Cleared at the strike.
    bool collidedWithSide = false;
    // The vertical spin is acting on the cue ball: from the played contact to the first cushion.
    bool spinApply = false;
    // Game time when the first-contact step last played a contact, so the engine's own report of that
    // contact does not click a second time.
    double firstContactPlayedAt = -1.0;

    // The lift of the cue ball's look above its rest height: as it is, where it is heading, and the
    // smoothing's velocity.
    float cueBallVerticalAnimValue = 0.0f;
    float cueBallVerticalAnimTarget = 0.0f;
    float cueBallVerticalAnimVel = 0.0f;
    // The smoothing velocity of the look's holder gliding back onto the ball.
    engine::Vec3 cueBallMeshAnimVel{0.0f};

    // The casts' masks, built from the layer names before the first frame.
    engine::LayerMask cueBallLayerMask = 0;
    engine::LayerMask cueLayerMask = 0;
    // What a re-spotted colour must not overlap: the cue ball and the object balls.
    engine::LayerMask ballReSpotLayerMask = 0;
    engine::LayerMask igTouchableLayerMask = 0;
    // The masks the table's content sets when it makes the controller: the object balls; the balls
    // and the cushions; the cushions and the pocket colliders; the table's bounding volume.
    engine::LayerMask ballsLayerMask = 0;
    engine::LayerMask ballLineLayerMask = 0;
    engine::LayerMask tableSideLayerMask = 0;
    engine::LayerMask boundingBoxLayerMask = 0;
};

}  // namespace game
