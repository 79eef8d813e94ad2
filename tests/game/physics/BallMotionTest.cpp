// The rolling-resistance schedule and the roll of a ball's look, as numbers.
#include <gtest/gtest.h>

#include "game/physics/BallMotion.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::Vec3;

TEST(BallMotionTest, TheScheduleSlowsEachSpeedByItsStepAndStopsASlowBall) {
    const struct {
        float speed;
        float factor;
        float after;
    } cases[] = {
        {100.0f, 0.993f, 99.3f},
        {4.01f, 0.993f, 4.01f * 0.993f},
        // The comparisons are strict: exactly 4 takes the middle step, exactly 2 the last.
        {4.0f, 0.99f, 3.96f},
        {2.01f, 0.99f, 2.01f * 0.99f},
        {2.0f, 0.96f, 1.92f},
        {0.5f, 0.96f, 0.48f},
        // 0.104 × 0.96 = 0.0998 is below the standing speed, so the ball is put at rest.
        {0.104f, 0.96f, 0.0f},
        {0.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_FLOAT_EQ(game::RollingResistanceFactor(c.speed), c.factor);
        const game::DampedVelocity damped = game::Damp(Vec3{0.6f, 0.0f, -0.8f} * c.speed);
        EXPECT_FLOAT_EQ(damped.factor, c.factor);
        support::ExpectNear(damped.velocity, Vec3{0.6f, 0.0f, -0.8f} * c.after, 1e-4f);
    }
}

TEST(BallMotionTest, TheLookTurnsWithTheSpeedAboutTheWorldsLevelAxesAndStandsStillAtRest) {
    support::ExpectNear(*game::RollDegrees({3.0f, 0.0f, 5.0f}), {10.0f, 0.0f, -6.0f});
    support::ExpectNear(*game::RollDegrees({0.0f, 0.0f, -0.11f}), {-0.22f, 0.0f, 0.0f});
    EXPECT_FALSE(game::RollDegrees({0.1f, 0.0f, 0.0f}));
    EXPECT_FALSE(game::RollDegrees(Vec3(0.0f)));
}

}  // namespace

namespace {

TEST(BallMotionTest, ABallThrownUpAtOrAboveTheClothLosesOnlyItsUpwardSpeed) {
    const struct {
        Vec3 velocity;
        float height;
        Vec3 kept;
    } cases[] = {
        {{8.0f, 12.0f, -2.0f}, 13.95f, {8.0f, 0.0f, -2.0f}},
        {{8.0f, 12.0f, -2.0f}, 14.3f, {8.0f, 0.0f, -2.0f}},
        {{8.0f, -3.0f, -2.0f}, 14.3f, {8.0f, -3.0f, -2.0f}},
        // Down in a pocket a ball may bounce.
        {{1.0f, 4.0f, 0.0f}, 12.0f, {1.0f, 4.0f, 0.0f}},
    };
    for (const auto& c : cases) support::ExpectNear(game::HeldToTheCloth(c.velocity, c.height), c.kept);
}

}  // namespace
