#pragma once
// A shape in the physics world. With a RigidBody on the same object it is that body's shape and
// moves with it; without one it is static and follows its object's transform when code moves it.
// A collider is in the world while it is active and enabled, and leaves it when either goes. One
// collider per body; the object's scale is read as the collider enters the world.
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;
struct PhysicsEntry;

// The axis along which a capsule or a cylinder is long.
enum class ShapeAxis { X, Y, Z };

struct ColliderSettings {
    // A volume that reports what enters and leaves it and pushes nothing.
    bool isTrigger = false;
    PhysicsMaterial material{};
    // A floor under bodies that ride at a frozen height: it takes no contact from a body whose
    // vertical position is frozen, only from one free to fall onto it. That saves a contact per
    // body and substep, and keeps the floor's friction off bodies that slide above it.
    bool ignoresHeightFrozenBodies = false;
};

class Collider : public Component {
public:
    explicit Collider(const ColliderSettings& settings) : settings_(settings) {}
    ~Collider() override;

    // The object's name, tag and layer: what contacts, triggers and casts are matched on.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    int layer() const;

    bool isTrigger() const { return settings_.isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& material() const { return settings_.material; }
    void SetMaterial(const PhysicsMaterial& material);
    bool ignoresHeightFrozenBodies() const { return settings_.ignoresHeightFrozenBodies; }

    // The body this collider belongs to while both are in the world; nullptr for a static collider.
    RigidBody* attachedRigidbody() const;

    // The world's side: a new Bullet shape in the collider's own units, before scaling.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    // The radius of the largest sphere about the centre that fits inside the shape: how far the
    // body may move in a substep before a sweep has to check its path.
    virtual float InnerRadius() const = 0;

protected:
    // Takes the collider out of the world now; for a subclass whose shape needs its members.
    void LeaveWorld();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    ColliderSettings settings_;
    PhysicsEntry* entry_ = nullptr;
};

}  // namespace engine
