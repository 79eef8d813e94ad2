#pragma once
// The rigid-body world: one Bullet btDiscreteDynamicsWorld, stepped by the frame loop at the fixed
// step in 4 equal substeps. At 100 units/s a ball moves 0.5 per substep, one radius, so it cannot
// cross a cushion between two looks; a body in a continuous mode also sweeps its path, which
// catches a glancing ball or a thin jaw a look would miss. Contacts are solved only once shapes
// touch, and every overlap is pushed apart by position alone, so a contact returns exactly its
// restitution. Contact and trigger events of the substeps are delivered after the step, in the
// order found. Queries see the transforms as they are now. Not here: joints, compound bodies,
// sleeping (a still world is simply not stepped).
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class RigidBody;
struct PhysicsEntry;

class PhysicsWorld {
public:
    static constexpr int kSubsteps = 4;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: transforms moved by code are read in, Bullet runs its substeps, body poses
    // are written out, then the step's contact and trigger calls go to the components. A world in
    // which nothing moves and nothing changed is left as it is.
    void Step(float seconds);

    // For drawing a frame that falls between two steps: every body the last step moved is put
    // `fraction` of the way from its pose before that step to its pose after it (0 … 1; a body
    // moved by code since is left where it was put). The world then runs a step behind the
    // simulation, but a body moves evenly on a screen whose frames do not keep time with the steps.
    // RestorePoses puts the exact poses back; nothing but drawing may come between the two.
    void ShowPosesBetweenSteps(float fraction);
    void RestorePoses();

    Vec3 gravity() const;
    void SetGravity(const Vec3& gravity);

    // Which layers collide; all pairs do until told otherwise. Queries use masks instead.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Reads every collider's transform into the world now; steps and queries do it themselves.
    void SyncTransforms();

    // The first collider along the ray within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask = Layers::kEverything,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider a sphere meets when swept from `origin`; colliders the sphere overlaps at
    // its start are ignored.
    std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance, LayerMask mask = Layers::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider the sphere overlaps or touches, in the order they entered the world.
    std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius,
                                         LayerMask mask = Layers::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    bool CheckSphere(const Vec3& centre, float radius, LayerMask mask = Layers::kEverything,
                     QueryTriggers triggers = QueryTriggers::Ignore);

    // How many colliders are in the world.
    std::size_t colliderCount() const;

private:
    friend class Collider;
    friend class RigidBody;
    struct Impl;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void AttachBody(RigidBody& body);
    void DetachBody(RigidBody& body);
    void ApplyColliderSettings(Collider& collider);
    void ApplyBodySettings(RigidBody& body);
    // Velocity set or force added: the world is no longer at rest.
    void Wake();

    void Build(PhysicsEntry& entry, RigidBody* body);
    void Rebuild(PhysicsEntry& entry, RigidBody* body);
    void Release(PhysicsEntry& entry);
    // Body poses onto their transforms; false when no body moved.
    bool WriteBack();
    bool AllBodiesStill() const;
    void Deliver();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
