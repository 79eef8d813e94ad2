// Contacts on real Bullet: nothing tunnels at top speed, bounces return the restitution given, and
// each contact reaches both sides once, with normals pointing at the receiver.
#include <algorithm>
#include <tuple>

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Vec3;
using physics_test::Heading;
using physics_test::Listener;
using physics_test::OnCloth;

class TunnellingTest : public physics_test::PhysicsTest,
                       public ::testing::WithParamInterface<std::tuple<float, float>> {};

// A ball fired from 6 units away at a resting ball, off-centre by `offset`, along a heading of the
// table (0.99: a graze a hundredth deep): the target is always struck and the two never sink into
// each other.
TEST_P(TunnellingTest, AFiredBallNeverPassesThroughABall) {
    const auto [speed, headingDegrees] = GetParam();
    const Vec3 aim = Heading(headingDegrees);
    const Vec3 side = Heading(headingDegrees + 90.0f);
    for (const float offset : {0.0f, 0.45f, 0.9f, 0.99f}) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        const Vec3 target = OnCloth(0.0f, 0.0f) + offset * side;
        engine::GameObject& striker =
            Ball("striker" + std::to_string(offset), target - 6.0f * aim, speed * aim);
        engine::GameObject& struck = Ball("struck" + std::to_string(offset), target);
        float closest = 10.0f;
        for (int i = 0; i < 40; ++i) {
            Steps(1);
            closest = std::min(closest,
                               glm::distance(striker.transform().position(), struck.transform().position()));
        }
        EXPECT_GT(glm::length(Body(struck).velocity()), 0.1f);
        EXPECT_GT(closest, 0.95f);
        striker.SetActive(false);
        struck.SetActive(false);
    }
}

// A ball fired at a cushion thinner than a substep's travel at top speed, at incidences 0 to 60
// degrees: it always comes back on its own side.
TEST_P(TunnellingTest, AFiredBallNeverPassesThroughACushion) {
    const auto [speed, yawDegrees] = GetParam();
    const Vec3 inward = Heading(yawDegrees);  // the cushion's face normal, toward the ball
    Box("cushion", OnCloth(0.0f, 0.0f) - 0.1f * inward, {200.0f, 1.0f, 0.2f}, yawDegrees);
    for (const float incidence : {0.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE("incidence " + std::to_string(incidence));
        const Vec3 direction = -Heading(yawDegrees + incidence);
        engine::GameObject& ball = Ball("ball" + std::to_string(incidence),
                                        OnCloth(0.0f, 0.0f) - 8.0f * direction, speed * direction);
        float nearest = 10.0f;
        for (int i = 0; i < 40; ++i) {
            Steps(1);
            nearest = std::min(nearest, glm::dot(ball.transform().position() - OnCloth(0.0f, 0.0f), inward));
        }
        EXPECT_GT(nearest, 0.4f);
        EXPECT_GT(glm::dot(Body(ball).velocity(), inward), 0.0f);
        ball.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndHeadings, TunnellingTest,
                         ::testing::Combine(::testing::Values(10.0f, 20.0f, 40.0f, 60.0f, 80.0f, 100.0f),
                                            ::testing::Values(0.0f, 17.0f, 45.0f, 90.0f, 133.0f)));

class RestitutionTest : public physics_test::PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RestitutionTest, HeadOnBallsPartAtTheBallsRestitutionAndKeepTheirMomentum) {
    const float speed = GetParam();
    engine::GameObject& striker = Ball("striker", OnCloth(0.0f, -3.0f), {0.0f, 0.0f, speed});
    engine::GameObject& struck = Ball("struck", OnCloth(0.0f, 0.0f));
    Steps(static_cast<int>(3.0f / speed / physics_test::kStep) + 3);
    const float after = Body(struck).velocity().z - Body(striker).velocity().z;
    EXPECT_NEAR(after / speed, physics_test::kBallRestitution, 1e-4f);
    EXPECT_NEAR(Body(struck).velocity().z + Body(striker).velocity().z, speed, 1e-4f * speed);
}

TEST_P(RestitutionTest, ACushionReturnsItsRestitutionAcrossAndKeepsTheSpeedAlong) {
    const float speed = GetParam();
    Box("cushion", OnCloth(0.0f, 1.0f), {200.0f, 1.0f, 1.0f});
    for (const float incidence : {0.0f, 45.0f}) {
        SCOPED_TRACE("incidence " + std::to_string(incidence));
        const Vec3 velocity = speed * Heading(incidence);
        engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f) - 3.0f * Heading(incidence), velocity);
        Steps(static_cast<int>(4.0f / speed / physics_test::kStep) + 3);
        EXPECT_NEAR(-Body(ball).velocity().z / velocity.z, physics_test::kCushionRestitution, 1e-4f);
        EXPECT_NEAR(Body(ball).velocity().x, velocity.x, 1e-4f * speed);
        ball.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, RestitutionTest, ::testing::Values(1.0f, 10.0f, 37.0f, 100.0f));

