#include "engine/render/ProjectionMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float Sign(float value) {
    if (value > 0.0f) return 1.0f;
    if (value < 0.0f) return -1.0f;
    return 0.0f;
}

}  // namespace

Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 OrthographicProjection(float left, float right, float bottom, float top, float nearClip, float farClip) {
    return glm::ortho(left, right, bottom, top, nearClip, farClip);
}

Mat4 ObliqueProjection(const Mat4& projection, const Vec4& clipPlane) {
    // The corner of the view volume opposite the plane, in camera space; scaling the plane so that
    // this corner stays on the far plane keeps the depth range from collapsing.
    const Vec4 corner = glm::inverse(projection) * Vec4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
    const Vec4 scaled = clipPlane * (2.0f / glm::dot(clipPlane, corner));
    Mat4 oblique = projection;
    // GLM is column-major: element [column][row]. The third row becomes scaled - fourth row.
    for (int column = 0; column < 4; ++column) {
        oblique[column][2] = scaled[column] - oblique[column][3];
    }
    return oblique;
}

}  // namespace engine
