/*
 * Registers a component with the physics world when it is enabled and unregisters it when it is
 * disabled or destroyed. A set entry_ marks it as in the world; changed settings are kept here and
 * passed on only while it is set.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsEntry.h"
#include "engine/platform/Engine.h"

namespace engine {

// Derived members are already destroyed here, so a subclass whose shape points into them calls
// LeaveWorld in its own destructor first, as MeshCollider does.
Collider::~Collider() { LeaveWorld(); }

void Collider::LeaveWorld() {
    if (entry_) Engine::Require().physics.Unregister(*this);
}

const std::string& Collider::name() const { return gameObject().name(); }
const std::string& Collider::tag() const { return gameObject().tag; }
bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
int Collider::layer() const { return gameObject().layer; }

void Collider::SetTrigger(bool isTrigger) {
    if (settings_.isTrigger == isTrigger) return;
    settings_.isTrigger = isTrigger;
    if (entry_) Engine::Require().physics.ApplyColliderSettings(*this);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    settings_.material = material;
    if (entry_) Engine::Require().physics.ApplyColliderSettings(*this);
}

RigidBody* Collider::attachedRigidbody() const { return entry_ ? entry_->body : nullptr; }

void Collider::OnEnable() { Engine::Require().physics.Register(*this); }
void Collider::OnDisable() { Engine::Require().physics.Unregister(*this); }

}  // namespace engine
