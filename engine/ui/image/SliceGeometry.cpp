/*
 * Cuts a rectangle into a three by three grid and pairs each cell with the same cell of the
 * sprite's uv. Cuts works out the positions along one axis; the uv lines come straight from the
 * two uv rectangles, so a border shrunk to fit still shows all of its texture.
 */
#include "engine/ui/image/SliceGeometry.h"

#include <array>

namespace engine {

namespace {

// The four cut lines along one axis: edge, border, border, edge.
std::array<float, 4> Cuts(float min, float max, float lowBorder, float highBorder) {
    const float length = max - min;
    const float borders = lowBorder + highBorder;
    // Borders of 30 and 30 in a length of 40 are scaled by 40 / 60 to 20 each, leaving no middle.
    const float shrink = borders > length && borders > 0.0f ? length / borders : 1.0f;
    return {min, min + lowBorder * shrink, max - highBorder * shrink, max};
}

}  // namespace

SlicedQuadList SliceQuads(const Rect& rect, Vec4 border, const Rect& outerUv, const Rect& innerUv) {
    const auto xs = Cuts(rect.min.x, rect.max.x, border.x, border.z);
    const auto ys = Cuts(rect.min.y, rect.max.y, border.y, border.w);
    const std::array<float, 4> us{outerUv.min.x, innerUv.min.x, innerUv.max.x, outerUv.max.x};
    const std::array<float, 4> vs{outerUv.min.y, innerUv.min.y, innerUv.max.y, outerUv.max.y};
    SlicedQuadList quads;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            quads.push_back({{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                             {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}});
        }
    }
    return quads;
}

}  // namespace engine
