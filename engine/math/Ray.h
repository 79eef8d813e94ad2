#pragma once
// A half-line from an origin along a unit direction: what cameras cast through the screen and what
// physics queries take.
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = kForward;

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
