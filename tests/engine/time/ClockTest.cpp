/*
 * Drives the clock by hand with chosen frame lengths and checks how real time becomes game time
 * and fixed steps. Each frame begins with BeginFrame, after which FixedSteps drains the steps that
 * have come due; what is left under 0.02 s carries over to the next frame.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace {

// Runs NextFixedStep until it says no. During a step deltaTime reads 0.02; once drained it reads
// the frame's own length again, which the callers check.
int FixedSteps(engine::Clock& clock) {
    int steps = 0;
    while (clock.NextFixedStep()) {
        EXPECT_FLOAT_EQ(clock.time().deltaTime, 0.02f);
        ++steps;
    }
    return steps;
}

TEST(Clock, SixtyFramesOfOneSixtiethRunFiftyFixedSteps) {
    engine::Clock clock;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        clock.BeginFrame(1.0 / 60.0);
        steps += FixedSteps(clock);
        EXPECT_NEAR(clock.time().deltaTime, 1.0f / 60.0f, 1e-6f);
    }
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(clock.time().time, 1.0, 1e-5);
    EXPECT_EQ(clock.time().frameCount, 60u);
}

TEST(Clock, LongFrameCountsAsAThirdOfASecondAtMost) {
    engine::Clock clock;
    clock.BeginFrame(2.0);
    EXPECT_FLOAT_EQ(clock.time().deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(clock.time().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_DOUBLE_EQ(clock.time().realtimeSinceStartup, 2.0);
    // A third of a second holds 16.67 steps, so 16 run.
    EXPECT_EQ(FixedSteps(clock), 16);
}

TEST(Clock, TimeScaleZeroStopsGameTimeButNotRealTime) {
    engine::Clock clock;
    clock.SetTimeScale(0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        clock.BeginFrame(1.0 / 60.0);
        EXPECT_EQ(FixedSteps(clock), 0);
        EXPECT_FLOAT_EQ(clock.time().deltaTime, 0.0f);
    }
    EXPECT_DOUBLE_EQ(clock.time().time, 0.0);
    EXPECT_NEAR(clock.time().unscaledTime, 0.5, 1e-5);

    clock.SetTimeScale(0.5f);
    clock.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(clock.time().deltaTime, 0.05f);
    // Half of 0.1 s is 0.05 s of game time: two steps, with 0.01 s left over.
    EXPECT_EQ(FixedSteps(clock), 2);
    clock.SetTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(clock.time().timeScale, 0.0f);
}

TEST(Clock, APausedAppStopsGameTimeWhateverTheTimeScaleAndResumesAtIt) {
    engine::Clock clock;
    clock.SetAppPaused(true);
    for (const float scale : {1.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        clock.SetTimeScale(scale);
        clock.BeginFrame(0.1);
        EXPECT_EQ(FixedSteps(clock), 0);
        EXPECT_FLOAT_EQ(clock.time().deltaTime, 0.0f);
    }
    EXPECT_DOUBLE_EQ(clock.time().time, 0.0);
    EXPECT_NEAR(clock.time().realtimeSinceStartup, 0.3, 1e-9);
    EXPECT_FLOAT_EQ(clock.time().timeScale, 2.0f);

    clock.SetAppPaused(false);
    clock.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(clock.time().deltaTime, 0.2f);
    // The scale of 2 set during the pause holds: 0.2 s makes ten steps.
    EXPECT_EQ(FixedSteps(clock), 10);
}

}  // namespace
