/*
 * Checks how a rectangle is cut into up to nine quads, so that a bordered image stretches in the
 * middle while its corners keep their size. Each case gives a rectangle and its borders, and one
 * parameterised test checks the quads' count, total area and two outer corners. The quads must
 * come with the bottom left one first and the top right one last, as the test finds the corners by
 * that order.
 */
#include <gtest/gtest.h>

#include "engine/ui/image/SliceGeometry.h"

namespace {

using engine::Rect;
using engine::SlicedQuad;
using engine::Vec2;
using engine::Vec4;

const Rect kOuterUv{{0.0f, 0.0f}, {1.0f, 1.0f}};
// The borders take a quarter of the texture on each side, whatever their size on screen.
const Rect kInnerUv{{0.25f, 0.25f}, {0.75f, 0.75f}};

// The border runs left, bottom, right, top: in "uneven", {4, 8, 12, 16} gives a bottom left corner
// of 4 × 8 and a top right one of 12 × 16.
struct SliceCase {
    const char* name;
    Rect rect;
    Vec4 border;
    std::size_t quads;
    Vec2 bottomLeftSize;  // the corner quad's size
    Vec2 topRightSize;
};

class SliceGeometryTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceGeometryTest, CornersKeepTheirSizeAndNothingTurnsOver) {
    const SliceCase& c = GetParam();
    const auto quads = engine::SliceQuads(c.rect, c.border, kOuterUv, kInnerUv);
    // Empty rows and columns are left out: borders of 10 + 10 on a width of 20 leave no middle, so
    // 2 × 2 quads remain. Borders that don't fit shrink in proportion: 6 + 2 on a height of 4
    // become 3 and 1.
    ASSERT_EQ(quads.size(), c.quads);
    float area = 0.0f;
    for (const SlicedQuad& quad : quads) {
        EXPECT_GT(quad.position.width(), 0.0f);
        EXPECT_GT(quad.position.height(), 0.0f);
        EXPECT_GE(quad.uv.width(), 0.0f);
        EXPECT_GE(quad.uv.height(), 0.0f);
        area += quad.position.width() * quad.position.height();
    }
    EXPECT_NEAR(area, c.rect.width() * c.rect.height(), 1e-3f) << "the quads tile the rectangle";
    const SlicedQuad& first = quads.front();
    const SlicedQuad& last = quads.back();
    EXPECT_EQ(first.position.min, c.rect.min);
    EXPECT_EQ(last.position.max, c.rect.max);
    EXPECT_NEAR(first.position.width(), c.bottomLeftSize.x, 1e-4f);
    EXPECT_NEAR(first.position.height(), c.bottomLeftSize.y, 1e-4f);
    EXPECT_NEAR(last.position.width(), c.topRightSize.x, 1e-4f);
    EXPECT_NEAR(last.position.height(), c.topRightSize.y, 1e-4f);
    // Without a left or bottom border the first quad is part of the stretched middle, so its
    // texture doesn't end at the inner corner.
    if (c.border.x > 0.0f && c.border.y > 0.0f) {
        EXPECT_EQ(first.uv.max, kInnerUv.min) << "corner shows the corner";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rects, SliceGeometryTest,
    ::testing::Values(
        SliceCase{"larger", {{-50, -30}, {50, 30}}, {10, 10, 10, 10}, 9, {10, 10}, {10, 10}},
        SliceCase{"uneven", {{0, 0}, {200, 100}}, {4, 8, 12, 16}, 9, {4, 8}, {12, 16}},
        SliceCase{"exactly the borders", {{0, 0}, {20, 20}}, {10, 10, 10, 10}, 4, {10, 10}, {10, 10}},
        SliceCase{"narrower", {{0, 0}, {10, 100}}, {10, 10, 10, 10}, 6, {5, 10}, {5, 10}},
        SliceCase{"smaller both ways", {{0, 0}, {8, 4}}, {6, 6, 2, 2}, 4, {6, 3}, {2, 1}},
        SliceCase{"no left or bottom border", {{0, 0}, {50, 50}}, {0, 0, 10, 10}, 4, {40, 40}, {10, 10}}),
    [](const auto& info) {
        // Test names may not contain spaces, so they become underscores.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
