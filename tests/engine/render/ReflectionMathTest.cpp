// The planar-reflection math: mirror matrix, camera-space plane, oblique near plane.
#include <gtest/gtest.h>

#include "engine/render/ProjectionMath.h"
#include "engine/render/ReflectionMath.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// Drops w without dividing, which is right only for matrices that leave w at 1, such as views and
// mirrors. Projections go through the depth helper below.
Vec3 Point(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

// Divides by w to get the depth that clipping works with: -1 on the near plane, 1 on the far
// plane.
float NdcDepth(const Mat4& viewProjection, const Vec3& world) {
    const Vec4 clip = viewProjection * Vec4(world, 1.0f);
    return clip.z / clip.w;
}

TEST(ReflectionMath, MirrorsPointsInThePlaneAndUndoesItself) {
    const Vec3 n = glm::normalize(Vec3(0.3f, 1.0f, -0.2f));
    const Vec4 plane(n, -2.5f);
    const Mat4 mirror = engine::CalculateReflectionMatrix(plane);
    for (const Vec3 p : {Vec3(1, 3, 2), Vec3(-4, 0, 7), Vec3(0, 13.95f, 0)}) {
        // The normal has unit length, so this is the signed distance to the plane, and the mirror
        // image lies twice that distance back along the normal. The first point is on the positive
        // side and the second on the negative.
        const float side = glm::dot(n, p) + plane.w;
        ExpectNear(Point(mirror, p), p - 2.0f * side * n);
        ExpectNear(Point(mirror, Point(mirror, p)), p);
    }
    // The level mirror at height 1: (1, 3, 2) lands at (1, -1, 2).
    ExpectNear(Point(engine::CalculateReflectionMatrix({0, 1, 0, -1}), {1, 3, 2}), {1, -1, 2});
}

TEST(ReflectionMath, CameraSpacePlaneHoldsTheOffsetPointAndTurnsWithTheView) {
    const Mat4 view = glm::lookAt(Vec3(0, 10, -10), Vec3(0), Vec3(0, 1, 0));
    const Vec4 plane = engine::CameraSpacePlane(view, {2, 0, 3}, {0, 1, 0}, 1.0f, 0.07f);
    ExpectNear(Vec3(plane), glm::normalize(Vec3(view * Vec4(0, 1, 0, 0))));
    // The offset lifts the plane along its normal from y = 0 to y = 0.07. Any point at that height
    // must satisfy the plane equation, even one far from the point it was built from.
    EXPECT_NEAR(glm::dot(plane, view * Vec4(5, 0.07f, -1, 1)), 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(plane, view * Vec4(0, 1, 0, 1)), 0.0f);
    // A sign of -1 turns the normal round, which swaps the side that counts as in front.
    const Vec4 flipped = engine::CameraSpacePlane(view, {2, 0, 3}, {0, 1, 0}, -1.0f, 0.07f);
    ExpectNear(Vec3(flipped), -Vec3(plane));
}

TEST(ReflectionMath, ObliqueNearPlaneClipsAtTheMirrorAndKeepsWhatIsAbove) {
    // A camera above a level mirror at y = 0, its mirror image below it, as a reflection is drawn.
    const Mat4 view = glm::lookAt(Vec3(0, 5, -10), Vec3(0, 0, 2), Vec3(0, 1, 0));
    const Mat4 projection = engine::PerspectiveProjection(60, 16.0f / 9.0f, 0.3f, 1000);
    // The mirror is applied to world points first and the ordinary view second, so the order of
    // the product matters.
    const Mat4 mirroredView = view * engine::CalculateReflectionMatrix({0, 1, 0, 0});
    const Vec4 clipPlane = engine::CameraSpacePlane(mirroredView, {0, 0, 0}, {0, 1, 0}, 1.0f, 0.0f);
    const Mat4 oblique = engine::ObliqueProjection(projection, clipPlane);
    const Mat4 viewProjection = oblique * mirroredView;

    for (const Vec3 onMirror : {Vec3(1, 0, 3), Vec3(-4, 0, 8), Vec3(2, 0, 20)}) {
        EXPECT_NEAR(NdcDepth(viewProjection, onMirror), -1.0f, 1e-3f);
    }
    for (const Vec3 above : {Vec3(0, 1, 2), Vec3(3, 0.5f, 10), Vec3(0, 4, 40)}) {
        const float depth = NdcDepth(viewProjection, above);
        EXPECT_GT(depth, -1.0f);
        EXPECT_LT(depth, 1.0f);
    }
    // Half a unit below the mirror falls in front of the near plane, so it is clipped and cannot
    // show in the reflection.
    EXPECT_LT(NdcDepth(viewProjection, {0, -0.5f, 3}), -1.0f);
    // The far plane is where it was along the view axis, give or take the tilt.
    const Vec3 farAhead = Vec3(glm::inverse(mirroredView) * Vec4(0, 0, -999, 1));
    EXPECT_LE(NdcDepth(viewProjection, farAhead), 1.0f + 1e-3f);
}

}  // namespace
