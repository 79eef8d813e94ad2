/*
 * Measures how far a point lies from a shape's edge and turns that distance into pixel coverage.
 * The functions keep no state, and Coverage expects pixels, so a distance measured in other units
 * must be scaled first.
 */
#include "engine/ui/sprites/ShapeDistance.h"

#include <algorithm>
#include <cmath>

namespace engine::shape {

float Circle(Vec2 point, Vec2 centre, float radius) { return glm::length(point - centre) - radius; }

// The abs folds the inside of the circle onto the outside, so one test serves both edges of the
// band.
float Ring(Vec2 point, Vec2 centre, float radius, float thickness) {
    return std::abs(glm::length(point - centre) - radius) - 0.5f * thickness;
}

float RoundedBox(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    // Measured from the box shrunk by the radius, which is added back by the subtraction below.
    // With half size 1 and radius 0.2, the point (1, 0) gives q = (0.2, -0.8) and a distance of 0;
    // the centre gives -1.
    const Vec2 q = glm::abs(point - centre) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(Vec2 point, Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // Equal ends leave no direction to project on, so t stays 0 and the stroke becomes a disc.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - from - along * t) - 0.5f * thickness;
}

float Polygon(Vec2 point, std::span<const Vec2> corners) {
    float nearestSquared = INFINITY;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 edge = corners[j] - corners[i];
        const Vec2 toPoint = point - corners[i];
        // The squared length is a divisor, so neighbouring corners must differ.
        const float t = std::clamp(glm::dot(toPoint, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        const Vec2 offset = toPoint - edge * t;
        nearestSquared = std::min(nearestSquared, glm::dot(offset, offset));
        // Even-odd crossing of a ray towards +x.
        const bool spansPoint = (corners[i].y > point.y) != (corners[j].y > point.y);
        // edge.y cannot be zero here: spansPoint is tested first and is false for a level edge.
        if (spansPoint && point.x < corners[i].x + edge.x * (point.y - corners[i].y) / edge.y)
            inside = !inside;
    }
    const float distance = std::sqrt(nearestSquared);
    return inside ? -distance : distance;
}

Vec2 Rotated(Vec2 point, Vec2 centre, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 d = point - centre;
    return centre + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

// On the edge this gives 0.5; a quarter pixel inside gives 0.75.
float Coverage(float distanceInPixels) { return std::clamp(0.5f - distanceInPixels, 0.0f, 1.0f); }

}  // namespace engine::shape
