#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    // Bullet measures the straight part only; a capsule shorter than its two end caps is a sphere.
    const float straight = std::max(0.0f, height_ - 2.0f * radius_);
    switch (axis_) {
        case ShapeAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius_, straight);
        case ShapeAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius_, straight);
        case ShapeAxis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius_, straight);
}

}  // namespace engine
