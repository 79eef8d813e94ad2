#pragma once
// The answer of a ray or sphere cast, and whether queries see trigger volumes.
#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
    // On the surface of the collider hit.
    Vec3 point{0.0f};
    // Unit normal pointing out of the collider hit, back toward the caster.
    Vec3 normal{0.0f};
    // How far the ray, or the sphere's centre, travelled to the hit.
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// Queries look at solid colliders only unless asked to include trigger volumes.
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine
