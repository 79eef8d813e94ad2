// Bodies: forces over the step and impulses at once, and the transform as the body's other handle.
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Vec3;
using physics_test::OnCloth;

using BodyTest = physics_test::PhysicsTest;

TEST_F(BodyTest, AForceActsOverTheStepAndAnImpulseAtOnce) {
    engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f));
    engine::RigidBody& body = Body(ball);
    body.SetMass(2.0f);

    body.AddForce({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.velocity(), Vec3(0.0f));
    Steps(1);
    EXPECT_NEAR(body.velocity().x, 10.0f / 2.0f * physics_test::kStep, 1e-6f);
    Steps(1);  // spent: a force lasts one step
    EXPECT_NEAR(body.velocity().x, 0.1f, 1e-6f);

    body.AddForce({0.0f, 0.0f, 3.0f}, engine::ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().z, 1.5f, 1e-6f);
    // Frozen height: a downward force does nothing.
    body.AddForce({0.0f, -60.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(body.velocity().y, 0.0f);
    EXPECT_EQ(ball.transform().position().y, physics_test::kBallHeight);
}

TEST_F(BodyTest, FreedFromTheClothABallFallsUnderGravity) {
    engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f));
    Body(ball).SetConstraints(engine::kFreezeNone);
    Steps(10);
    EXPECT_NEAR(Body(ball).velocity().y, world().gravity().y * 10 * physics_test::kStep, 1e-3f);
    EXPECT_LT(ball.transform().position().y, physics_test::kBallHeight);
}

// The pose goes to the transform after each step; a transform moved by code is where the next step
// starts, with the velocity kept and none made up from the jump.
TEST_F(BodyTest, TheTransformFollowsTheBodyAndMovesIt) {
    engine::GameObject& parent = loop.engine.scenes.CreateObject("BallsParent");
    parent.transform().SetPosition({2.0f, 1.0f, 3.0f});
    engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 5.0f});
    ball.SetParent(&parent);
    Steps(1);
    EXPECT_NEAR(ball.transform().position().z, 0.1f, 1e-5f);

    ball.transform().SetPosition(OnCloth(4.0f, 4.0f));
    Steps(1);
    EXPECT_NEAR(ball.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(ball.transform().position().z, 4.1f, 1e-5f);
    EXPECT_EQ(Body(ball).velocity(), Vec3(0.0f, 0.0f, 5.0f));

    // A kinematic body moved by code is not given the jump as a speed that would knock others.
    engine::GameObject& held = Ball("held", OnCloth(-5.0f, 0.0f), Vec3(0.0f), true);
    engine::GameObject& neighbour = Ball("neighbour", OnCloth(-5.0f, 3.0f));
    held.transform().SetPosition(OnCloth(-5.0f, 2.2f));
    Steps(1);
    EXPECT_EQ(held.transform().position(), OnCloth(-5.0f, 2.2f));
    EXPECT_LT(glm::length(Body(neighbour).velocity()), 1.0f);
}

// A world where nothing moves is left alone, and wakes at the first change.
TEST_F(BodyTest, AStillWorldWakesWhenABodyIsSetGoing) {
    engine::GameObject& ball = Ball("ball", OnCloth(0.0f, 0.0f));
    Steps(3);
    EXPECT_EQ(ball.transform().position(), OnCloth(0.0f, 0.0f));
    Body(ball).SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(ball.transform().position().x, 0.02f, 1e-6f);
}

// Drawn between two steps, a body the last step moved stands part of the way along that step, its
// children with it; afterwards the exact pose is back to the bit, so the next step carries on from
// there rather than from a jump. A body put somewhere by code, or one standing still, is drawn where
// it is.
TEST_F(BodyTest, DrawnBetweenStepsABodyIsPartOfTheWayAlongTheLastStep) {
    engine::GameObject& parent = loop.engine.scenes.CreateObject("BallsParent");
    parent.transform().SetPosition({0.3f, 0.0f, -0.7f});
    engine::GameObject& rolling = Ball("rolling", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 5.0f});
    rolling.SetParent(&parent);
    engine::GameObject& look = rolling.AddChild("look");
    engine::GameObject& placed = Ball("placed", OnCloth(6.0f, 0.0f), {0.0f, 0.0f, 5.0f});
    engine::GameObject& still = Ball("still", OnCloth(-6.0f, 0.0f));
    Steps(1);
    const Vec3 exact = rolling.transform().position();
    const Vec3 exactLocal = rolling.transform().localPosition;
    placed.transform().SetPosition(OnCloth(6.0f, 3.0f));

    world().ShowPosesBetweenSteps(0.25f);
    EXPECT_NEAR(rolling.transform().position().z, exact.z - 0.75f * 0.1f, 1e-5f);
    EXPECT_NEAR(look.transform().position().z, exact.z - 0.75f * 0.1f, 1e-5f);
    EXPECT_EQ(placed.transform().position(), OnCloth(6.0f, 3.0f));
    EXPECT_EQ(still.transform().position(), OnCloth(-6.0f, 0.0f));
    world().RestorePoses();

    EXPECT_EQ(rolling.transform().localPosition, exactLocal);
    EXPECT_EQ(rolling.transform().position(), exact);
    Steps(1);
    EXPECT_NEAR(rolling.transform().position().z, exact.z + 0.1f, 1e-5f);
    EXPECT_EQ(Body(rolling).velocity(), Vec3(0.0f, 0.0f, 5.0f));
    // The jump by code is not drawn as a glide either, once the body has stepped on from there.
    world().ShowPosesBetweenSteps(0.0f);
    EXPECT_NEAR(placed.transform().position().z, 3.0f, 1e-5f);
    world().RestorePoses();
}

}  // namespace
