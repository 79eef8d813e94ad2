#pragma once
// On the cue ball: hands its contacts and the volumes it enters to the controller, and keeps a
// pocketed cue ball out of every collision until it is back in play.
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class MainScript;

class CueBallScript final : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The controller, taken at creation; none while the table runs without the game.
    MainScript* mSC = nullptr;

private:
    engine::Collider* collider_ = nullptr;
};

}  // namespace game
