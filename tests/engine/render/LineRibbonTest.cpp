// Lines as camera-facing ribbons: widths and colours from start to end, wound toward the viewer.
#include <gtest/gtest.h>

#include "engine/render/LineRibbon.h"

namespace {

using engine::Vec3;

TEST(LineRibbon, WidthAndColourBlendAlongTheLengthAndTheRibbonFacesTheViewer) {
    // The segments are 1 and 3 long, so the middle point lies at a quarter of the length but at
    // half of the point count. Blending by point index would give it a width of 1.0 instead of the
    // expected 1.5.
    const std::vector<Vec3> points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 4}};
    const engine::LineStyle style{2.0f, 0.0f, {1, 0, 0, 1}, {0, 0, 1, 0}};
    // A perspective viewer above, an orthographic one looking down, and a perspective one to the
    // side. The orthographic one is placed on the line's first point, so only its forward vector
    // can tell which way the ribbon must face.
    for (const engine::LineViewer viewer :
         {engine::LineViewer{{0, 10, 2}, {0, -1, 0}, false}, engine::LineViewer{{0, 0, 0}, {0, -1, 0}, true},
          engine::LineViewer{{10, 0, 2}, {-1, 0, 0}, false}}) {
        std::vector<engine::LineVertex> vertices;
        std::vector<std::uint32_t> indices;
        engine::AppendLineRibbon(points, style, viewer, vertices, indices);
        ASSERT_EQ(vertices.size(), 6u);
        ASSERT_EQ(indices.size(), 12u);
        EXPECT_NEAR(glm::distance(vertices[0].position, vertices[1].position), 2.0f, 1e-4f);
        // A quarter of the way along: three quarters of the start width.
        EXPECT_NEAR(glm::distance(vertices[2].position, vertices[3].position), 1.5f, 1e-4f);
        EXPECT_NEAR(glm::distance(vertices[4].position, vertices[5].position), 0.0f, 1e-4f);
        EXPECT_NEAR(vertices[2].colour.r, 0.75f, 1e-4f);
        EXPECT_NEAR(vertices[2].colour.a, 0.75f, 1e-4f);
        // Only the first segment's two triangles are checked. The second segment narrows to width
        // 0, where a triangle can have no area and so no normal to compare.
        for (std::size_t i = 0; i + 2 < 6; i += 3) {
            const Vec3 a = vertices[indices[i]].position;
            const Vec3 normal =
                glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
            const Vec3 toViewer = viewer.orthographic ? -viewer.forward : viewer.position - a;
            EXPECT_GT(glm::dot(normal, toViewer), 0.0f);
        }
    }
}

TEST(LineRibbon, FewerThanTwoPointsAddNothing) {
    std::vector<engine::LineVertex> vertices;
    std::vector<std::uint32_t> indices;
    const std::vector<Vec3> one = {{1, 2, 3}};
    engine::AppendLineRibbon(one, {}, {}, vertices, indices);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(indices.empty());
}

}  // namespace
