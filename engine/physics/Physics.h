/*
 * Free functions that pass each call on to the physics world of the engine Engine::Require()
 * returns, so callers need no world in hand. Unless told otherwise, queries look at every layer
 * and leave triggers out.
 */
#pragma once
// The current engine's physics, for game code: queries against a layer mask, and which layers
// collide.
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/platform/Engine.h"

namespace engine {

// The direction may have any length but zero, as it is normalized: (0, 0, 2) with maxDistance 5
// ends 5 units away. A zero direction or a maxDistance of 0 or less gives no hit.
inline std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                         LayerMask mask = Layers::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Ignore) {
    return Engine::Require().physics.Raycast(origin, direction, maxDistance, mask, triggers);
}
// A ray as cameras cast it through the screen.
inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                         LayerMask mask = Layers::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Ignore) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}
// The hit's distance is how far the sphere's centre travels: radius 1 cast from the origin at a
// ball of radius 1 centred 10 units ahead gives 8. Shapes overlapped at the start are passed over,
// and a radius of 0 or less gives no hit.
inline std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                            float maxDistance, LayerMask mask = Layers::kEverything,
                                            QueryTriggers triggers = QueryTriggers::Ignore) {
    return Engine::Require().physics.SphereCast(origin, radius, direction, maxDistance, mask, triggers);
}
// Lists each collider once, in order of registration; touching counts as overlapping.
inline std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius,
                                            LayerMask mask = Layers::kEverything,
                                            QueryTriggers triggers = QueryTriggers::Ignore) {
    return Engine::Require().physics.OverlapSphere(centre, radius, mask, triggers);
}
// Stops at the first overlap found, so it is the cheaper choice when only yes or no matters.
inline bool CheckSphere(const Vec3& centre, float radius, LayerMask mask = Layers::kEverything,
                        QueryTriggers triggers = QueryTriggers::Ignore) {
    return Engine::Require().physics.CheckSphere(centre, radius, mask, triggers);
}
inline void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    Engine::Require().physics.IgnoreLayerCollision(layerA, layerB, ignore);
}

}  // namespace engine
