#pragma once
// One cue of the cue choice's 3D display: while chosen it turns about its length and slides gently
// back and forth, as if lined up for a stroke; told to return, it glides back to rest and stops.
// It runs on real time, so it turns while the game is paused.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class AnimatorCueSelected : public engine::Component {
public:
    static constexpr float BOB_AMOUNT = 5.0f;
    static constexpr float BOB_SPEED = 1.4f;

    void Awake() override;
    void Update() override;
    void EnableComp();
    void DisableComp();

    engine::Transform* bobTransform = nullptr;
    engine::Transform* innerTransform = nullptr;
    // Degrees per second, before the factor of the turn.
    engine::Vec3 rotationDir{0.0f, 0.0f, 25.0f};
    double realTimeElapsedOnStart = 0.0;
    bool bReturnToStart = false;
    float smoothPosReturnVel = 0.0f;
    float smoothRotReturnVel = 0.0f;

private:
    void Turn(float t, float dt);
    void Return(float dt);
};

}  // namespace game
