/*
 * Turns a camera's pose and lens fields into view and projection matrices, and maps points between
 * world, viewport and screen with them. Matrices are worked out afresh on each call unless one was
 * set explicitly, so a change of transform, field or target counts at once. The way back from the
 * viewport goes through ViewportSegment, which inverts the combined matrix and so serves
 * perspective, orthographic and explicitly set projections alike.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Engine.h"
#include "engine/render/ProjectionMath.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Vec3 Project(const Mat4& matrix, const Vec3& point) {
    const Vec4 clip = matrix * Vec4(point, 1.0f);
    // The perspective divide: w must not be 0, as it is for a point in the plane of a perspective
    // camera's eye.
    return Vec3(clip) / clip.w;
}

}  // namespace

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const int height = pixelHeight();
    // A target without height gives a square view instead of a division by zero.
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    const Transform& pose = transform();
    // Built from position and rotation alone, so the object's scale does not stretch view
    // distances.
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
    // Engine space looks down +z, GL's camera space down -z: this flip is the only place they meet.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    if (projection_) return *projection_;
    if (orthographic) {
        // Size 5 on a 1600 × 800 target: aspect 2, so the view spans -10 … 10 across and -5 … 5
        // up.
        const float halfWidth = orthographicSize * aspect();
        return OrthographicProjection(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                                      nearClipPlane, farClipPlane);
    }
    return PerspectiveProjection(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::CalculateObliqueMatrix(const Vec4& clipPlane) const {
    return ObliqueProjection(projectionMatrix(), clipPlane);
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Engine::Require().screenSize.width;
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Engine::Require().screenSize.height;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Mat4 view = worldToCameraMatrix();
    const Vec3 ndc = Project(projectionMatrix() * view, world);
    // Taken from camera space, not from the projected depth, which is not linear under
    // perspective: a point 5 units ahead has z = -5, so distance 5.
    const float distance = -(view * Vec4(world, 1.0f)).z;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

std::pair<Vec3, Vec3> Camera::ViewportSegment(const Vec3& viewport) const {
    const Mat4 clipToWorld = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    return {Project(clipToWorld, {x, y, -1.0f}), Project(clipToWorld, {x, y, 1.0f})};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const auto [nearPoint, farPoint] = ViewportSegment(viewport);
    // Along the segment to the plane `viewport.z` in front of the camera.
    const Mat4 view = worldToCameraMatrix();
    // Measured rather than read from nearClipPlane and farClipPlane, because a projection set
    // explicitly may have other planes.
    const float nearDistance = -(view * Vec4(nearPoint, 1.0f)).z;
    const float farDistance = -(view * Vec4(farPoint, 1.0f)).z;
    // With planes at 0.3 and 1000 and a z of 10, t = 9.7 / 999.7, about 0.0097. A z beyond either
    // plane extrapolates along the same line.
    const float t = (viewport.z - nearDistance) / (farDistance - nearDistance);
    return glm::mix(nearPoint, farPoint, t);
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const auto [nearPoint, farPoint] = ViewportSegment(viewport);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::Render() { Engine::Require().render.RenderCamera(*this); }

void Camera::OnEnable() { Engine::Require().render.Register(*this); }
void Camera::OnDisable() { Engine::Require().render.Unregister(*this); }

}  // namespace engine
