/*
 * Checks the quads that engine::FillQuads returns for a partial fill of the unit square. Each
 * FillCase pairs settings with an expected area and two probe points, and one parameterised test
 * runs them all. QuadArea and Inside, both built on Cross, measure the result without relying on
 * how the fill was cut into quads. The total area catches a wrong amount, while the probes catch
 * the right amount in the wrong place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image/FillGeometry.h"

namespace {

using engine::FillMethod;
using engine::FillSettings;
using engine::UnitQuad;
using engine::Vec2;

// The z part of the 3D cross product: positive when b lies counter-clockwise of a with y up, zero
// when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace formula. For the corners (0,0), (1,0), (1,1), (0,1) the cross products are 0, 1, 1, 0,
// so twice is 2 and the area 1. The abs makes the winding irrelevant, and a repeated corner adds
// nothing, so triangles need no special case.
float QuadArea(const UnitQuad& quad) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) twice += Cross(quad[i], quad[(i + 1) % 4]);
    return std::abs(0.5f * twice);
}

bool Inside(const UnitQuad& quad, Vec2 point) {
    // Each quad is convex (a triangle at worst): the point is on one side of every real edge.
    float sign = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = quad[(i + 1) % 4] - quad[i];
        if (glm::dot(edge, edge) == 0.0f) continue;
        const float side = Cross(edge, point - quad[i]);
        // The first non-zero side sets the direction, so either winding works. A point exactly on
        // an edge gives 0 and counts as inside.
        if (sign == 0.0f) sign = side;
        if (side * sign < 0.0f) return false;
    }
    return true;
}

struct FillCase {
    FillSettings fill;
    float area;
    Vec2 covered;    // a point the fill reaches
    Vec2 uncovered;  // and one it does not
};

class FillGeometryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometryTest, CoversItsFractionFromItsOrigin) {
    const FillCase& c = GetParam();
    const auto quads = engine::FillQuads(c.fill);
    float area = 0.0f;
    bool covered = false;
    bool uncovered = true;
    for (const UnitQuad& quad : quads) {
        // Overlapping quads would count twice here and push the sum over the expected area.
        area += QuadArea(quad);
        for (const Vec2& corner : quad) {
            EXPECT_GE(corner.x, -1e-5f);
            EXPECT_LE(corner.x, 1.0f + 1e-5f);
            EXPECT_GE(corner.y, -1e-5f);
            EXPECT_LE(corner.y, 1.0f + 1e-5f);
        }
        covered = covered || Inside(quad, c.covered);
        uncovered = uncovered && !Inside(quad, c.uncovered);
    }
    EXPECT_NEAR(area, c.area, 1e-4f);
    // An empty fill has no point to reach and a full one has none to miss, so the {} probes in
    // those rows are never judged.
    if (c.area > 0.0f) {
        EXPECT_TRUE(covered);
    }
    if (c.area < 1.0f) {
        EXPECT_TRUE(uncovered);
    }
}

constexpr FillMethod kH = FillMethod::Horizontal;
constexpr FillMethod kV = FillMethod::Vertical;
constexpr FillMethod kR = FillMethod::Radial360;
// The wedge a fill of 0.99 leaves: from the origin's edge middle 3.6° round.
const float kMissingAt99 = 0.125f * std::tan(glm::radians(3.6f));

// Origin 0 is the left or the bottom, 1 the right or the top. The last two rows pass amounts
// outside 0 to 1, which act as 1 and 0.
INSTANTIATE_TEST_SUITE_P(Linear, FillGeometryTest,
                         ::testing::Values(FillCase{{kH, 0, true, 0.0f}, 0.0f, {}, {0.01f, 0.5f}},
                                           FillCase{{kH, 0, true, 0.5f}, 0.5f, {0.4f, 0.5f}, {0.6f, 0.5f}},
                                           FillCase{{kH, 0, true, 1.0f}, 1.0f, {0.99f, 0.5f}, {}},
                                           FillCase{{kH, 1, true, 0.0f}, 0.0f, {}, {0.99f, 0.5f}},
                                           FillCase{{kH, 1, true, 0.5f}, 0.5f, {0.6f, 0.5f}, {0.4f, 0.5f}},
                                           FillCase{{kH, 1, true, 1.0f}, 1.0f, {0.01f, 0.5f}, {}},
                                           FillCase{{kV, 0, true, 0.5f}, 0.5f, {0.5f, 0.4f}, {0.5f, 0.6f}},
                                           FillCase{{kV, 0, true, 1.0f}, 1.0f, {0.5f, 0.99f}, {}},
                                           FillCase{{kV, 1, true, 0.0f}, 0.0f, {}, {0.5f, 0.99f}},
                                           FillCase{{kV, 1, true, 0.5f}, 0.5f, {0.5f, 0.6f}, {0.5f, 0.4f}},
                                           FillCase{{kH, 0, true, 1.7f}, 1.0f, {0.99f, 0.5f}, {}},
                                           FillCase{{kH, 0, true, -0.3f}, 0.0f, {}, {0.01f, 0.5f}}));

// Origins run 0 bottom, 1 right, 2 top, 3 left. An eighth turn from an edge's middle ends at a
// corner, so multiples of 0.125 give exactly that area.
INSTANTIATE_TEST_SUITE_P(
    Radial, FillGeometryTest,
    ::testing::Values(FillCase{{kR, 2, true, 0.0f}, 0.0f, {}, {0.55f, 0.9f}},
                      // From the top, clockwise: the top right first.
                      FillCase{{kR, 2, true, 0.125f}, 0.125f, {0.6f, 0.9f}, {0.4f, 0.9f}},
                      FillCase{{kR, 2, true, 0.25f}, 0.25f, {0.9f, 0.6f}, {0.9f, 0.4f}},
                      FillCase{{kR, 2, true, 0.5f}, 0.5f, {0.9f, 0.1f}, {0.1f, 0.5f}},
                      FillCase{{kR, 2, true, 0.99f}, 1.0f - kMissingAt99, {0.1f, 0.9f}, {0.49f, 0.99f}},
                      FillCase{{kR, 2, true, 1.0f}, 1.0f, {0.49f, 0.99f}, {}},
                      // Counter-clockwise from the top: the top left first.
                      FillCase{{kR, 2, false, 0.125f}, 0.125f, {0.4f, 0.9f}, {0.6f, 0.9f}},
                      FillCase{{kR, 2, false, 0.25f}, 0.25f, {0.1f, 0.6f}, {0.9f, 0.6f}},
                      FillCase{{kR, 2, false, 0.99f}, 1.0f - kMissingAt99, {0.9f, 0.9f}, {0.51f, 0.99f}},
                      // From the other origins.
                      FillCase{{kR, 0, true, 0.25f}, 0.25f, {0.1f, 0.4f}, {0.9f, 0.4f}},
                      FillCase{{kR, 1, true, 0.5f}, 0.5f, {0.5f, 0.1f}, {0.5f, 0.9f}},
                      FillCase{{kR, 3, false, 0.25f}, 0.25f, {0.4f, 0.1f}, {0.4f, 0.9f}},
                      FillCase{{kR, 0, false, 0.75f}, 0.75f, {0.9f, 0.9f}, {0.1f, 0.4f}}));

}  // namespace
