/*
 * Makes a Bullet sphere of the unscaled radius; the caller owns it.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(radius_);
}

}  // namespace engine
