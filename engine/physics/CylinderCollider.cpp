/*
 * Builds a Bullet cylinder from half extents, with half the height on the chosen axis: radius 1
 * and height 4 along X give (2, 1, 1), and an inner radius of min(1, 2) = 1.
 */
#include "engine/physics/CylinderCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape() const {
    const float half = 0.5f * height_;
    switch (axis_) {
        case ShapeAxis::X:
            return std::make_unique<btCylinderShapeX>(btVector3(half, radius_, radius_));
        case ShapeAxis::Z:
            return std::make_unique<btCylinderShapeZ>(btVector3(radius_, radius_, half));
        case ShapeAxis::Y:
            break;
    }
    return std::make_unique<btCylinderShape>(btVector3(radius_, half, radius_));
}

float CylinderCollider::InnerRadius() const { return std::min(radius_, 0.5f * height_); }

}  // namespace engine
