/*
 * Turns its object each frame by unscaled time, so it moves at the same pace whatever the game's
 * time scale, and optionally pulses its size. Awake must fetch the transform before Update uses
 * it.
 */
#include "game/ui/RotateObject.h"

#include <cmath>

#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

constexpr double kPulseAmount = 0.2;
constexpr double kPulseSpeed = 4.0;

}  // namespace

void RotateObject::Awake() { thisTransform = &transform(); }

void RotateObject::Update() {
    const engine::Time& time = engine::GetTime();
    thisTransform->Rotate(rotationDir * time.unscaledDeltaTime);
    if (!bAnimScale) return;
    const float s = ScaleAt(time.realtimeSinceStartup);
    thisTransform->localScale = engine::Vec3(s, s, thisTransform->localScale.z);
}

float RotateObject::ScaleAt(double seconds) {
    // Swings between 0.8 and 1.2, once in about 1.57 seconds.
    return static_cast<float>(1.0 + kPulseAmount * std::sin(kPulseSpeed * seconds));
}

}  // namespace game
