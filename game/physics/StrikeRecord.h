#pragma once
// What the strike wrote down about the shot it launched: the guide's prediction of the first
// contact, so that the first-contact step can play that contact exactly as it was shown, and the
// chosen spin, which acts on the cue ball after that contact. The strike and the guide write it;
// the per-step physics reads it.
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

struct StrikeRecord {
    // The cue ball's centre at the strike.
    engine::Vec3 cueBallPosOnHit{0.0f};
    // Where the guide showed the cue ball's centre at its first contact.
    engine::Vec3 aimColRingPosOnHit{0.0f};
    // The guide's direction of the cue ball after that contact; unit length.
    engine::Vec3 cueBallReboundVector{0.0f};
    // The strike found an object ball in the cue's line and the guide's first hit is that ball:
    // the first contact is to be played along the prediction.
    bool checkFixedUpdateBallTouch = false;
    // The guide's first hit at the strike was a cushion, so the first cushion contact is to be
    // corrected onto aimColRingPosOnHit.
    bool aimPredictedCushionOnHit = false;
    // The launch speed, damped with the cue ball from the strike on.
    float velocityOnHit = 0.0f;
    // The object ball the strike's cast found.
    engine::GameObject* firstTargetBallToHit = nullptr;
    // The cut angle in degrees: 0 full ball, toward 90 the thinnest cut.
    float angleOnHit = 0.0f;
    // |cueBallPosOnHit − aimColRingPosOnHit|.
    float cueBallToAimColRingDistanceOnHit = 0.0f;
    // The cue's direction at the strike; the vertical spin acts along it. Unit length.
    engine::Vec3 cueBallHitVector{0.0f};

    // The guide's direction of the first object ball, as last computed while the balls stood.
    engine::Vec3 lastTargetVector{0.0f};

    // The spin control is open: a drag moves the spin point instead of the aim.
    bool spinSetOn = false;
    // x side spin, y vertical spin (positive follow, negative draw); length at most 1.
    engine::Vec2 spinValues{0.0f};
    // The cue tip's offset from the ball's centre in the cue's plane, each within ±1/3.
    engine::Vec2 spinCuePos{0.0f};
};

}  // namespace game
