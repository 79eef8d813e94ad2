#pragma once
// A polyline as a flat ribbon of triangles turned toward the viewer, with width and colour blended
// from start to end along its length. Pure geometry, so it can be tested without a GPU.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct LineVertex {
    Vec3 position;
    Vec4 colour;
    // x runs 0 … 1 along the line, y is 0 on one edge and 1 on the other.
    Vec2 uv;
};

struct LineStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Vec4 startColor{1.0f};
    Vec4 endColor{1.0f};
};

struct LineViewer {
    Vec3 position{0.0f};
    // Used instead of the position for an orthographic view, where every ray is parallel.
    Vec3 forward = kForward;
    bool orthographic = false;
};

// Appends two vertices per point and two triangles per segment (wound toward the viewer) to
// `vertices` and `indices`; fewer than two points add nothing.
void AppendLineRibbon(std::span<const Vec3> points, const LineStyle& style, const LineViewer& viewer,
                      std::vector<LineVertex>& vertices, std::vector<std::uint32_t>& indices);

}  // namespace engine
