#pragma once
// What a UI particle effect emits and how its particles move, with the two looks the game uses:
// a sparkle of twinkling stars where the player touches, and confetti for a win. Lengths are canvas
// units, times seconds, angles degrees.
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class ParticleLook {
    Star,   // the library's star, twinkling, shrinking and fading out
    Paper,  // a small oblong that flutters as it turns over
};

struct UiParticleSettings {
    ParticleLook look = ParticleLook::Star;
    // One cycle of emission; a looping effect starts the next at once.
    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = true;
    // Unscaled time keeps an effect going while the game is paused at time scale 0.
    bool useUnscaledTime = true;
    // Taken by each particle as it is born: changing it changes the particles born after.
    Vec4 startColor{1.0f};
    // Each particle takes one at random, multiplied into startColor; empty is white.
    std::vector<Vec4> palette;
    // Particles at the start of each cycle, and a second through it.
    int burst = 10;
    float rate = 0.0f;
    // Beyond this many, no more are born until some die.
    int maxParticles = 200;
    float lifetimeMin = 0.5f;
    float lifetimeMax = 1.0f;
    // Launch speed (units a second), towards `direction` (90 is up) give or take `spread`.
    float speedMin = 50.0f;
    float speedMax = 100.0f;
    float direction = 90.0f;
    float spread = 180.0f;
    // Units a second squared.
    Vec2 gravity{0.0f};
    // The fraction of its speed a particle loses each second, for a gentle stop or a steady fall.
    float drag = 0.0f;
    float sizeMin = 10.0f;
    float sizeMax = 20.0f;
    // Turning, degrees a second.
    float spinMin = 0.0f;
    float spinMax = 0.0f;
    // Born anywhere in the element's rectangle; otherwise within `emitRadius` of its pivot.
    bool emitFromRect = false;
    float emitRadius = 0.0f;

    static UiParticleSettings Sparkle();
    static UiParticleSettings Confetti();
};

}  // namespace engine
