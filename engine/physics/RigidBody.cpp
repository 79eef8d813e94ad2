#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/PhysicsEntry.h"
#include "engine/platform/Engine.h"

namespace engine {
namespace {

// A body that moves more than this share of its inner radius in a substep sweeps its path.
constexpr float kSweepAboveShareOfRadius = 0.1f;
// The swept sphere is a little smaller than the body, so that where it stops the body itself
// overlaps what it met, and the next substep solves a real contact instead of sweeping again.
constexpr float kSweptShareOfRadius = 0.9f;
// A mass of 0 would make Bullet treat the body as static.
constexpr float kLightestMass = 1e-4f;

btVector3 Factors(std::uint32_t constraints, std::uint32_t xFlag) {
    return {(constraints & xFlag) ? 0.0f : 1.0f, (constraints & (xFlag << 1)) ? 0.0f : 1.0f,
            (constraints & (xFlag << 2)) ? 0.0f : 1.0f};
}

}  // namespace

RigidBody::~RigidBody() = default;

Vec3 RigidBody::velocity() const {
    return entry_ ? FromBullet(entry_->rigid()->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (!entry_) return;
    entry_->rigid()->setLinearVelocity(ToBullet(velocity));
    Engine::Require().physics.Wake();
}

Vec3 RigidBody::angularVelocity() const {
    return entry_ ? FromBullet(entry_->rigid()->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vec3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (!entry_) return;
    entry_->rigid()->setAngularVelocity(ToBullet(angularVelocity));
    Engine::Require().physics.Wake();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (!entry_ || settings_.isKinematic) return;
    if (mode == ForceMode::Impulse) {
        entry_->rigid()->applyCentralImpulse(ToBullet(force));
    } else {
        entry_->rigid()->applyCentralForce(ToBullet(force));
    }
    Engine::Require().physics.Wake();
}

void RigidBody::SetMass(float mass) {
    settings_.mass = mass;
    Reapply();
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (settings_.isKinematic == isKinematic) return;
    settings_.isKinematic = isKinematic;
    Reapply();
}

void RigidBody::SetConstraints(std::uint32_t constraints) {
    if (settings_.constraints == constraints) return;
    settings_.constraints = constraints;
    Reapply();
}

void RigidBody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    settings_.collisionDetection = mode;
    Reapply();
}

void RigidBody::Reapply() {
    if (entry_) Engine::Require().physics.ApplyBodySettings(*this);
}

void RigidBody::OnEnable() { Engine::Require().physics.AttachBody(*this); }

void RigidBody::OnDisable() {
    Engine::Require().physics.DetachBody(*this);
    // Out of the world a body stands still: brought back, it does not fly off with an old speed.
    velocity_ = angularVelocity_ = Vec3(0.0f);
}

void RigidBody::ApplySettings(btRigidBody& body, float innerRadius, const Vec3& gravity) const {
    const bool kinematic = settings_.isKinematic;
    const float mass = kinematic ? 0.0f : std::max(settings_.mass, kLightestMass);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!kinematic) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Bullet marks a massless body static; a kinematic one stays among the moving bodies.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.forceActivationState(DISABLE_DEACTIVATION);

    // No gyroscopic term: it is zero for a ball and costs a 3x3 solve per body and substep.
    body.setFlags(settings_.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(settings_.useGravity && !kinematic ? ToBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    body.setLinearFactor(Factors(settings_.constraints, kFreezePositionX));
    body.setAngularFactor(Factors(settings_.constraints, kFreezeRotationX));
    body.setDamping(settings_.drag, settings_.angularDrag);

    const bool sweeps =
        settings_.collisionDetection != CollisionDetectionMode::Discrete && innerRadius > 0.0f;
    body.setCcdMotionThreshold(sweeps ? kSweepAboveShareOfRadius * innerRadius : 0.0f);
    body.setCcdSweptSphereRadius(sweeps ? kSweptShareOfRadius * innerRadius : 0.0f);
}

}  // namespace engine
