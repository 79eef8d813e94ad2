// The frame loop draws bodies between physics steps: 60 frames a second over 50 steps, a ball rolling
// at an even speed is drawn covering the same distance every frame, while the pose the game reads
// moves in whole steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WillRenderObjectListener.h"
#include "engine/render/procedural/Shapes.h"
#include "tests/support/HeadlessLoop.h"

namespace {

constexpr float kSpeed = 6.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kStep = 0.02f;

// Where its object stands as it is drawn, and where the game found it in each frame's late update.
class Witness final : public engine::Component, public engine::WillRenderObjectListener {
public:
    void LateUpdate() override { read.push_back(transform().position().z); }
    void OnWillRenderObject(engine::Camera&) override { drawn.push_back(transform().position().z); }

    std::vector<float> read;
    std::vector<float> drawn;
};

class DrawnBodiesTest : public ::testing::Test {
protected:
    DrawnBodiesTest() {
        // The witness hears of the camera only where the scene is collected for it.
        loop.app.collectUnseenScene = true;
        loop.engine.scenes.Register("table", [](engine::Scene&) {});
        loop.engine.scenes.LoadScene("table");
        loop.engine.physics.SetGravity(engine::Vec3(0.0f));
        loop.engine.scenes.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::GameObject& ball = loop.engine.scenes.CreateObject("ball");
        ball.transform().SetPosition({0.0f, 0.0f, 10.0f});
        ball.AddComponent<engine::RigidBody>().SetVelocity({0.0f, 0.0f, kSpeed});
        ball.AddComponent<engine::SphereCollider>(0.5f);
        ball.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakeSphere()),
                                                std::make_shared<engine::Material>());
        witness = &ball.AddComponent<Witness>();
    }

    support::HeadlessLoop loop;
    Witness* witness = nullptr;
};

TEST_F(DrawnBodiesTest, ARollingBallIsDrawnMovingEvenlyAndReadWhereTheStepsLeftIt) {
    loop.RunFrames(31);
    ASSERT_EQ(witness->drawn.size(), 31u);
    // From the second frame on: the first step, in the second frame, sets the ball going.
    for (std::size_t frame = 2; frame < witness->drawn.size(); ++frame) {
        EXPECT_NEAR(witness->drawn[frame] - witness->drawn[frame - 1], kSpeed * kFrameSeconds, 1e-4f)
            << frame;
        // Read, it moved by a whole step or not at all.
        const float read = witness->read[frame] - witness->read[frame - 1];
        EXPECT_TRUE(std::abs(read) < 1e-5f || std::abs(read - kSpeed * kStep) < 1e-4f)
            << frame << ": " << read;
    }
    // Half a second has gone by: 25 steps, and the picture a step behind them at most.
    EXPECT_NEAR(witness->read.back(), 10.0f + 25 * kSpeed * kStep, 1e-3f);
    EXPECT_LE(witness->read.back() - witness->drawn.back(), kSpeed * kStep + 1e-4f);
}

TEST_F(DrawnBodiesTest, SwitchedOffBallsAreDrawnWhereTheStepsLeftThem) {
    loop.app.drawBodiesBetweenSteps = false;
    loop.RunFrames(10);
    EXPECT_EQ(witness->drawn, witness->read);
}

}  // namespace
