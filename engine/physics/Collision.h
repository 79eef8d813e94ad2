#pragma once
// What a component hears about a contact that has just begun. The engine gathers contacts over the
// substeps of a fixed step and delivers each new pair once, after the step, to both sides.
#include <array>
#include <cstddef>
#include <span>

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
    // World position, midway between the two surfaces.
    Vec3 point{0.0f};
    // Unit normal pointing away from the other collider, toward the one receiving the call.
    Vec3 normal{0.0f};
    // Negative while the surfaces overlap.
    float separation = 0.0f;
};

struct Collision {
    static constexpr std::size_t kMaxContacts = 4;

    // The other side of the contact, and its body (nullptr for a static collider).
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    // The receiving body's velocity when the step ended (zero for a static collider).
    Vec3 velocity{0.0f};
    std::array<ContactPoint, kMaxContacts> points{};
    std::size_t contactCount = 0;

    std::span<const ContactPoint> contacts() const { return {points.data(), contactCount}; }
};

}  // namespace engine
