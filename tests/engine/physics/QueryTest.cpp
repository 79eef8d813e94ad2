// Casts and overlaps against masks, with answers worked by hand.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

using engine::Vec3;
using physics_test::OnCloth;

// Slack, in units, for comparing a cast's distance, normal and point with the answer worked by
// hand.
constexpr float kDistanceTolerance = 2e-3f;

// Both layers are defined before a test body runs, so masks can name them. Ball and Box do not
// assign them: a test that needs a layer sets it on the object itself.
class QueryTest : public physics_test::PhysicsTest {
protected:
    QueryTest() {
        balls = engine::Layers::Define("ballsLayer");
        cushions = engine::Layers::Define("cushionLayer");
    }

    int balls;
    int cushions;
};

// Centres meet 1 apart; 0.6 to the side that leaves 0.8 along the cast: it stops at 10 - 0.8.
TEST_F(QueryTest, ASphereCastMeetsABallWhereTheCentresAreOneApart) {
    engine::GameObject& target = Ball("9", OnCloth(0.6f, 10.0f));
    const auto hit = engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ColliderOf(target));
    EXPECT_NEAR(hit->distance, 9.2f, kDistanceTolerance);
    // The normal runs from the target's centre to the stopped sphere's centre: (0 - 0.6, 9.2 - 10)
    // is (-0.6, -0.8), already of unit length. The contact point lies half a unit along it from
    // the target's centre.
    ExpectNear(hit->normal, {-0.6f, 0.0f, -0.8f}, kDistanceTolerance);
    ExpectNear(hit->point, OnCloth(0.6f, 10.0f) + 0.5f * Vec3(-0.6f, 0.0f, -0.8f), kDistanceTolerance);
}

// The box's near face is at z = 9: the sphere's centre stops half a unit before it.
TEST_F(QueryTest, ASphereCastAndARayMeetABoxFace) {
    engine::GameObject& cushion = Box("cushion", OnCloth(0.0f, 10.0f), {4.0f, 1.0f, 2.0f});
    // The direction has length 2 on purpose: the distance must still come back in world units,
    // 8.5, and not halved.
    const auto cast = engine::SphereCast(OnCloth(0.5f, 0.0f), 0.5f, {0.0f, 0.0f, 2.0f}, 100.0f);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->collider, &ColliderOf(cushion));
    EXPECT_NEAR(cast->distance, 8.5f, kDistanceTolerance);
    ExpectNear(cast->normal, {0.0f, 0.0f, -1.0f}, kDistanceTolerance);
    ExpectNear(cast->point, OnCloth(0.5f, 9.0f), kDistanceTolerance);

    // A ray has no radius, so it runs the full 9 units to the face where the sphere stopped at
    // 8.5.
    const auto ray = engine::Raycast(OnCloth(1.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 9.0f, kDistanceTolerance);
    ExpectNear(ray->normal, {0.0f, 0.0f, -1.0f}, kDistanceTolerance);
    ExpectNear(ray->point, OnCloth(1.0f, 9.0f), kDistanceTolerance);
    // The face is 9 away, so a limit of 8.9 ends the ray just before it.
    EXPECT_FALSE(engine::Raycast(OnCloth(1.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 8.9f));
}

// A tap on a ball: the ray through the pointer finds the larger touch collider a ball carries on a
// child object, where the ball has rolled to, and the ball's tag on the collider's parent.
TEST_F(QueryTest, ARayThroughTheScreenFindsTheTouchColliderOfAMovingBall) {
    const int touchable = engine::Layers::Define("igTouchableLayer");
    engine::GameObject& ball = Ball("5", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 10.0f});
    engine::GameObject& touch = ball.AddChild("touch");
    touch.layer = touchable;
    touch.AddComponent<engine::SphereCollider>(1.5f);
    Steps(50);  // one second at 10 units a second: the touch volume rides along and never pushes
    // Fatal on failure, because the camera and the pointer below are placed for a ball at z = 10.
    ASSERT_NEAR(ball.transform().position().z, 10.0f, 0.05f);

    engine::GameObject& eye = loop.engine.scenes.CreateObject("Camera");
    // Forty units above the ball's new place, well inside the 140 the ray may travel.
    eye.transform().SetPosition(OnCloth(0.0f, 10.0f) + Vec3(0.0f, 40.0f, 0.0f));
    eye.transform().LookAt(OnCloth(0.0f, 10.0f));
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    // A pointer a little off the ball's centre: inside the touch collider, outside the ball.
    const Vec3 pointer = camera.WorldToScreenPoint(OnCloth(1.0f, 10.0f));
    const engine::LayerMask mask = engine::Layers::GetMask({"igTouchableLayer"});
    // The point went from world to screen and now returns as a ray, so the two camera conversions
    // have to agree for it to land 1 unit from the ball's centre.
    const auto hit = engine::Raycast(camera.ScreenPointToRay(pointer), 140.0f, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ColliderOf(touch));
    EXPECT_TRUE(hit->collider->gameObject().parent()->CompareTag("ballTag"));
    EXPECT_FALSE(
        engine::Raycast(camera.ScreenPointToRay(pointer), 140.0f, engine::Layers::GetMask({"ballsLayer"})));
}

