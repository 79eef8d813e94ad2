// The world's ray, sphere-cast and overlap queries. Each first reads the transforms, so it sees
// objects where code has just put them; a cast asked again of a world that has not changed since is
// answered as it was.
#include <algorithm>
#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// What a query may see: a collider on a layer of the mask, and a trigger only when asked.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        const PhysicsEntry* entry = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!entry || !(mask & (LayerMask{1} << entry->layer))) return false;
        return triggers == QueryTriggers::Collide || !entry->collider->isTrigger();
    }
};

class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(proxy); }

private:
    QueryFilter filter_;
};

// The first thing a swept sphere meets, in two passes. While Bullet walks its tree, a ball is solved
// at once in closed form, exactly and at a fraction of GJK's cost (balls are most of what the guide
// and the computer cast against), and any other shape is put aside. Then the shapes put aside are
// swept with GJK, skipping those that lie beyond the closest hit, such as the far cushions.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btConvexShape& sphere, const btTransform& from, const btTransform& to,
                  QueryFilter filter)
        : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()),
          sphere_(sphere),
          from_(from),
          to_(to),
          radius_(sphere.getMargin()),
          filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter_.Accepts(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto& self = const_cast<SweepCallback&>(*this);
        if (object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            self.SweepAgainstSphere(*object);
            return false;
        }
        // Too many to put aside: swept now.
        if (setAsideCount_ == setAside_.size()) return true;
        self.setAside_[self.setAsideCount_++] = proxy;
        return false;
    }

    void SweepSetAside() {
        for (std::size_t i = 0; i < setAsideCount_; ++i) {
            const btBroadphaseProxy& proxy = *setAside_[i];
            if (BeyondClosestHit(proxy)) continue;
            const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
            btCollisionWorld::objectQuerySingle(&sphere_, from_, to_, const_cast<btCollisionObject*>(object),
                                                object->getCollisionShape(), object->getWorldTransform(),
                                                *this, 0.0f);
        }
    }

    // A shape the sphere already overlaps is met at once, at no distance: it is not in the way.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    // Whether the sphere could only reach the proxy's bounds after the closest hit so far, which
    // spares a GJK sweep against the far cushions once a ball on the way has been met.
    bool BeyondClosestHit(const btBroadphaseProxy& proxy) const {
        const btVector3 lower = proxy.m_aabbMin - btVector3(radius_, radius_, radius_);
        const btVector3 upper = proxy.m_aabbMax + btVector3(radius_, radius_, radius_);
        const btVector3 path = m_convexToWorld - m_convexFromWorld;
        btScalar entry = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar from = m_convexFromWorld[axis];
            if (btFabs(path[axis]) < SIMD_EPSILON) continue;
            const btScalar t0 = (lower[axis] - from) / path[axis];
            const btScalar t1 = (upper[axis] - from) / path[axis];
            entry = btMax(entry, btMin(t0, t1));
        }
        return entry > m_closestHitFraction;
    }

    void SweepAgainstSphere(const btCollisionObject& object) {
        const auto& sphere = static_cast<const btSphereShape&>(*object.getCollisionShape());
        const btVector3 centre = object.getWorldTransform().getOrigin();
        const btScalar reach = radius_ + sphere.getRadius();
        const btVector3 path = m_convexToWorld - m_convexFromWorld;
        const btVector3 apart = m_convexFromWorld - centre;
        // |apart + t·path| = reach, for the first t in (0, 1].
        const btScalar a = path.length2();
        const btScalar b = apart.dot(path);
        const btScalar c = apart.length2() - reach * reach;
        if (c <= 0.0f || b >= 0.0f) return;  // overlapping at the start, or moving away
        const btScalar discriminant = b * b - a * c;
        if (discriminant < 0.0f) return;
        const btScalar fraction = (-b - btSqrt(discriminant)) / a;
        if (fraction > m_closestHitFraction) return;
        const btVector3 normal = (apart + fraction * path) / reach;
        m_closestHitFraction = fraction;
        m_hitNormalWorld = normal;
        m_hitPointWorld = centre + normal * sphere.getRadius();
        m_hitCollisionObject = &object;
    }

    const btConvexShape& sphere_;
    btTransform from_;
    btTransform to_;
    float radius_;
    QueryFilter filter_;
    std::array<const btBroadphaseProxy*, 64> setAside_{};
    std::size_t setAsideCount_ = 0;
};

