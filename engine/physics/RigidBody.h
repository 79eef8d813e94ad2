#pragma once
// A simulated body: the collider on the same object is its shape. Its pose is written to the
// object's transform after every step; a transform moved by code is read back before the next step
// and teleports the body (no velocity is made up from the jump). Bodies never sleep: a body at rest
// costs nothing anyway, because a world in which nothing moves is not stepped.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct PhysicsEntry;

// Axes along which the body does not move or turn, as bit flags.
enum RigidBodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// Bullet has one continuous method: a body that moves more than a tenth of its inner radius in a
// substep sweeps a slightly smaller sphere along its path and stops where it would first touch;
// the contact is then solved in the next substep. All three continuous modes use it. (Bullet's
// speculative contacts are off: they stop a ball dead instead of letting it bounce.)
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class ForceMode {
    // Newtons over the whole fixed step, added up until the step runs.
    Force,
    // An instant change of momentum: the velocity changes by impulse / mass at once.
    Impulse,
};

struct RigidBodySettings {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    std::uint32_t constraints = kFreezeNone;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    // Bullet's damping: the share of velocity lost per second, 0 to 1.
    float drag = 0.0f;
    float angularDrag = 0.0f;
};

class RigidBody final : public Component {
public:
    explicit RigidBody(const RigidBodySettings& settings = {}) : settings_(settings) {}
    ~RigidBody() override;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& angularVelocity);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    float mass() const { return settings_.mass; }
    void SetMass(float mass);
    // A kinematic body moves only where code puts it and pushes dynamic bodies out of its way.
    bool isKinematic() const { return settings_.isKinematic; }
    void SetKinematic(bool isKinematic);
    std::uint32_t constraints() const { return settings_.constraints; }
    void SetConstraints(std::uint32_t constraints);
    CollisionDetectionMode collisionDetectionMode() const { return settings_.collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    const RigidBodySettings& settings() const { return settings_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // The world's side: the settings onto a Bullet body, shaped by a collider of that inner radius.
    void ApplySettings(btRigidBody& body, float innerRadius, const Vec3& gravity) const;
    void Reapply();

    RigidBodySettings settings_;
    // Kept while the body is out of the world; Bullet holds them while it is in.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    PhysicsEntry* entry_ = nullptr;
};

}  // namespace engine