// The cushion stands between the start and the ball, so the nearest hit shows what the mask let
// through: the cushion when both layers are named, the ball behind it when only its own is.
TEST_F(QueryTest, MasksLeaveOutTheLayersTheyDoNotName) {
    engine::GameObject& ball = Ball("1", OnCloth(0.0f, 10.0f));
    // Set after the ball and its collider were made, so the queries have to go by the layer the
    // object has now.
    ball.layer = balls;
    engine::GameObject& cushion = Box("cushion", OnCloth(0.0f, 5.0f), {4.0f, 1.0f, 1.0f});
    cushion.layer = cushions;
    const engine::LayerMask ballsOnly = engine::Layers::GetMask({"ballsLayer"});
    const engine::LayerMask both = engine::Layers::GetMask({"ballsLayer", "cushionLayer"});

    EXPECT_EQ(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f, both)->collider,
              &ColliderOf(cushion));
    EXPECT_EQ(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f, ballsOnly)->collider,
              &ColliderOf(ball));
    EXPECT_EQ(engine::Raycast(OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 100.0f, ballsOnly)->collider,
              &ColliderOf(ball));
    // Both objects have been moved off the default layer, so a mask naming only that one meets
    // nothing.
    EXPECT_FALSE(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f,
                                    engine::Layers::GetMask({"Default"})));
    EXPECT_TRUE(engine::CheckSphere(OnCloth(0.0f, 5.0f), 0.5f, both));
    // The probe sits in the middle of the cushion, while the ball's near side is at z = 9.5, far
    // out of its reach. With the cushion masked out nothing is left to find.
    EXPECT_FALSE(engine::CheckSphere(OnCloth(0.0f, 5.0f), 0.5f, ballsOnly));
    EXPECT_TRUE(engine::OverlapSphere(OnCloth(0.0f, 5.0f), 0.5f, ballsOnly).empty());
}

TEST_F(QueryTest, AnObjectOnNoLayerIsReportedOnceAndCountsAsDefault) {
    // Capturing starts before the ball exists, so a report made at any point from its creation to
    // the cast is counted.
    support::LogCapture log;
    engine::GameObject& ball = Ball("lost", OnCloth(0.0f, 10.0f));
    ball.layer = 40;
    // Several steps and then a cast all meet the same bad layer; the single report expected below
    // shows that it is not repeated each time.
    Steps(3);
    EXPECT_TRUE(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f,
                                   engine::Layers::GetMask({"Default"})));
    const auto reports = std::count_if(log.entries().begin(), log.entries().end(), [](const auto& e) {
        return e.message.find("layer 40") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
}

// The same ray is cast twice through a trigger box: by default it passes, and with Collide it
// stops there. The mask is spelled out in the second call only because the trigger argument comes
// after it.
TEST_F(QueryTest, TriggersAreSeenOnlyWhenAsked) {
    engine::GameObject& volume =
        Box("holesTrigger", OnCloth(0.0f, 5.0f), Vec3(2.0f), 0.0f, {.isTrigger = true});
    EXPECT_FALSE(engine::Raycast(OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 100.0f));
    const auto hit = engine::Raycast(OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 100.0f,
                                     engine::Layers::kEverything, engine::QueryTriggers::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ColliderOf(volume));
}

// The cue ball's own sphere, or a cushion the cast starts in, is not what it runs into.
TEST_F(QueryTest, ACastStartingInsideAColliderIgnoresIt) {
    Ball("cueBall", OnCloth(0.0f, 0.0f));
    Box("cushion", OnCloth(0.0f, 1.0f), {4.0f, 1.0f, 1.0f});
    // The first ball shares the cast's starting centre, and the cushion's face at z = 0.5 is level
    // with the front of the cast sphere. Only this ball is really ahead: centres 6 apart, less two
    // radii, leave 5.
    engine::GameObject& ahead = Ball("4", OnCloth(0.0f, 6.0f));
    const auto hit = engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ColliderOf(ahead));
    EXPECT_NEAR(hit->distance, 5.0f, kDistanceTolerance);
}

