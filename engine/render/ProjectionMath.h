#pragma once
// Projection matrices in GL's clip space (camera looks down -z, depth from -1 at the near plane to
// +1 at the far plane), which is what a camera's projectionMatrix holds. Pure math, no GL.
#include "engine/math/Vector.h"

namespace engine {

// `fieldOfView` is the vertical angle in degrees.
Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip);
Mat4 OrthographicProjection(float left, float right, float bottom, float top, float nearClip, float farClip);

// `projection` with its near plane replaced by `clipPlane` (a, b, c, d in camera space: points with
// a·x + b·y + c·z + d = 0 land on depth -1), keeping the far side of the frustum usable. Lengyel's
// oblique near-plane clipping; the plane must face away from the camera (d < 0 for a plane in front).
Mat4 ObliqueProjection(const Mat4& projection, const Vec4& clipPlane);

}  // namespace engine
