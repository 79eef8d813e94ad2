#pragma once
// Internal to the physics module: what the world keeps for each collider in it. Includes Bullet, so
// only the module's own sources include it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

struct PhysicsEntry {
    // Registration order: what makes query answers come in a stable order.
    std::uint32_t id = 0;
    Collider* collider = nullptr;
    // nullptr for a static collider.
    RigidBody* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    // A btRigidBody when there is a body.
    std::unique_ptr<btCollisionObject> object;
    // The transform's pose as last read or written, to see when code has moved it.
    Vec3 position{0.0f};
    Quat rotation = kIdentityRotation;
    // The transform's world version when that pose was read: while it stands, nothing has moved.
    std::uint64_t worldVersion = 0;
    // Bullet's pose as last pushed or written out, to see when the simulation has moved it.
    Vec3 simulatedPosition{0.0f};
    Quat simulatedRotation = kIdentityRotation;
    // Bullet's pose before the last step: a frame drawn between two steps shows the body on its
    // way from there. The same as the simulated pose once code has put the body somewhere.
    Vec3 previousPosition{0.0f};
    Quat previousRotation = kIdentityRotation;
    // The object's layer as last seen, and the one it collides as (layer 0 when that is no layer).
    int objectLayer = 0;
    int layer = 0;
    // The collider's inner radius at the object's scale.
    float innerRadius = 0.0f;
    bool heightFrozen = false;
    // A static collider's bounds in the broadphase are those of its pose now, as Bullet works them out.
    bool boundsCurrent = false;

    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool dynamic() const { return body && !body->isKinematic(); }
};

inline PhysicsEntry* EntryOf(const btCollisionObject* object) {
    return static_cast<PhysicsEntry*>(object->getUserPointer());
}

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