using ContactTest = physics_test::PhysicsTest;

TEST_F(ContactTest, BothBallsHearTheContactOnceWithNormalsTowardThemselves) {
    engine::GameObject& striker = Ball("striker", OnCloth(0.0f, -3.0f), {0.0f, 0.0f, 20.0f});
    engine::GameObject& struck = Ball("struck", OnCloth(0.0f, 0.0f));
    auto& strikerHears = striker.AddComponent<Listener>();
    auto& struckHears = struck.AddComponent<Listener>();
    Steps(30);

    ASSERT_EQ(strikerHears.heard.size(), 1u);
    ASSERT_EQ(struckHears.heard.size(), 1u);
    const engine::Collision& forStriker = strikerHears.heard[0].collision;
    const engine::Collision& forStruck = struckHears.heard[0].collision;
    EXPECT_EQ(forStriker.collider, &ColliderOf(struck));
    EXPECT_EQ(forStriker.rigidbody, &Body(struck));
    EXPECT_EQ(forStruck.collider, &ColliderOf(striker));
    ASSERT_EQ(forStriker.contacts().size(), 1u);
    // Away from the other ball, toward the receiver: the struck ball is pushed along +z.
    EXPECT_NEAR(forStriker.contacts()[0].normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(forStruck.contacts()[0].normal.z, 1.0f, 1e-3f);
    EXPECT_NEAR(forStruck.contacts()[0].point.z, -0.5f, 0.05f);
    // The receivers' own velocities after the step: the struck ball leaving, the striker nearly stopped.
    EXPECT_NEAR(forStruck.velocity.z, 20.0f * (1.0f + physics_test::kBallRestitution) / 2.0f, 1e-3f);
    EXPECT_NEAR(forStriker.velocity.z, 20.0f * (1.0f - physics_test::kBallRestitution) / 2.0f, 1e-3f);
}

// A dead cushion, so that the ball stays on it instead of bouncing again and again.
TEST_F(ContactTest, ABallPressedOnACushionMakesOneContactAndTheCushionHearsItToo) {
    engine::GameObject& cushion = Box("cushion", OnCloth(0.0f, 1.0f), {200.0f, 1.0f, 1.0f}, 0.0f,
                                      {.material = {.restitution = 0.0f, .friction = 0.0f}});
    auto& cushionHears = cushion.AddComponent<Listener>();
    engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 5.0f});
    auto& ballHears = ball.AddComponent<Listener>();
    for (int i = 0; i < 50; ++i) {
        Body(ball).AddForce({0.0f, 0.0f, 50.0f});  // keeps it leaning on the cushion
        Steps(1);
    }
    ASSERT_EQ(ballHears.Count("contact"), 1);
    ASSERT_EQ(cushionHears.Count("contact"), 1);
    EXPECT_EQ(cushionHears.heard[0].collision.rigidbody, &Body(ball));
    EXPECT_EQ(cushionHears.heard[0].collision.velocity, Vec3(0.0f));
    EXPECT_NEAR(ballHears.heard[0].collision.contacts()[0].normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(cushionHears.heard[0].collision.contacts()[0].normal.z, 1.0f, 1e-3f);
}

TEST_F(ContactTest, AKinematicBallIsNotPushedAndAFrozenBallKeepsItsHeight) {
    engine::GameObject& held = Ball("held", OnCloth(0.0f, 0.0f), Vec3(0.0f), true);
    engine::GameObject& striker = Ball("striker", OnCloth(0.0f, -3.0f), {0.0f, 0.0f, 30.0f});
    // A ball a little above the cloth line, struck from below its equator: pushed up, it must not rise.
    engine::GameObject& low = Ball("low", OnCloth(5.0f, -3.0f), {0.0f, 0.0f, 30.0f});
    Ball("high", OnCloth(5.0f, 0.0f) + Vec3(0.0f, 0.3f, 0.0f));
    Steps(30);
    EXPECT_EQ(held.transform().position(), OnCloth(0.0f, 0.0f));
    EXPECT_EQ(Body(held).velocity(), Vec3(0.0f));
    EXPECT_LT(Body(striker).velocity().z, 0.0f);
    EXPECT_EQ(low.transform().position().y, physics_test::kBallHeight);
    EXPECT_EQ(Body(low).velocity().y, 0.0f);
}

