#pragma once
// A particle effect that fades with the panel transition: the particles born while its panel flies
// out are born fainter, so the effect leaves with the panel rather than hanging in mid-air.
#include "engine/scene/Component.h"

namespace engine {
class UiParticleSystem;
}

namespace game {

class UIAnimatorParticle final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // The effect's main settings.
    engine::UiParticleSystem* particles = nullptr;
};

}  // namespace game
