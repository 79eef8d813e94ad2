// Trigger volumes report each crossing once, after the step, to the volume and to the body; and a
// collider that leaves the world is gone from it.
#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Recorder.h"

namespace {

using engine::Vec3;
using physics_test::Listener;
using physics_test::OnCloth;

class TriggerTest : public physics_test::PhysicsTest, public ::testing::WithParamInterface<float> {
protected:
    engine::GameObject& Pocket() {
        return Box("holesTrigger", OnCloth(0.0f, 10.0f), Vec3(3.0f), 0.0f, {.isTrigger = true});
    }
};

TEST_P(TriggerTest, ABallCrossingAVolumeEntersAndLeavesOnce) {
    engine::GameObject& pocket = Pocket();
    auto& pocketHears = pocket.AddComponent<Listener>();
    engine::GameObject& ball = Ball("3", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, GetParam()});
    auto& ballHears = ball.AddComponent<Listener>();
    Steps(static_cast<int>(25.0f / GetParam() / physics_test::kStep));

    ASSERT_EQ(pocketHears.heard.size(), 2u);
    EXPECT_EQ(pocketHears.heard[0].what, "enter");
    EXPECT_EQ(pocketHears.heard[1].what, "exit");
    EXPECT_EQ(pocketHears.heard[0].other, &ColliderOf(ball));
    EXPECT_EQ(pocketHears.heard[0].other->name(), "3");
    EXPECT_TRUE(pocketHears.heard[0].other->CompareTag("ballTag"));
    ASSERT_EQ(ballHears.heard.size(), 2u);
    EXPECT_EQ(ballHears.heard[0].what, "enter");
    EXPECT_EQ(ballHears.heard[0].other, &ColliderOf(pocket));
    EXPECT_EQ(ballHears.heard[1].what, "exit");
    // A volume pushes nothing.
    EXPECT_EQ(Body(ball).velocity(), Vec3(0.0f, 0.0f, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, TriggerTest, ::testing::Values(1.0f, 30.0f, 100.0f));

// Through the real frame loop: the entry arrives right after the FixedUpdate of the step that found
// it, before the frame's Update.
TEST_F(TriggerTest, EntriesArriveAfterTheStepsFixedUpdate) {
    class Volume : public support::Recorder {
    public:
        using Recorder::Recorder;
        void OnTriggerEnter(engine::Collider& other) override { Note("OnTriggerEnter " + other.name()); }
    };
    engine::GameObject& pocket = Pocket();
    pocket.AddComponent<Volume>(journal, "pocket");
    Ball("7", OnCloth(0.0f, 5.0f), {0.0f, 0.0f, 10.0f});
    loop.RunFrames(60);

    const auto entry = std::find(journal.begin(), journal.end(), "pocket.OnTriggerEnter 7");
    ASSERT_NE(entry, journal.end());
    ASSERT_NE(entry, journal.begin());
    EXPECT_EQ(*(entry - 1), "pocket.FixedUpdate");
    EXPECT_TRUE(*(entry + 1) == "pocket.Update" || *(entry + 1) == "pocket.FixedUpdate") << *(entry + 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pocket.OnTriggerEnter 7"), 1);
}

// A pocketed ball is switched off inside the volume: it hears no exit, leaves the world, and a ball
// sent through its place meets nothing.
TEST_F(TriggerTest, ADeactivatedBallLeavesTheWorldQuietly) {
    engine::GameObject& pocket = Pocket();
    auto& pocketHears = pocket.AddComponent<Listener>();
    engine::GameObject& ball = Ball("5", OnCloth(0.0f, 10.0f));
    Steps(1);
    ASSERT_EQ(pocketHears.Count("enter"), 1);
    const std::size_t before = world().colliderCount();

    ball.SetActive(false);
    EXPECT_EQ(world().colliderCount(), before - 1);
    EXPECT_FALSE(engine::CheckSphere(OnCloth(0.0f, 10.0f), 0.5f, engine::Layers::kEverything));
    engine::GameObject& runner = Ball("runner", OnCloth(0.0f, 5.0f), {0.0f, 0.0f, 20.0f});
    Steps(30);
    EXPECT_EQ(Body(runner).velocity(), Vec3(0.0f, 0.0f, 20.0f));
    EXPECT_EQ(pocketHears.Count("exit"), 1);  // the runner's, not the pocketed ball's
    EXPECT_EQ(pocketHears.heard.back().other, &ColliderOf(runner));

    ball.SetActive(true);
    EXPECT_EQ(world().colliderCount(), before + 1);
    EXPECT_EQ(Body(ball).velocity(), Vec3(0.0f));
}

}  // namespace

namespace {

// A thin volume crossed at full speed is inside the ball for only part of one fixed step: the
// substeps see it, and both the entry and the exit reach the volume after that one step.
TEST_F(TriggerTest, AVolumeEnteredAndLeftWithinOneStepIsStillReported) {
    engine::GameObject& gate =
        Box("holesSoundTrigger", OnCloth(0.0f, 0.4f), {3.0f, 3.0f, 0.25f}, 0.0f, {.isTrigger = true});
    auto& gateHears = gate.AddComponent<Listener>();
    Ball("3", OnCloth(0.0f, 0.0f), {0.0f, 0.0f, 100.0f});
    Steps(1);

    ASSERT_EQ(gateHears.heard.size(), 2u);
    EXPECT_EQ(gateHears.heard[0].what, "enter");
    EXPECT_EQ(gateHears.heard[1].what, "exit");
}

}  // namespace
