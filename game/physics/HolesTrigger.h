#pragma once
// On each pocket's trigger and sound volumes: reports an object ball that enters to the controller.
// The cue ball reports its own entries.
#include "engine/scene/Component.h"

namespace game {

class MainScript;

class HolesTrigger final : public engine::Component {
public:
    explicit HolesTrigger(bool onlyForSound) : onlyForSound(onlyForSound) {}

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The controller, found at creation by its object's name; none while the table runs without
    // the game.
    MainScript* mSC = nullptr;
    // The sound volume just under the cloth: entering plays the pocket's sound and nothing else.
    bool onlyForSound;
};

}  // namespace game
