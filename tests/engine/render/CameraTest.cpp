// Camera math without a GPU: viewport and screen points, rays, and which projection is used.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ProjectionMath.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

constexpr float kTolerance = 1e-3f;

using engine::Vec3;

// Gives each test a fresh camera at the origin looking along +z, with no GPU involved. The loop
// must be declared first, since the object and camera references are taken from it during
// construction.
class CameraTest : public ::testing::Test {
protected:
    support::HeadlessLoop loop;
    engine::GameObject& object = loop.engine.scenes.CreateObject("Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    // The screen is 1280 × 720.
    const float aspect = 1280.0f / 720.0f;
    // Half of a 60 degree vertical field of view. At distance d the top edge of the view is d *
    // tanHalfFov above the axis, about 5.77 at distance 10, and the right edge is that times the
    // aspect.
    const float tanHalfFov = std::tan(glm::radians(30.0f));
};

TEST_F(CameraTest, PerspectiveMapsTheFrustumEdgesToTheViewportEdges) {
    // Viewport x and y run from 0 to 1 from the bottom left, and z is the distance in front of the
    // camera. Each pair is checked in both directions.
    const struct {
        Vec3 world;
        Vec3 viewport;
    } cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{0, 10 * tanHalfFov, 10}, {0.5f, 1, 10}},
        {{-20 * tanHalfFov * aspect, -20 * tanHalfFov, 20}, {0, 0, 20}},
        {{5 * tanHalfFov * aspect, 0, 5}, {1, 0.5f, 5}},
    };
    for (const auto& c : cases) {
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, kTolerance);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, kTolerance);
    }
    // The top middle of the viewport, (0.5, 1), scales to (0.5 * 1280, 1 * 720) = (640, 720), and
    // the distance passes through unscaled.
    ExpectNear(camera.WorldToScreenPoint({0, 10 * tanHalfFov, 10}), {640, 720, 10}, kTolerance);
    ExpectNear(camera.ViewportToScreenPoint({0.25f, 0.5f, 3}), {320, 360, 3}, kTolerance);
}

TEST_F(CameraTest, OrthographicMapsItsBoxAndCastsParallelRays) {
    camera.orthographic = true;
    // The size is half the height of the box: 25 gives a view 50 units high and about 88.9 wide.
    camera.orthographicSize = 25;
    ExpectNear(camera.WorldToViewportPoint({25 * aspect, 25, 7}), {1, 1, 7}, kTolerance);
    // Distance must not shrink anything in this projection, so the bottom edge is still at -25
    // when 700 away.
    ExpectNear(camera.WorldToViewportPoint({0, -25, 700}), {0.5f, 0, 700}, kTolerance);

    for (const Vec3 screen : {Vec3(0, 0, 0), Vec3(1280, 720, 0), Vec3(300, 100, 0)}) {
        const engine::Ray ray = camera.ScreenPointToRay(screen);
        ExpectNear(ray.direction, {0, 0, 1}, kTolerance);
        EXPECT_NEAR(ray.origin.z, camera.nearClipPlane, 1e-3f);
    }
    ExpectNear(camera.ScreenPointToRay({1280, 720, 0}).origin, {25 * aspect, 25, camera.nearClipPlane},
               kTolerance);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheirPointFromAnyPose) {
    object.transform().localPosition = {3, 16.25f, -21};
    object.transform().SetEulerAngles({30, 20, 5});
    const Vec3 target{1, 13.95f, 4};
    const Vec3 viewport = camera.WorldToViewportPoint(target);
    // A point behind the camera has no meaningful ray through the viewport, so the pose must keep
    // the target in front.
    ASSERT_GT(viewport.z, 0.0f);

    const engine::Ray ray = camera.ViewportPointToRay(viewport);
    // Going the plain distance from the origin lands on the target only if the ray's direction has
    // unit length.
    const Vec3 along = ray.GetPoint(glm::distance(ray.origin, target));
    ExpectNear(along, target, 1e-2f);
    EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.nearClipPlane, 1e-3f);
    const engine::Ray fromScreen = camera.ScreenPointToRay(camera.ViewportToScreenPoint(viewport));
    ExpectNear(fromScreen.direction, ray.direction, kTolerance);
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(target)), target, 1e-2f);
}

TEST_F(CameraTest, AnExplicitProjectionHoldsUntilReset) {
    const engine::Mat4 top = engine::OrthographicProjection(-10, 10, -5, 5, 5, 1000);
    camera.SetProjectionMatrix(top);
    // Must not disturb the explicit matrix, yet the value is remembered: after the reset the
    // projection uses 20 degrees.
    camera.fieldOfView = 20;
    EXPECT_EQ(camera.projectionMatrix(), top);
    // (10, 5) is the corner of the explicit box at any distance.
    ExpectNear(camera.WorldToViewportPoint({10, 5, 50}), {1, 1, 50}, kTolerance);
    ExpectNear(camera.ViewportPointToRay({1, 1, 0}).direction, {0, 0, 1}, kTolerance);

    camera.ResetProjectionMatrix();
    EXPECT_EQ(camera.projectionMatrix(), engine::PerspectiveProjection(20, aspect, 0.3f, 1000));
    // A set aspect replaces the one from the screen until ResetAspect brings back 1280 / 720.
    camera.SetAspect(1.0f);
    EXPECT_EQ(camera.projectionMatrix(), engine::PerspectiveProjection(20, 1, 0.3f, 1000));
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), aspect);
}

TEST_F(CameraTest, AnExplicitViewHoldsUntilResetAndFollowsTheTransformAfter) {
    object.transform().localPosition = {0, 0, -10};
    const engine::Mat4 followed = camera.worldToCameraMatrix();
    // Engine space looks down +z; GL's camera space down -z.
    ExpectNear(Vec3(followed * engine::Vec4(0, 0, 0, 1)), {0, 0, -10}, kTolerance);

    // Negating z looks along world +z as usual, while negating y turns the picture upside down. A
    // point on the lower edge of the normal view therefore lands at viewport y = 1.
    const engine::Mat4 fixed = glm::scale(engine::Mat4(1.0f), Vec3(1, -1, -1));
    camera.SetWorldToCameraMatrix(fixed);
    // Moving the object must not affect the fixed view, but the new position counts once the view
    // is reset: a point 5 ahead of it is then at z = -5.
    object.transform().localPosition = {100, 0, 0};
    EXPECT_EQ(camera.worldToCameraMatrix(), fixed);
    ExpectNear(camera.WorldToViewportPoint({0, -10 * tanHalfFov, 10}), {0.5f, 1, 10}, kTolerance);
    camera.ResetWorldToCameraMatrix();
    ExpectNear(Vec3(camera.worldToCameraMatrix() * engine::Vec4(100, 0, 5, 1)), {0, 0, -5}, kTolerance);
}

// The target's size takes the place of the screen's: 256 / 128 gives an aspect of 2, and the
// viewport's top right corner becomes pixel (256, 128).
TEST_F(CameraTest, ARenderTextureGivesTheCameraItsSizeAndAspect) {
    camera.targetTexture = std::make_shared<engine::RenderTexture>(256, 128, 16);
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_EQ(camera.pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 0}), {256, 128, 0}, kTolerance);
}

}  // namespace
