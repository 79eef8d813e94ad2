/*
 * Both functions work on planes stored as (normal, d), where a point p on the plane satisfies n·p
 * + d = 0.
 */
#include "engine/render/ReflectionMath.h"

namespace engine {

Mat4 CalculateReflectionMatrix(const Vec4& plane) {
    const Vec3 n(plane);
    const float d = plane.w;
    Mat4 reflection(1.0f);
    // Element [column][row]: row r holds the mirror of the unit vectors, column 3 the shift.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            reflection[column][row] = (row == column ? 1.0f : 0.0f) - 2.0f * n[row] * n[column];
        }
        // For the plane y = 2, (0, 1, 0, -2), the y scale is -1 and this shift 4, so y = 5 lands
        // on -1.
        reflection[3][row] = -2.0f * d * n[row];
    }
    return reflection;
}

Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& point, const Vec3& normal, float sideSign,
                      float clipPlaneOffset) {
    const Vec3 onPlane = point + normal * clipPlaneOffset;
    const Vec3 cameraPoint(worldToCamera * Vec4(onPlane, 1.0f));
    // The w of 0 keeps the camera's translation out of the direction.
    const Vec3 cameraNormal(worldToCamera * Vec4(normal, 0.0f));
    const float length = glm::length(cameraNormal);
    const Vec3 unit = length > 0.00001f ? cameraNormal / length * sideSign : Vec3(0.0f);
    return Vec4(unit, -glm::dot(cameraPoint, unit));
}

}  // namespace engine
