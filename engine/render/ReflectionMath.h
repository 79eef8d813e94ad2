#pragma once
// The two pieces of planar-reflection math: the matrix that mirrors space in a plane, and a world
// plane carried into a camera's space, as the near plane of an oblique projection wants it.
#include "engine/math/Vector.h"

namespace engine {

// Mirrors points in the plane n·x + d = 0, with `plane` = (n, d) and n of unit length.
Mat4 CalculateReflectionMatrix(const Vec4& plane);

// The plane through `point` + `normal` × `clipPlaneOffset` with that normal (times `sideSign`), in the
// space of `worldToCamera`, as (a, b, c, d). The normal becomes zero when it vanishes in that space.
Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& point, const Vec3& normal, float sideSign,
                      float clipPlaneOffset);

}  // namespace engine
