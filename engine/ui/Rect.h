#pragma once
// An upright rectangle in UI units.
#include <span>

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges count as inside, so elements that share an edge both answer for it.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // No area: nothing drawn in it shows. Also true of the inside-out result of two that miss.
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

// The part two rectangles share; where they do not meet, an inside-out one that contains no point.
inline Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// The upright bounds of some points; an empty rectangle at the origin for none.
inline Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

// The upright bounds of a rectangle carried by a 2D affine map (moved, scaled, turned).
inline Rect MappedBounds(const Mat3& map, const Rect& rect) {
    const Vec2 corners[] = {Vec2(map * Vec3(rect.min, 1.0f)), Vec2(map * Vec3(rect.max.x, rect.min.y, 1.0f)),
                            Vec2(map * Vec3(rect.max, 1.0f)), Vec2(map * Vec3(rect.min.x, rect.max.y, 1.0f))};
    return BoundsOf(corners);
}

}  // namespace engine
