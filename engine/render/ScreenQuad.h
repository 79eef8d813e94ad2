#pragma once
// A 2D quad in window pixels (origin at the bottom left), for the UI drawn over the 3D view. Corners
// go bottom-left, bottom-right, top-right, top-left, so a quad may be rotated or skewed. Colours are
// display (sRGB) values with straight alpha, drawn as they are.
#include <array>

#include "engine/math/Vector.h"

namespace engine {

struct ScreenQuad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs{Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)};
    Vec4 colour{1.0f};

    // An upright rectangle from `min` to `max`, the whole texture on it.
    static ScreenQuad Rect(Vec2 min, Vec2 max, Vec4 colour = Vec4(1.0f)) {
        ScreenQuad quad;
        quad.corners = {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
        quad.colour = colour;
        return quad;
    }
};

}  // namespace engine
