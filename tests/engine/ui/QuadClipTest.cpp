// Cutting a quad to a rectangle: what is inside stays whole, what is outside goes, and a cut part
// covers exactly the shared area with the texture it covered before.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/QuadClip.h"

namespace {

using engine::Rect;
using engine::ScreenQuad;
using engine::Vec2;

// A 100 × 100 square, so a piece kept whole by it can cover at most 10000, and every case area
// below follows from this rectangle.
constexpr Rect kClip{{100, 100}, {200, 200}};

// Area of a quad drawn as the triangles (0, 1, 2) and (0, 2, 3).
float AreaOf(const ScreenQuad& quad) {
    // Half the cross product of two edges. The absolute value makes the winding irrelevant, and a
    // triangle whose corners fall on one line adds nothing.
    const auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    return triangle(quad.corners[0], quad.corners[1], quad.corners[2]) +
           triangle(quad.corners[0], quad.corners[2], quad.corners[3]);
}

// Starts from an upright square and rotates each corner about the centre, counter-clockwise with y
// up. With half 50 and 45 degrees the corner offset (-50, -50) becomes (0, -70.7), so the square
// stands on a tip that reaches 20.7 past the clip's edge.
ScreenQuad Turned(Vec2 centre, float half, float degrees) {
    ScreenQuad quad = ScreenQuad::Rect(centre - Vec2(half), centre + Vec2(half));
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    for (Vec2& corner : quad.corners) {
        const Vec2 d = corner - centre;
        corner = centre + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
    return quad;
}

TEST(QuadClipTest, KeepsTheAreaInsideTheRectangle) {
    // The diamond loses four right-angled tips 20.71 deep, each 20.71 × 20.71 in area, which
    // leaves about 8284. What remains has eight corners, and an octagon splits into three quads.
    const struct {
        const char* what;
        ScreenQuad quad;
        int pieces;
        float area;
    } cases[] = {
        {"inside", ScreenQuad::Rect({120, 120}, {180, 180}), 1, 3600},
        {"on the edges", ScreenQuad::Rect({100, 100}, {200, 200}), 1, 10000},
        {"outside", ScreenQuad::Rect({300, 300}, {400, 400}), 0, 0},
        {"touching an edge only", ScreenQuad::Rect({200, 120}, {260, 180}), 0, 0},
        {"over the top", ScreenQuad::Rect({120, 150}, {180, 260}), 1, 60 * 50},
        {"over a corner", ScreenQuad::Rect({50, 50}, {150, 150}), 1, 2500},
        {"over it all", ScreenQuad::Rect({0, 0}, {300, 300}), 1, 10000},
        // A diamond of half-diagonal 70.7 on the rectangle's centre: its four tips are cut off.
        {"turned over every edge", Turned({150, 150}, 50, 45), 3, 10000 - 4 * 20.71f * 20.71f},
        {"no area, over an edge", ScreenQuad::Rect({120, 150}, {120, 250}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::ClippedQuad clipped = engine::ClipQuad(c.quad, kClip);
        EXPECT_EQ(clipped.count, c.pieces);
        float area = 0.0f;
        // Bounds alone would pass a piece that is too small, and area alone one that lies in the
        // wrong place, so both are checked.
        for (int i = 0; i < clipped.count; ++i) {
            const ScreenQuad& piece = clipped.pieces[static_cast<std::size_t>(i)];
            area += AreaOf(piece);
            for (const Vec2& corner : piece.corners) {
                EXPECT_GE(corner.x, kClip.min.x - 1e-3f);
                EXPECT_LE(corner.x, kClip.max.x + 1e-3f);
                EXPECT_GE(corner.y, kClip.min.y - 1e-3f);
                EXPECT_LE(corner.y, kClip.max.y + 1e-3f);
            }
        }
        EXPECT_NEAR(area, c.area, 2.0f);
    }
}

TEST(QuadClipTest, ACutPartShowsTheTextureItCoveredInItsColour) {
    // The texture runs 0..1 across 0..200 and 0.5..1 up 0..400.
    ScreenQuad quad = ScreenQuad::Rect({0, 0}, {200, 400}, {1, 0.5f, 0.25f, 0.75f});
    quad.uvs = {Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(1, 1), Vec2(0, 1)};
    const engine::ClippedQuad clipped = engine::ClipQuad(quad, kClip);
    // Stops the test here, as the first piece is read next.
    ASSERT_EQ(clipped.count, 1);
    const ScreenQuad& piece = clipped.pieces[0];
    EXPECT_EQ(piece.colour, quad.colour);
    // Each texture coordinate is compared with the one its own corner should have, so the piece
    // may start at any corner. The corner (100, 100) must show (0.5, 0.625) and (200, 200) must
    // show (1, 0.75).
    for (std::size_t k = 0; k < 4; ++k) {
        const Vec2 corner = piece.corners[k];
        EXPECT_NEAR(piece.uvs[k].x, corner.x / 200.0f, 1e-5f);
        EXPECT_NEAR(piece.uvs[k].y, 0.5f + corner.y / 800.0f, 1e-5f);
    }
}

}  // namespace