TEST_F(QueryTest, OverlapsComeInTheOrderTheCollidersEnteredTheWorld) {
    engine::GameObject& far = Ball("far", OnCloth(0.9f, 0.0f));
    engine::GameObject& near = Ball("near", OnCloth(0.0f, 0.2f));
    engine::GameObject& post = loop.engine.scenes.CreateObject("post");
    post.transform().SetPosition(OnCloth(-0.9f, 0.0f));
    post.AddComponent<engine::CylinderCollider>(0.3f, 2.0f);
    Ball("apart", OnCloth(0.0f, 1.5f));  // clear of a 0.6 probe at the centre

    // Creation order and not nearness: "far" is 0.9 from the probe's centre and "near" only 0.2,
    // yet "far" comes first.
    const std::vector<engine::Collider*> expected{&ColliderOf(far), &ColliderOf(near), &ColliderOf(post)};
    EXPECT_EQ(engine::OverlapSphere(OnCloth(0.0f, 0.0f), 0.6f), expected);
    // Moved by code just before the query: seen where it is now, order unchanged.
    near.transform().SetPosition(OnCloth(0.0f, -0.3f));
    EXPECT_EQ(engine::OverlapSphere(OnCloth(0.0f, 0.0f), 0.6f), expected);
    // Exactly touching counts; a hair apart does not.
    EXPECT_TRUE(engine::CheckSphere(OnCloth(0.0f, 2.5f), 0.5f));
    // Measured against the ball at z = 1.5: its centre is 1.0 from the probe above, exactly two
    // radii, and 1.01 from this one.
    EXPECT_FALSE(engine::CheckSphere(OnCloth(0.0f, 2.51f), 0.5f));
}

TEST_F(QueryTest, EveryShapeAnswersACast) {
    struct Case {
        const char* name;
        float distance;
    };
    engine::GameObject& capsule = loop.engine.scenes.CreateObject("Capsule1");
    capsule.transform().SetPosition(OnCloth(0.0f, 10.0f));
    capsule.AddComponent<engine::CapsuleCollider>(0.4f, 3.0f);
    engine::GameObject& mesh = loop.engine.scenes.CreateObject("jaw");
    engine::MeshData wall;
    // The wall spans x from -5 to 5 and y from 10 to 20 at z = 20. Its object stays at the origin,
    // so these are world positions too, and a cast at height 13.95 meets it.
    for (const Vec3& p : {Vec3(-5, 10, 20), Vec3(5, 10, 20), Vec3(5, 20, 20), Vec3(-5, 20, 20)}) {
        wall.vertices.push_back({p, {0, 0, -1}, {0, 0}});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. Both are wound so that the
    // cross product of their edges points to -z, toward the cast, in agreement with the vertex
    // normals.
    wall.indices = {0, 2, 1, 0, 3, 2};
    mesh.AddComponent<engine::MeshCollider>(wall);
    // The wall is already there but further off, so the capsule answers first: 10 less its radius
    // 0.4 and the sphere's 0.5.
    EXPECT_NEAR(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0, 0, 1}, 100.0f)->distance, 10.0f - 0.9f,
                kDistanceTolerance);
    // With the capsule out of the way the cast goes on to the wall at z = 20 and stops half a unit
    // short of it.
    capsule.SetActive(false);
    EXPECT_NEAR(engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0, 0, 1}, 100.0f)->distance, 19.5f, 0.01f);
}