// Every collider that overlaps or touches the probe; points a little apart do not count.
template <typename Visit>
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(QueryFilter filter, Visit visit) : filter_(filter), visit_(visit) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return !done_ && filter_.Accepts(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0.0f) return 0.0f;
        // One side is the probe, which has no entry.
        const btCollisionObjectWrapper* hit = EntryOf(first->getCollisionObject()) ? first : second;
        done_ = !visit_(*EntryOf(hit->getCollisionObject()));
        return 0.0f;
    }

private:
    QueryFilter filter_;
    Visit visit_;
    bool done_ = false;
};

template <typename Visit>
void VisitOverlaps(btCollisionWorld& world, const Vec3& centre, float radius, QueryFilter filter,
                   Visit visit) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapCallback<Visit> callback(filter, visit);
    world.contactTest(&probe, callback);
}

RaycastHit MakeHit(const btVector3& point, const btVector3& normal, float fraction, float maxDistance,
                   const btCollisionObject* object) {
    return {FromBullet(point), glm::normalize(FromBullet(normal)), fraction * maxDistance,
            EntryOf(object)->collider};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) {
    if (maxDistance <= 0.0f || glm::dot(direction, direction) == 0.0f) return std::nullopt;
    SyncTransforms();
    const CastQuestion question{origin, 0.0f, direction, maxDistance, mask, triggers};
    return impl_->casts.Answer(question, impl_->generation, [&]() -> std::optional<RaycastHit> {
        const btVector3 from = ToBullet(origin);
        const btVector3 to = ToBullet(origin + glm::normalize(direction) * maxDistance);
        RayCallback callback(from, to, {mask, triggers});
        impl_->world.rayTest(from, to, callback);
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.m_hitPointWorld, callback.m_hitNormalWorld, callback.m_closestHitFraction,
                       maxDistance, callback.m_collisionObject);
    });
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) {
    if (maxDistance <= 0.0f || radius <= 0.0f || glm::dot(direction, direction) == 0.0f) return std::nullopt;
    SyncTransforms();
    const CastQuestion question{origin, radius, direction, maxDistance, mask, triggers};
    return impl_->casts.Answer(question, impl_->generation, [&]() -> std::optional<RaycastHit> {
        const btVector3 from = ToBullet(origin);
        const btVector3 to = ToBullet(origin + glm::normalize(direction) * maxDistance);
        btSphereShape sphere(radius);
        const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        SweepCallback callback(sphere, start, end, {mask, triggers});
        impl_->world.convexSweepTest(&sphere, start, end, callback);
        callback.SweepSetAside();
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.m_hitPointWorld, callback.m_hitNormalWorld, callback.m_closestHitFraction,
                       maxDistance, callback.m_hitCollisionObject);
    });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    SyncTransforms();
    std::vector<const PhysicsEntry*> found;
    VisitOverlaps(impl_->world, centre, radius, {mask, triggers}, [&found](const PhysicsEntry& entry) {
        found.push_back(&entry);
        return true;
    });
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> colliders;
    colliders.reserve(found.size());
    for (const PhysicsEntry* entry : found) colliders.push_back(entry->collider);
    return colliders;
}

bool PhysicsWorld::CheckSphere(const Vec3& centre, float radius, LayerMask mask, QueryTriggers triggers) {
    SyncTransforms();
    bool any = false;
    VisitOverlaps(impl_->world, centre, radius, {mask, triggers}, [&any](const PhysicsEntry&) {
        any = true;
        return false;
    });
    return any;
}

}  // namespace engine
