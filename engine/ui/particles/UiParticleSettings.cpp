/*
 * Builds two presets over the struct's defaults: a single short burst of stars, and a burst of
 * paper followed by a steady stream. Fields not set here keep their defaults, so neither preset
 * loops and both aim around straight up.
 */
#include "engine/ui/particles/UiParticleSettings.h"

namespace engine {

UiParticleSettings UiParticleSettings::Sparkle() {
    UiParticleSettings s;
    s.look = ParticleLook::Star;
    s.duration = 0.3f;
    s.burst = 10;
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 60.0f;
    s.speedMax = 180.0f;
    // 180° to either side of the direction covers the full circle.
    s.spread = 180.0f;
    s.gravity = {0.0f, -60.0f};
    s.drag = 2.5f;
    s.sizeMin = 12.0f;
    s.sizeMax = 26.0f;
    s.spinMin = -180.0f;
    s.spinMax = 180.0f;
    s.emitRadius = 6.0f;
    return s;
}

UiParticleSettings UiParticleSettings::Confetti() {
    UiParticleSettings s;
    s.look = ParticleLook::Paper;
    s.duration = 2.5f;
    s.burst = 70;
    // One play emits 70 at once and about 24 * 2.5 = 60 more, well below the cap.
    s.rate = 24.0f;
    s.maxParticles = 300;
    s.palette = {{1.0f, 0.80f, 0.25f, 1.0f},  {0.95f, 0.30f, 0.30f, 1.0f}, {0.30f, 0.85f, 0.45f, 1.0f},
                 {0.30f, 0.60f, 1.00f, 1.0f}, {1.0f, 0.55f, 0.80f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f}};
    s.lifetimeMin = 3.0f;
    s.lifetimeMax = 4.5f;
    s.speedMin = 250.0f;
    s.speedMax = 520.0f;
    s.spread = 35.0f;
    s.gravity = {0.0f, -420.0f};
    // Against this gravity the fall settles near 420 / 1.4 = 300 units a second.
    s.drag = 1.4f;
    s.sizeMin = 10.0f;
    s.sizeMax = 18.0f;
    s.spinMin = -360.0f;
    s.spinMax = 360.0f;
    s.emitFromRect = true;
    return s;
}

}  // namespace engine
