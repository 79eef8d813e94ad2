/*
 * Keeps a Bullet world in step with the scene's colliders and bodies. Register gives a collider a
 * PhysicsEntry, Build makes the Bullet object behind it, and Impl::Add puts that into the world
 * with its layer as the pair filter. Step reads moved transforms in, runs the substeps, writes
 * body poses back and then hands out the gathered events, so handlers see the poses after the
 * step. The changed and atRest flags let Step skip a still world, so a setter that could disturb
 * it has to call MarkChanged. Collider, body and Bullet object all point at the entry, which must
 * be unlinked and out of Bullet before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// The result serves as a shift count and as an index into the collides table in Impl::Add, so it
// has to lie in 0 to kCount - 1. A layer of -1 or kCount is logged and replaced by the default.
int ValidLayer(const GameObject& object) {
    if (object.layer >= 0 && object.layer < Layers::kCount) return object.layer;
    LogError("Physics: \"" + object.Path() + "\" is on layer " + std::to_string(object.layer) +
             ", which does not exist; it collides as layer 0");
    return Layers::kDefault;
}

// A disabled or inactive body counts as none, so its collider is built as a static one until
// AttachBody is called.
RigidBody* LiveBodyOn(const GameObject& object) {
    RigidBody* body = object.GetComponent<RigidBody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

btTransform Pose(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The surface and trigger settings onto Bullet's object. Contacts are solved only once the shapes
// touch (a processing threshold of 0): Bullet would otherwise solve a contact still apart by pulling
// the bodies together with no bounce, and a ball would stop dead on a cushion it was about to meet.
void ApplySurface(const Collider& collider, btCollisionObject& object) {
    object.setRestitution(collider.material().restitution);
    object.setFriction(collider.material().friction);
    object.setContactProcessingThreshold(0.0f);
    // The bit is cleared before it is set again, so a collider that stops being a trigger gets its
    // contact response back. The other flags, such as the static one, are kept.
    int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
}

// A collider on an object below a body's own object rides with that body (a ball's larger touch
// volume), so the two never meet: otherwise it would push its own ball along for ever.
bool CarriedBy(const PhysicsEntry& carried, const PhysicsEntry& carrier) {
    // Only a collider without a live body of its own can be carried, and only by an entry that has
    // one. The walk starts at the parent, so a collider on the body's own object does not count.
    if (carried.body || !carrier.body) return false;
    for (const GameObject* up = carried.collider->gameObject().parent(); up; up = up->parent()) {
        if (up == &carrier.body->gameObject()) return true;
    }
    return false;
}

// Replaces Bullet's default, which multiplies the two values: 0.9 against 0.5 gives 0.5 here
// instead of 0.45. The less bouncy surface alone decides.
btScalar LowerRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::min(a->getRestitution(), b->getRestitution());
}

btScalar LowerFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::min(a->getFriction(), b->getFriction());
}

// Calls every active, enabled component on the collider's object. The size is read again on each
// turn, so a component added by a call is reached in the same round.
template <typename Call>
void SendTo(Collider& collider, Call call) {
    const auto& components = collider.gameObject().components();
    // Indexes: a call may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isActiveAndEnabled()) call(component);
    }
}

Vec3 VelocityOf(const Collider* collider) {
    const RigidBody* body = collider ? collider->attachedRigidbody() : nullptr;
    return body ? body->velocity() : Vec3(0.0f);
}

// Describes the contact as one side sees it: the collider and body are the other side's, while the
// velocity is the receiver's own. Normals are stored for a, so b gets them reversed: (1, 0, 0)
// becomes (-1, 0, 0). Both colliders of the event must be non-null.
Collision MakeCollision(const PhysicsEvent& event, bool forA) {
    Collision collision{.collider = forA ? event.b : event.a,
                        .velocity = forA ? event.velocityA : event.velocityB,
                        .points = event.points,
                        .contactCount = event.pointCount};
    collision.rigidbody = collision.collider->attachedRigidbody();
    if (!forA) {
        for (ContactPoint& point : collision.points) point.normal = -point.normal;
    }
    return collision;
}

}  // namespace

void BulletWorld::StepInSubsteps(float seconds, int substeps, ContactTracker& tracker) {
    const float substep = seconds / static_cast<float>(substeps);
    // Gravity is applied once and the forces are cleared only after the loop, so each substep
    // integrates the same force. A step of 0.02 s in 4 parts gives substeps of 0.005 s, each
    // adding -9.81 * 0.005 to the vertical velocity, -0.1962 in all before damping. Clearing
    // inside the loop would leave the later substeps without any force.
    saveKinematicState(seconds);
    applyGravity();
    for (int i = 0; i < substeps; ++i) {
        internalSingleStepSimulation(substep);
        // The dispatcher holds the contacts of the latest substep, so a touch that begins and ends
        // within one step would be lost if it were looked at only once at the end.
        tracker.Gather(*getDispatcher());
    }
    clearForces();
}

void BulletWorld::updateAabbs() {
    btBroadphaseInterface& broadphase = *getBroadphase();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        PhysicsEntry* entry = EntryOf(object);
        // An entry without a body is a static collider. Objects with a body, or with no entry,
        // have their bounds worked out afresh below.
        const bool standing = entry && !entry->body;
        if (standing && entry->boundsCurrent) {
            btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
            // Copied by value, so that the arguments do not alias the proxy's own fields, which
            // setAabb writes.
            const btVector3 low = proxy.m_aabbMin, high = proxy.m_aabbMax;
            broadphase.setAabb(&proxy, low, high, m_dispatcher1);
            continue;
        }
        updateSingleAabb(object);
        if (standing) entry->boundsCurrent = true;
    }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Both directions have to agree: each object's layer bit must be in the other's mask.
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
    if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
    const PhysicsEntry* a = EntryOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const PhysicsEntry* b = EntryOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // An object that has no entry is judged by its layers alone.
    if (!a || !b) return true;
    // Two colliders without bodies are never paired, so neither a contact nor a trigger overlap
    // between them reaches the dispatcher that the tracker reads.
    if (!a->body && !b->body) return false;
    if (CarriedBy(*a, *b) || CarriedBy(*b, *a)) return false;
    // Asked both ways round, because Bullet may pass the two proxies in either order. The answer
    // depends on heightFrozen, so a change to that flag needs RefreshPairs for pairs already
    // found.
    if (a->collider->ignoresHeightFrozenBodies() && b->heightFrozen) return false;
    if (b->collider->ignoresHeightFrozenBodies() && a->heightFrozen) return false;
    return true;
}

btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
}

PhysicsWorld::Impl::Impl() {
    collides.fill(Layers::kEverything);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBullet(kDefaultGravity));
    // Statics move only when code moves them, and then their bounds are updated there.
    world.setForceUpdateAllAabbs(false);
    // Every overlap is pushed apart by position alone; pushing by velocity would add to the bounce.
    world.getSolverInfo().m_splitImpulse = 1;
    // Bullet compares the signed contact distance with this value and splits off the deeper ones.
    // Its default of -0.04 would leave an overlap of 0.01 to the velocity solver; at 0 any real
    // overlap is split off.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    // These two callbacks are globals of Bullet, shared by all worlds in the process, not settings
    // of this one.
    gCalculateCombinedRestitutionCallback = &LowerRestitution;
    gCalculateCombinedFrictionCallback = &LowerFriction;
}

void PhysicsWorld::Impl::Add(PhysicsEntry& entry) {
    // Bullet gives a new object bounds without its contact margin; its first update adds that.
    entry.boundsCurrent = false;
    // The group is the single bit of the entry's layer, so layer 3 gives 8, and the mask is that
    // layer's row of the table. Bullet stores both in the broadphase proxy, so later changes to
    // either need the object added again.
    const int group = static_cast<int>(LayerMask{1} << entry.layer);
    const int mask = static_cast<int>(collides[static_cast<std::size_t>(entry.layer)]);
    if (btRigidBody* rigid = entry.rigid()) {
        // Besides inserting the object, this hands a non-static body the world's gravity unless
        // its flags forbid that, and lists it among the bodies that gravity and the solver act on.
        // The body's settings must therefore be in place before it is added.
        world.addRigidBody(rigid, group, mask);
    } else {
        world.addCollisionObject(entry.object.get(), group, mask);
    }
}

// One call serves both kinds of object: Bullet's dynamics world recognises a rigid body here and
// takes it off its body lists too. The object itself stays owned by the entry.
void PhysicsWorld::Impl::Remove(PhysicsEntry& entry) { world.removeCollisionObject(entry.object.get()); }

// Taking the object out destroys its proxy and its pairs; adding it makes a new proxy with the
// present group and mask, and the pair filter is asked again.
void PhysicsWorld::Impl::RefreshPairs(PhysicsEntry& entry) {
    Remove(entry);
    Add(entry);
}

bool PhysicsWorld::Impl::HasFloor() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const auto& entry) { return entry->collider->ignoresHeightFrozenBodies(); });
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// The entries are declared after the Bullet world in Impl, so they are destroyed before it. Each
// object is taken out first, or the world's own destructor would go through objects already freed.
// Colliders and bodies can outlive this world, so their pointers to the entries are cleared.
PhysicsWorld::~PhysicsWorld() {
    for (auto& entry : impl_->entries) {
        impl_->Remove(*entry);
        entry->collider->entry_ = nullptr;
        if (entry->body) entry->body->entry_ = nullptr;
    }
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

Vec3 PhysicsWorld::gravity() const { return FromBullet(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    impl_->world.setGravity(ToBullet(gravity));
    // Without this a world at rest would go on being skipped by Step, and its bodies would not
    // feel the new gravity.
    impl_->MarkChanged();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
        LogError("Physics: no layer pair " + std::to_string(layerA) + " and " + std::to_string(layerB));
        return;
    }
    // The table is kept symmetric, because GetIgnoreLayerCollision reads just one row. Ignoring
    // layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
    auto set = [&](int row, int column) {
        LayerMask& mask = impl_->collides[static_cast<std::size_t>(row)];
        const LayerMask bit = LayerMask{1} << column;
        mask = ignore ? (mask & ~bit) : (mask | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Proxies carry a copy of the old masks, so the objects are all added again; this costs time
    // in proportion to the number of colliders.
    for (auto& entry : impl_->entries) impl_->RefreshPairs(*entry);
    impl_->MarkChanged();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // A layer out of range is reported as not ignored, without a log entry.
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) return false;
    return !(impl_->collides[static_cast<std::size_t>(layerA)] & (LayerMask{1} << layerB));
}

// Does nothing for a collider already in the world. A refused second collider keeps a null entry_,
// which the other methods take to mean that it is not in the world.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_) return;
    RigidBody* body = LiveBodyOn(collider.gameObject());
    if (body && body->entry_) {
        LogError("Physics: \"" + collider.gameObject().Path() +
                 "\" has a second collider; a body takes one, so it stays out of the world");
        return;
    }
    // The entry lives on the heap by itself, so the pointers held by the collider, the body and
    // the Bullet object stay valid when the vector grows.
    auto entry = std::make_unique<PhysicsEntry>();
    entry->id = impl_->nextId++;
    entry->collider = &collider;
    collider.entry_ = entry.get();
    Build(*entry, body);
    impl_->Add(*entry);
    impl_->entries.push_back(std::move(entry));
    impl_->MarkChanged();
}

// Fills the entry from the collider's present state, for a new entry as well as one being rebuilt.
// The entry must be out of the Bullet world meanwhile, since its shape and object are replaced;
// the caller adds it afterwards.
void PhysicsWorld::Build(PhysicsEntry& entry, RigidBody* body) {
    Collider& collider = *entry.collider;
    const Transform& transform = collider.transform();
    entry.shape = collider.CreateShape();
    // A mirrored object has a negative scale, but a shape needs positive extents. The inner radius
    // follows the smallest axis: a scale of (2, -1, 3) becomes (2, 1, 3), and a radius of 0.5
    // stays 0.5.
    const Vec3 scale = glm::abs(transform.lossyScale());
    entry.shape->setLocalScaling(ToBullet(scale));
    entry.innerRadius = collider.InnerRadius() * std::min({scale.x, scale.y, scale.z});
    entry.position = transform.position();
    entry.rotation = transform.rotation();
    entry.objectLayer = collider.gameObject().layer;
    entry.layer = ValidLayer(collider.gameObject());
    if (body && entry.shape->isConcave()) {
        LogError("Physics: \"" + collider.gameObject().Path() +
                 "\" has a mesh collider, which cannot move; its body is left out and the mesh is static");
        // Dropped before entry.body is set, so the body's entry_ stays null and later calls such
        // as ApplyBodySettings pass it over.
        body = nullptr;
    }
    entry.body = body;
    if (body) {
        // No motion state is given, so the object's world transform is the one place its pose is
        // kept, and WriteBack reads it there.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.shape.get());
        info.m_startWorldTransform = Pose(entry.position, entry.rotation);
        auto rigid = std::make_unique<btRigidBody>(info);
        body->ApplySettings(*rigid, entry.innerRadius, gravity());
        // Puts back the velocity that Release saved, so a body that is rebuilt or returns to the
        // world moves on as before.
        rigid->setLinearVelocity(ToBullet(body->velocity_));
        rigid->setAngularVelocity(ToBullet(body->angularVelocity_));
        entry.heightFrozen = (body->constraints() & kFreezePositionY) != 0;
        entry.object = std::move(rigid);
        body->entry_ = &entry;
    } else {
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setWorldTransform(Pose(entry.position, entry.rotation));
        // This overwrites the whole set of flags, so it has to come before ApplySurface, which
        // adds the trigger bit.
        entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        entry.heightFrozen = false;
    }
    // With all poses equal, a new entry neither counts as moved in WriteBack nor gets blended from
    // an old place when drawn.
    entry.simulatedPosition = entry.previousPosition = entry.position;
    entry.simulatedRotation = entry.previousRotation = entry.rotation;
    entry.object->setUserPointer(&entry);
    ApplySurface(collider, *entry.object);
}

// A body leaving the world keeps the velocity it had, for when it comes back.
void PhysicsWorld::Release(PhysicsEntry& entry) {
    // Pending events that name this collider are blanked here, which is what lets Deliver notice
    // that a handler has taken it out.
    impl_->tracker.Forget(*entry.collider);
    impl_->Remove(entry);
    if (RigidBody* body = entry.body) {
        body->velocity_ = FromBullet(entry.rigid()->getLinearVelocity());
        body->angularVelocity_ = FromBullet(entry.rigid()->getAngularVelocity());
        body->entry_ = nullptr;
    }
    impl_->MarkChanged();
}

void PhysicsWorld::Unregister(Collider& collider) {
    PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    Release(*entry);
    collider.entry_ = nullptr;
    auto& entries = impl_->entries;
    // Erasing destroys the entry, so it comes last, after the collider and the body have let go of
    // it. The remaining entries keep the order in which they entered.
    entries.erase(
        std::find_if(entries.begin(), entries.end(), [entry](const auto& e) { return e.get() == entry; }));
}

// A static collider and a moving one are different Bullet types, so gaining or losing a body means
// a new object. The entry is reused, which keeps its id, its place in the list and the collider's
// pointer to it.
void PhysicsWorld::Rebuild(PhysicsEntry& entry, RigidBody* body) {
    Release(entry);
    Build(entry, body);
    impl_->Add(entry);
}

// The body takes the first collider on its object that is already in the world. If there is none
// yet, nothing happens here, and Register finds the body when a collider comes in.
void PhysicsWorld::AttachBody(RigidBody& body) {
    if (body.entry_) return;
    for (const auto& component : body.gameObject().components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->entry_) {
            Rebuild(*collider->entry_, &body);
            return;
        }
    }
}

void PhysicsWorld::DetachBody(RigidBody& body) {
    PhysicsEntry* entry = body.entry_;
    if (!entry) return;
    // An object going inactive takes its collider out right after; no use making it static first.
    if (!body.gameObject().activeInHierarchy()) {
        Unregister(*entry->collider);
    } else {
        Rebuild(*entry, nullptr);
    }
}

void PhysicsWorld::ApplyColliderSettings(Collider& collider) {
    // Friction, restitution and the trigger flag play no part in the pair filter, so the object
    // need not be added again. The shape is not made anew here; that happens in Build.
    if (PhysicsEntry* entry = collider.entry_) ApplySurface(collider, *entry->object);
    impl_->MarkChanged();
}

void PhysicsWorld::ApplyBodySettings(RigidBody& body) {
    PhysicsEntry* entry = body.entry_;
    if (!entry) return;
    body.ApplySettings(*entry->rigid(), entry->innerRadius, gravity());
    const bool frozen = (body.constraints() & kFreezePositionY) != 0;
    if (frozen != entry->heightFrozen) {
        entry->heightFrozen = frozen;
        // The frozen height matters to the pair filter only where some collider ignores such
        // bodies; without one the pairs would come out the same, and the cost of adding again is
        // spared.
        if (impl_->HasFloor()) impl_->RefreshPairs(*entry);
    }
    impl_->MarkChanged();
}

void PhysicsWorld::Wake() { impl_->MarkChanged(); }

void PhysicsWorld::SyncTransforms() {
    const Transform::SteadyReads steady;
    for (auto& owned : impl_->entries) {
        PhysicsEntry& entry = *owned;
        const GameObject& object = entry.collider->gameObject();
        // Compared with the raw layer, not the validated one, so an object on a layer that does
        // not exist is logged once and not at every sync.
        if (object.layer != entry.objectLayer) {
            entry.objectLayer = object.layer;
            entry.layer = ValidLayer(object);
            impl_->RefreshPairs(entry);
            impl_->MarkChanged();
        }
        const Transform& transform = object.transform();
        // Most colliders stand still between two looks: one version check spares reading the pose.
        const std::uint64_t version = transform.worldVersion();
        if (version == entry.worldVersion) continue;
        entry.worldVersion = version;
        const Vec3 position = transform.position();
        const Quat rotation = transform.rotation();
        // The version can change without a new pose, for instance through WriteBack's own writes.
        // Going on would then reset the body's previous pose and wake the world for nothing.
        if (position == entry.position && rotation == entry.rotation) continue;
        // Moved by code: the body jumps there, with no velocity made up from the jump.
        entry.position = entry.simulatedPosition = entry.previousPosition = position;
        entry.rotation = entry.simulatedRotation = entry.previousRotation = rotation;
        const btTransform pose = Pose(position, rotation);
        entry.object->setWorldTransform(pose);
        if (btRigidBody* rigid = entry.rigid()) {
            rigid->setInterpolationWorldTransform(pose);
            // The inertia tensor in world space depends on the rotation, so it has to follow the
            // new pose.
            rigid->updateInertiaTensor();
        }
        // updateAabbs reuses a static collider's bounds as they stand, so a move has to refresh
        // them here or the collider would still be found at its old place.
        impl_->world.updateSingleAabb(entry.object.get());
        entry.boundsCurrent = true;
        impl_->MarkChanged();
    }
}

bool PhysicsWorld::WriteBack() {
    bool moved = false;
    for (auto& owned : impl_->entries) {
        PhysicsEntry& entry = *owned;
        if (!entry.dynamic()) continue;
        const btTransform& pose = entry.object->getWorldTransform();
        const Vec3 position = FromBullet(pose.getOrigin());
        const Quat rotation = FromBullet(pose.getRotation());
        if (position == entry.simulatedPosition && rotation == entry.simulatedRotation) continue;
        moved = true;
        // The simulated pose holds Bullet's exact values, while entry.position holds what the
        // transform reports. The two can differ by rounding, so each is compared only with its own
        // source.
        entry.simulatedPosition = position;
        entry.simulatedRotation = rotation;
        Transform& transform = entry.collider->transform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Read back as the transform now reports it, so that the next look sees no move by code.
        entry.position = transform.position();
        entry.rotation = transform.rotation();
    }
    return moved;
}

// Still means exactly zero, not merely slow. WriteBack alone cannot tell, since a velocity may be
// too small to change a float position in one step.
bool PhysicsWorld::AllBodiesStill() const {
    return std::all_of(impl_->entries.begin(), impl_->entries.end(), [](const auto& entry) {
        const btRigidBody* rigid = entry->dynamic() ? entry->rigid() : nullptr;
        return !rigid || (rigid->getLinearVelocity().isZero() && rigid->getAngularVelocity().isZero());
    });
}

void PhysicsWorld::Step(float seconds) {
    // Comes before the test for rest, because a transform moved by code sets the changed flag
    // here.
    SyncTransforms();
    if (!impl_->changed && impl_->atRest) return;
    // Cleared before the step and not after it, so that whatever a handler sets during Deliver
    // still counts for the next step.
    impl_->changed = false;
    for (auto& entry : impl_->entries) {
        entry->previousPosition = entry->simulatedPosition;
        entry->previousRotation = entry->simulatedRotation;
    }
    impl_->world.StepInSubsteps(seconds, kSubsteps, impl_->tracker);
    ++impl_->generation;
    const bool moved = WriteBack();
    // A step that moved nothing also leaves the previous and simulated poses equal, so drawing has
    // nothing to blend while later steps are skipped.
    impl_->atRest = !moved && AllBodiesStill();
    Deliver();
}

void PhysicsWorld::ShowPosesBetweenSteps(float fraction) {
    // If the last drawing's poses were still in place, they would be saved below as the exact
    // ones, so they are undone first.
    RestorePoses();
    for (auto& owned : impl_->entries) {
        const PhysicsEntry& entry = *owned;
        if (!entry.dynamic()) continue;
        if (entry.previousPosition == entry.simulatedPosition &&
            entry.previousRotation == entry.simulatedRotation)
            continue;
        Transform& transform = entry.collider->transform();
        // Put somewhere by code since the step: it is drawn where it was put.
        if (transform.position() != entry.position || transform.rotation() != entry.rotation) continue;
        impl_->held.push_back({&transform, transform.localPosition, transform.localRotation});
        // From x = 1 before the step to x = 2 after it, a fraction of 0.25 draws the body at 1.25.
        transform.SetPosition(glm::mix(entry.previousPosition, entry.simulatedPosition, fraction));
        transform.SetRotation(glm::slerp(entry.previousRotation, entry.simulatedRotation, fraction));
    }
}

// The list holds plain pointers, so the transforms must still exist when this runs. With nothing
// held it does nothing.
void PhysicsWorld::RestorePoses() {
    // The local values exactly as they were, so that the next step sees no move by code.
    for (const Impl::HeldPose& pose : impl_->held) {
        pose.transform->localPosition = pose.localPosition;
        pose.transform->localRotation = pose.localRotation;
    }
    impl_->held.clear();
}

void PhysicsWorld::Deliver() {
    auto& events = impl_->tracker.events();
    // All velocities are read before the first call, because a handler may change a velocity or
    // remove a body that a later event refers to.
    for (PhysicsEvent& event : events) {
        event.velocityA = VelocityOf(event.a);
        event.velocityB = VelocityOf(event.b);
    }
    // Indexes, and the event read afresh after each call: a call may take a collider out of the
    // world, which blanks its remaining events.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!events[i].a || !events[i].b) continue;
        switch (events[i].kind) {
            case PhysicsEvent::Kind::Contact: {
                const Collision forA = MakeCollision(events[i], true);
                SendTo(*events[i].a, [&](Component& c) { c.OnCollisionEnter(forA); });
                // The handlers of a may just have taken either collider out, so the event is
                // looked at again before b is told.
                if (!events[i].a || !events[i].b) break;
                const Collision forB = MakeCollision(events[i], false);
                SendTo(*events[i].b, [&](Component& c) { c.OnCollisionEnter(forB); });
                break;
            }
            case PhysicsEvent::Kind::TriggerEnter:
            case PhysicsEvent::Kind::TriggerExit: {
                const bool enter = events[i].kind == PhysicsEvent::Kind::TriggerEnter;
                auto call = [enter](Component& c, Collider& other) {
                    enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
                };
                Collider& b = *events[i].b;
                SendTo(*events[i].a, [&](Component& c) { call(c, b); });
                if (!events[i].a || !events[i].b) break;
                Collider& a = *events[i].a;
                SendTo(*events[i].b, [&](Component& c) { call(c, a); });
                break;
            }
        }
    }
    // Cleared only at the end, since Tracker's Forget has to find the undelivered events in the
    // list while handlers run.
    impl_->tracker.ClearEvents();
}

}  // namespace engine
