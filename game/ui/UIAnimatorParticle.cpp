/*
 * Passes the shared transition value on to a particle effect's start colour every frame, whether
 * or not a transition is in motion.
 */
#include "game/ui/UIAnimatorParticle.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "game/ui/UiState.h"

namespace game {

void UIAnimatorParticle::Awake() {
    particles = gameObject().GetComponent<engine::UiParticleSystem>();
    if (!particles) throw std::runtime_error("no particle effect to fade on " + gameObject().name());
}

void UIAnimatorParticle::Update() {
    // At a transition value of 0.25 new particles start white with alpha 0.75.
    particles->settings.startColor = engine::Vec4(1.0f, 1.0f, 1.0f, 1.0f - UiState::btnAnimValue);
}

}  // namespace game
