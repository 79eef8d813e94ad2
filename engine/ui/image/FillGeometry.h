#pragma once
// The part of a rectangle a filled image shows, as quads in the unit square ((0, 0) bottom left to
// (1, 1)); the image maps them onto its rectangle and its sprite's uv alike. A radial fill is cut
// from triangles (a quad whose last two corners are the same), so it stops exactly at its angle.
// Angles are measured in the unit square, so a fill of 1/8 reaches a corner whatever the shape.
#include <array>

#include "engine/math/Vector.h"
#include "engine/ui/image/FixedList.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
// 1 right, 2 top, 3 left (from the centre towards that edge's middle).
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;
};

using UnitQuad = std::array<Vec2, 4>;
// A full turn is cut at most into five triangles: up to the first corner, three corner to corner,
// and on to the end.
using FillQuadList = FixedList<UnitQuad, 5>;

FillQuadList FillQuads(const FillSettings& fill);

}  // namespace engine
