/*
 * Turns fill settings into quads of the unit square. FillQuads clamps the amount and settles both
 * ends itself, nothing at 0 and the whole square at 1, so LinearFill and RadialFill see only
 * amounts strictly between. RadialFill walks the sweep from bend to bend and makes one triangle
 * for each stretch.
 */
#include "engine/ui/image/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

UnitQuad Box(Vec2 min, Vec2 max) { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }

UnitQuad LinearFill(const FillSettings& fill, float amount) {
    const bool fromFar = fill.origin == 1;
    // From the far side, an amount of 0.25 covers 0.75 to 1.
    const float start = fromFar ? 1.0f - amount : 0.0f;
    const float end = fromFar ? 1.0f : amount;
    if (fill.method == FillMethod::Horizontal) return Box({start, 0.0f}, {end, 1.0f});
    return Box({0.0f, start}, {1.0f, end});
}

// Where the ray from the centre at `degrees` leaves the unit square.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Scaling by the larger component puts the point on an edge: at 45° both are about 0.707,
    // which gives the corner (1, 1).
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

FillQuadList RadialFill(const FillSettings& fill, float amount) {
    constexpr std::array<float, 4> kOriginDegrees{-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kOriginDegrees[static_cast<std::size_t>(std::clamp(fill.origin, 0, 3))];
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * amount;
    // The sweep's edge bends only at the square's corners, every 90° from 45°.
    FixedList<float, 6> bends;
    bends.push_back(0.0f);
    // Adding 720 keeps fmod's operand positive. Clockwise from the bottom: -(45 + 90) + 720 = 585,
    // which leaves 45° to the first corner.
    const float firstCorner = std::fmod(turn * (45.0f - start) + 720.0f, 90.0f);
    for (float offset = firstCorner; offset < sweep; offset += 90.0f)
        if (offset > 0.0f) bends.push_back(offset);
    bends.push_back(sweep);

    FillQuadList quads;
    const Vec2 centre(0.5f);
    // Clockwise from the bottom, an amount of 0.25 has bends 0, 45 and 90, so two triangles.
    for (std::size_t i = 0; i + 1 < bends.size(); ++i) {
        const Vec2 from = EdgePoint(start + turn * bends[i]);
        const Vec2 to = EdgePoint(start + turn * bends[i + 1]);
        quads.push_back({centre, from, to, to});
    }
    return quads;
}

}  // namespace

FillQuadList FillQuads(const FillSettings& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (fill.method == FillMethod::Radial360 && amount > 0.0f && amount < 1.0f)
        return RadialFill(fill, amount);
    FillQuadList quads;
    if (amount > 0.0f)
        quads.push_back(amount >= 1.0f ? Box(Vec2(0.0f), Vec2(1.0f)) : LinearFill(fill, amount));
    return quads;
}

}  // namespace engine
