#pragma once
// Internal to the physics module: the Bullet objects behind PhysicsWorld, shared by its step and its
// queries.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/CastMemo.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet's world, stepped in exactly `substeps` equal parts (its own accumulator can lose one to
// rounding), with the contact tracker looking after each.
class BulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Gravity and added forces act over the whole step, as they would in one piece.
    void StepInSubsteps(float seconds, int substeps, ContactTracker& tracker);

    // Bullet works out every active object's bounds again at each substep, the static ones too. Those
    // change only when code moves them, and SyncTransforms gives them their new bounds then: in between
    // each is handed to the broadphase as it stands. The broadphase still hears of every object, as it
    // did, so none moves to its set of resting ones and pairs are found in the same order: the same
    // simulation, without the shapes' bounds worked out a hundred times a step.
    void updateAabbs() override;

protected:
    // Speculative contacts are solved before shapes touch, with no bounce; ours are solved only
    // once they touch, so Bullet's would be ignored. Skipping them saves a sweep per fast body.
    void createPredictiveContacts(btScalar) override {}
};

// Which broadphase pairs are worth a narrowphase: layers that collide, not two static colliders,
// and not a floor under a body whose height is frozen.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's defaults pool 4096 contact manifolds and as many pair algorithms up front, about 4 MB
// in all; a table of balls keeps a few hundred at most, and Bullet allocates past the pool when
// a scene needs more.
btDefaultCollisionConstructionInfo PoolSizes();

struct PhysicsWorld::Impl {
    Impl();

    void Add(PhysicsEntry& entry);
    void Remove(PhysicsEntry& entry);
    // Drops and re-finds the entry's pairs, after something the pair filter looks at has changed.
    void RefreshPairs(PhysicsEntry& entry);
    bool HasFloor() const;
    // Something that a step or a query could notice has been set.
    void MarkChanged() {
        changed = true;
        ++generation;
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    ContactTracker tracker;
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    // One row per layer: the layers it collides with.
    std::array<LayerMask, Layers::kCount> collides;
    std::uint32_t nextId = 1;
    // Something was set since the last step.
    bool changed = true;
    // Counts the changes to what a query sees: colliders in or out, moved, set, or stepped.
    std::uint64_t generation = 0;
    CastMemo casts;
    // The last step moved nothing and left every body still.
    bool atRest = false;
    // The transforms put between two steps for a drawing, with their exact local poses to go back to.
    struct HeldPose {
        Transform* transform;
        Vec3 localPosition;
        Quat localRotation;
    };
    std::vector<HeldPose> held;
};

}  // namespace engine