// The bed takes no contact from balls riding on the cloth, and catches one a pocket lets fall.
TEST_F(ContactTest, TheBedCatchesOnlyBallsWhoseHeightIsFree) {
    engine::GameObject& bed =
        Box("bed", {0.0f, physics_test::kBallHeight - 1.0f, 0.0f}, {40.0f, 1.0f, 70.0f}, 0.0f,
            {.material = {.restitution = 0.0f, .friction = 0.8f}, .ignoresHeightFrozenBodies = true});
    auto& bedHears = bed.AddComponent<Listener>();
    engine::GameObject& rolling = Ball("rolling", OnCloth(-5.0f, 0.0f), {0.0f, 0.0f, 4.0f});
    engine::GameObject& released = Ball("released", OnCloth(5.0f, 0.0f) + Vec3(0.0f, 0.5f, 0.0f));
    Steps(5);
    EXPECT_EQ(bedHears.heard.size(), 0u);

    Body(released).SetConstraints(engine::kFreezeNone);
    Steps(100);
    EXPECT_EQ(Body(rolling).velocity(), Vec3(0.0f, 0.0f, 4.0f));
    ASSERT_EQ(bedHears.Count("contact"), 1);
    EXPECT_EQ(bedHears.heard[0].other, &ColliderOf(released));
    EXPECT_NEAR(released.transform().position().y, physics_test::kBallHeight, 0.02f);
}

TEST_F(ContactTest, LayersThatIgnoreEachOtherPassThrough) {
    const int cueBall = engine::Layers::Define("cueBall");
    const int balls = engine::Layers::Define("ballsLayer");
    engine::GameObject& striker = Ball("striker", OnCloth(0.0f, -3.0f), {0.0f, 0.0f, 20.0f});
    engine::GameObject& struck = Ball("struck", OnCloth(0.0f, 0.0f));
    striker.layer = cueBall;
    struck.layer = balls;
    engine::IgnoreLayerCollision(cueBall, balls);
    Steps(20);
    EXPECT_EQ(Body(struck).velocity(), Vec3(0.0f));
    EXPECT_GT(striker.transform().position().z, 3.0f);
    engine::IgnoreLayerCollision(cueBall, balls, false);
    EXPECT_FALSE(world().GetIgnoreLayerCollision(cueBall, balls));
}

}  // namespace

namespace {

// Eight balls scattered by a fast one, in a fresh world each time.
std::vector<Vec3> ScatterAndRecord() {
    support::HeadlessLoop loop;
    loop.engine.scenes.Register("table", [](engine::Scene&) {});
    loop.engine.scenes.LoadScene("table");
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < 9; ++i) {
        engine::GameObject& ball = loop.engine.scenes.CreateObject(std::to_string(i));
        ball.transform().SetPosition(i == 0 ? OnCloth(0.3f, -6.0f)
                                            : OnCloth((i % 3) * 1.02f, (i / 3) * 1.02f));
        ball.AddComponent<engine::RigidBody>(engine::RigidBodySettings{
            .constraints = engine::kFreezePositionY,
            .collisionDetection = engine::CollisionDetectionMode::ContinuousDynamic});
        ball.AddComponent<engine::SphereCollider>(0.5f, engine::ColliderSettings{.material = {0.95f, 0.2f}});
        balls.push_back(&ball);
    }
    balls[0]->GetComponent<engine::RigidBody>()->SetVelocity({0.0f, 0.0f, 100.0f});
    loop.RunFrames(90);
    std::vector<Vec3> positions;
    for (engine::GameObject* ball : balls) positions.push_back(ball->transform().position());
    return positions;
}

TEST(PhysicsDeterminism, TheSameShotPlaysOutTheSameTwice) {
    const std::vector<Vec3> first = ScatterAndRecord();
    EXPECT_EQ(ScatterAndRecord(), first);
    EXPECT_NE(first[1], OnCloth(1.02f, 0.0f));  // the shot did scatter them
}

}  // namespace
