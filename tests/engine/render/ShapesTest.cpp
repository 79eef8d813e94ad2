/*
 * Builds each procedural shape and checks its geometry by rules, not by stored vertices. A shared
 * routine checks mesh structure, open or closed edges and bounds for a table of shapes. The tests
 * after it measure single vertices: round surfaces must keep a fixed distance from their nearest
 * core point, with normals pointing straight away from it, and texture coordinates must run the
 * right way for a viewer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/procedural/Shapes.h"
#include "tests/support/MeshChecks.h"

namespace {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

// The flag tells whether the surface should enclose a volume, and the two corners are the exact
// bounds expected, not limits to stay within.
struct ShapeCase {
    const char* what;
    MeshData mesh;
    bool closed;
    Vec3 min, max;
};

void ExpectSoundShapes(const std::vector<ShapeCase>& shapes) {
    for (const ShapeCase& shape : shapes) {
        SCOPED_TRACE(shape.what);
        EXPECT_TRUE(support::IsWellFormed(shape.mesh));
        const support::EdgeReport edges = support::CheckEdges(shape.mesh);
        EXPECT_EQ(edges.doubled, 0);
        // Compared both ways: a solid shape must have no gaps, and an open tube or a quad must not
        // be reported as closed.
        EXPECT_EQ(edges.closed(), shape.closed) << edges.boundary << " boundary edges";
        const support::Bounds bounds = support::BoundsOf(shape.mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min[axis], shape.min[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(bounds.max[axis], shape.max[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST(Shapes, AreWellFormedClosedAsIntendedAndFillTheirBounds) {
    // With three segments and a corner at +z, the other two corners sit at 120 degrees to either
    // side: x = ±sin 120°, z = cos 120° = -0.5. That is why the coarsest sphere's bounds are not
    // symmetric.
    const float sin120 = 0.8660254f;
    // The other round shapes use segment counts divisible by four, so vertices land on both the x
    // and z axes and the bounds reach the full radius. Another count would need its own bounds, as
    // the coarsest sphere does.
    ExpectSoundShapes({
        {"sphere", engine::MakeSphere({.radius = 2.0f, .segments = 24, .rings = 12}), true, Vec3{-2},
         Vec3{2}},
        // Raised to 3 × 2: a three-sided double pyramid with a corner at +z.
        {"coarsest sphere",
         engine::MakeSphere({.radius = 1.0f, .segments = 1, .rings = 1}),
         true,
         {-sin120, -1, -0.5f},
         {sin120, 1, 1}},
        {"box", engine::MakeBox({2, 4, 6}), true, {-1, -2, -3}, {1, 2, 3}},
        {"rounded box",
         engine::MakeRoundedBox({.size = {2, 4, 6}, .cornerRadius = 0.5f, .cornerSegments = 6}),
         true,
         {-1, -2, -3},
         {1, 2, 3}},
        {"rounded box with odd steps",
         engine::MakeRoundedBox({.size = {1, 1, 1}, .cornerRadius = 0.5f, .cornerSegments = 3}), true,
         Vec3{-0.5f}, Vec3{0.5f}},
        {"cylinder",
         engine::MakeCylinder({.radius = 1, .height = 3, .segments = 20}),
         true,
         {-1, -1.5f, -1},
         {1, 1.5f, 1}},
        {"open tube",
         engine::MakeCylinder({.radius = 1, .height = 3, .segments = 20, .capped = false}),
         false,
         {-1, -1.5f, -1},
         {1, 1.5f, 1}},
        {"capsule",
         engine::MakeCapsule({.radius = 0.5f, .height = 3, .segments = 16, .rings = 4}),
         true,
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        // Shorter than its diameter: a sphere.
        {"squashed capsule",
         engine::MakeCapsule({.radius = 0.5f, .height = 0.2f, .segments = 16, .rings = 4}), true, Vec3{-0.5f},
         Vec3{0.5f}},
        {"torus",
         engine::MakeTorus({.majorRadius = 2, .minorRadius = 0.5f, .segments = 24, .sides = 12}),
         true,
         {-2.5f, -0.5f, -2.5f},
         {2.5f, 0.5f, 2.5f}},
        {"quad facing up", engine::MakeQuad({.size = {2, 4}}), false, {-1, 0, -2}, {1, 0, 2}},
        {"quad facing -z",
         engine::MakeQuad({.size = {2, 4}, .normal = -engine::kForward}),
         false,
         {-1, -2, 0},
         {1, 2, 0}},
    });
}

TEST(Shapes, SphereVerticesLieOnTheRadiusWithRadialNormals) {
    const MeshData sphere = engine::MakeSphere({.radius = 0.5f, .segments = 16, .rings = 8});
    for (const auto& vertex : sphere.vertices) {
        ASSERT_NEAR(glm::length(vertex.position), 0.5f, 1e-5f);
        // Dividing the position by the radius gives the outward unit vector, so this checks both
        // the direction and the length of the normal.
        ASSERT_NEAR(glm::distance(vertex.normal, vertex.position / 0.5f), 0.0f, 1e-5f);
    }
}

TEST(Shapes, SphereUvRunsAroundAndFromPoleToPole) {
    const MeshData sphere = engine::MakeSphere({.radius = 1.0f, .segments = 8, .rings = 4});
    for (const auto& vertex : sphere.vertices) {
        // v follows the height; u = 0.5 faces a camera looking along +z, u = 0.25 lies to its left.
        ASSERT_NEAR(vertex.uv.y, std::acos(-vertex.position.y) / glm::pi<float>(), 1e-4f);
        // Only the equator is checked for u, since there the vertices reach the full radius and x
        // or z is exactly -1. Eight segments and four rings put vertices at v = 0.5 and at u =
        // 0.25 and 0.5, so both checks below are reached.
        if (std::abs(vertex.uv.y - 0.5f) > 1e-6f) continue;
        if (std::abs(vertex.uv.x - 0.5f) < 1e-6f) {
            EXPECT_NEAR(vertex.position.z, -1.0f, 1e-5f);
        }
        if (std::abs(vertex.uv.x - 0.25f) < 1e-6f) {
            EXPECT_NEAR(vertex.position.x, -1.0f, 1e-5f);
        }
    }
}

TEST(Shapes, RoundedBoxEdgesKeepTheirDistanceFromTheInnerBox) {
    // Half the size less the corner radius: (1, 2, 3) - 0.5.
    const Vec3 inner{0.5f, 1.5f, 2.5f};
    const MeshData box =
        engine::MakeRoundedBox({.size = {2, 4, 6}, .cornerRadius = 0.5f, .cornerSegments = 6});
    for (const auto& vertex : box.vertices) {
        // Clamping gives the nearest point of the inner box. The rule then holds for flat faces,
        // edges and corners alike: (1, 0, 0) has its core at (0.5, 0, 0), half a unit away.
        const Vec3 core = glm::clamp(vertex.position, -inner, inner);
        ASSERT_NEAR(glm::distance(vertex.position, core), 0.5f, 1e-5f);
        ASSERT_NEAR(glm::distance(vertex.normal, (vertex.position - core) / 0.5f), 0.0f, 1e-4f);
    }
}

TEST(Shapes, RoundSurfacesKeepTheirDistanceFromTheirAxis) {
    struct Case {
        const char* what;
        MeshData mesh;
        // Gives the point of the shape's core line or circle nearest to a surface point, so one
        // loop can check all three shapes.
        std::function<Vec3(const Vec3&)> nearestOnAxis;
        float radius;
    };
    const Case cases[] = {
        {"capsule", engine::MakeCapsule({.radius = 0.5f, .height = 3, .segments = 16, .rings = 4}),
         [](const Vec3& p) {
             // Half the height less the radius, 1.5 - 0.5 = 1, is where the straight part ends.
             // Beyond it the nearest point stays at the end, which makes the caps half spheres.
             return Vec3{0, std::clamp(p.y, -1.0f, 1.0f), 0};
         },
         0.5f},
        {"torus", engine::MakeTorus({.majorRadius = 2, .minorRadius = 0.5f, .segments = 24, .sides = 12}),
         [](const Vec3& p) {
             // Drops the height and scales to the major radius, so (2.5, 0, 0) gives (2, 0, 0).
             // The hole leaves 1.5 units clear around the y axis, so the vector to normalise is
             // never zero.
             return 2.0f * glm::normalize(Vec3{p.x, 0, p.z});
         },
         0.5f},
        {"tube", engine::MakeCylinder({.radius = 1, .height = 3, .segments = 20, .capped = false}),
         [](const Vec3& p) {
             // Works because the tube has no caps; the normals of a cap would point along the axis
             // instead of away from it.
             return Vec3{0, p.y, 0};
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& vertex : c.mesh.vertices) {
            const Vec3 axis = c.nearestOnAxis(vertex.position);
            ASSERT_NEAR(glm::distance(vertex.position, axis), c.radius, 1e-5f);
            ASSERT_NEAR(glm::distance(vertex.normal, (vertex.position - axis) / c.radius), 0.0f, 1e-4f);
        }
    }
}

TEST(Shapes, BoxFacesSpanTheWholePictureUpright) {
    const MeshData box = engine::MakeBox({2.0f, 2.0f, 2.0f});
    // Six faces with four vertices each: corners are not shared, because each face needs its own
    // normal and texture coordinates.
    ASSERT_EQ(box.vertices.size(), 24u);
    for (const auto& vertex : box.vertices) {
        // The top and bottom faces have normals along y and the four sides have none of it, so 0.5
        // separates them clearly.
        const bool side = std::abs(vertex.normal.y) < 0.5f;
        // v = 1 along the top edge of a side face, and along the far (+z) edge of the top face.
        const float along = side ? vertex.position.y : vertex.position.z;
        EXPECT_FLOAT_EQ(vertex.uv.y, along > 0.0f ? 1.0f : 0.0f);
    }
}

TEST(Shapes, QuadUvRunsToTheRightOfItsViewer) {
    // A camera looking along +z has +x on its right; looking down with +z ahead it has +x too.
    for (const Vec3 normal : {-engine::kForward, engine::kUp}) {
        const MeshData quad = engine::MakeQuad({.size = {2.0f, 2.0f}, .normal = normal});
        for (const auto& vertex : quad.vertices) {
            // The corners lie at x = -1 and x = 1, so only the sign matters, and the same rule
            // holds for both normals.
            EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x > 0.0f ? 1.0f : 0.0f);
            EXPECT_EQ(vertex.normal, normal);
        }
    }
}

}  // namespace
