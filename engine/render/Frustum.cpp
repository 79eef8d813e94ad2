#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // Clip space keeps -w ≤ x, y, z ≤ w: each bound is the fourth row plus or minus another.
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(2 * axis)] = rows[3] + rows[axis];
        planes_[static_cast<std::size_t>(2 * axis + 1)] = rows[3] - rows[axis];
    }
    for (Vec4& plane : planes_) {
        const float length = glm::length(Vec3(plane));
        if (length > 0.0f) plane /= length;
    }
}

bool Frustum::IntersectsSphere(const Vec3& centre, float radius) const {
    for (const Vec4& plane : planes_) {
        if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