// The guide asks the same question every frame: each kind of change since the last asking shows.
TEST_F(QueryTest, TheSameCastAskedAgainSeesWhatChangedSince) {
    engine::GameObject& target = Ball("7", OnCloth(0.0f, 10.0f));
    target.layer = balls;
    engine::Collider& collider = ColliderOf(target);
    const engine::LayerMask ballsOnly = engine::Layers::GetMask({"ballsLayer"});
    struct Change {
        const char* what;
        // Run inside the loop, not while the table is built, so each change happens right before
        // the casts that must notice it.
        std::function<void()> make;
        // How far the cast runs before it meets something; none when it meets nothing.
        std::optional<float> distance;
    };
    // The order matters, since each entry starts from the state the one before it left. A distance
    // is the gap between centres less 1: at z = 12 it is 11, and five steps of 0.02 seconds at
    // speed 10 add 1 more.
    const std::vector<Change> changes{
        {"nothing", [] {}, 9.0f},
        {"moved by code", [&] { target.transform().SetPosition(OnCloth(0.0f, 12.0f)); }, 11.0f},
        {"set rolling",
         [&] {
             // A new velocity moves nothing until a step runs, so the distance is still 11.
             Body(target).SetVelocity({0.0f, 0.0f, 10.0f});
         },
         11.0f},
        {"rolled by the steps", [&] { Steps(5); }, 12.0f},
        {"stopped", [&] { Body(target).SetVelocity(Vec3(0.0f)); }, 12.0f},
        {"put on another layer", [&] { target.layer = cushions; }, std::nullopt},
        {"back on its layer", [&] { target.layer = balls; }, 12.0f},
        {"made a trigger", [&] { collider.SetTrigger(true); }, std::nullopt},
        {"made solid", [&] { collider.SetTrigger(false); }, 12.0f},
        {"another put in the way", [&] { Ball("3", OnCloth(0.0f, 5.0f)).layer = balls; }, 4.0f},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const auto hit = engine::SphereCast(OnCloth(0.0f, 0.0f), 0.5f, {0.0f, 0.0f, 1.0f}, 100.0f, ballsOnly);
        // Stops the test on a mismatch, so that past this line a hit guarantees an expected
        // distance to dereference.
        ASSERT_EQ(hit.has_value(), change.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *change.distance, 0.05f);
        }
        const auto ray = engine::Raycast(OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 100.0f, ballsOnly);
        ASSERT_EQ(ray.has_value(), change.distance.has_value());
        if (ray) {
            // The ray lacks the sphere's radius and so travels 0.5 further: 9.5 where the sphere
            // stops at 9.
            EXPECT_NEAR(ray->distance, *change.distance + 0.5f, 0.05f);
        }
    }
}

TEST_F(QueryTest, AMeshWithABadIndexIsReportedAndKeepsItsGoodTriangles) {
    support::LogCapture log;
    engine::MeshData mesh;
    for (const Vec3& p : {Vec3(-5, 10, 20), Vec3(5, 10, 20), Vec3(0, 20, 20)})
        mesh.vertices.push_back({p, {}, {}});
    // The second triangle names vertex 7 of a mesh that has three. Triangles are counted from 0,
    // so the log calls it triangle 1.
    mesh.indices = {0, 2, 1, 0, 7, 1};
    engine::GameObject& object = loop.engine.scenes.CreateObject("jaw");
    auto& collider = object.AddComponent<engine::MeshCollider>(mesh);
    EXPECT_EQ(collider.triangleCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "triangle 1"));
    // The surviving triangle still stands in the ray's way: at height 13.95 and x = 0 the ray
    // passes inside its outline.
    EXPECT_TRUE(engine::Raycast(OnCloth(0.0f, 0.0f), {0, 0, 1}, 100.0f));
}

}  // namespace
