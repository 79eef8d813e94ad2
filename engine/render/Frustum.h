#pragma once
// The six planes of a view volume, taken from a view-projection matrix (Gribb and Hartmann), so an
// oblique near plane culls too. A sphere is outside when it lies wholly behind any plane.
#include <array>

#include "engine/math/Vector.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool IntersectsSphere(const Vec3& centre, float radius) const;

private:
    // (a, b, c, d) with the inside where a·x + b·y + c·z + d ≥ 0, (a, b, c) of unit length.
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
