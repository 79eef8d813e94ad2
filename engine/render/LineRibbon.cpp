#include "engine/render/LineRibbon.h"

namespace engine {
namespace {

Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// The direction the line runs at point i: the mean of the segments on either side.
Vec3 Tangent(std::span<const Vec3> points, std::size_t i) {
    const Vec3 before = i > 0 ? points[i] - points[i - 1] : Vec3(0.0f);
    const Vec3 after = i + 1 < points.size() ? points[i + 1] - points[i] : Vec3(0.0f);
    return SafeNormalize(SafeNormalize(before, Vec3(0.0f)) + SafeNormalize(after, Vec3(0.0f)), kRight);
}

float Length(std::span<const Vec3> points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void AppendLineRibbon(std::span<const Vec3> points, const LineStyle& style, const LineViewer& viewer,
                      std::vector<LineVertex>& vertices, std::vector<std::uint32_t>& indices) {
    if (points.size() < 2) return;
    const float total = Length(points);
    float along = 0.0f;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += glm::distance(points[i - 1], points[i]);
        const Vec3 toViewer = viewer.orthographic ? -viewer.forward : viewer.position - points[i];
        const Vec3 tangent = Tangent(points, i);
        // Perpendicular to the line and to the view: the ribbon's width lies flat to the eye.
        const Vec3 side =
            SafeNormalize(glm::cross(tangent, toViewer), SafeNormalize(glm::cross(tangent, kUp), kRight));
        // How far along the line the point is, as a fraction of its length (of its points, for none).
        const float t = total > 0.0f ? along / total : static_cast<float>(i) / (points.size() - 1);
        const float halfWidth = 0.5f * glm::mix(style.startWidth, style.endWidth, t);
        const Vec4 colour = glm::mix(style.startColor, style.endColor, t);
        vertices.push_back({points[i] - side * halfWidth, colour, {t, 0.0f}});
        vertices.push_back({points[i] + side * halfWidth, colour, {t, 1.0f}});
    }
    for (std::uint32_t segment = 0; segment + 1 < points.size(); ++segment) {
        const std::uint32_t a = first + 2 * segment;
        // Outward (toward the viewer) by cross(b - a, c - a), as every mesh is wound.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

}  // namespace engine
