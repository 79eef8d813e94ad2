// The played first contact's share of the speed, and the side spin's decay.
#include <gtest/gtest.h>

#include <cmath>

#include "game/physics/FirstContact.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::Vec3;

// The cue ball's share is angle / 90 and the object ball gets the rest: at 30 degrees a speed of
// 60 splits into 20 and 40. At 8 degrees the cue ball gets 0.11 instead of 0.089, yet at 9 it gets
// 0.1, so this is a case for small angles and not a general minimum.
TEST(FirstContactTest, TheSpeedIsSharedOutByTheCutAngle) {
    const struct {
        float angle;
        float objectShare;
        float cueShare;
    } cases[] = {
        {0.0f, 1.0f, 0.11f},
        {8.0f, 1.0f - 8.0f / 90.0f, 0.11f},
        {9.0f, 0.9f, 0.1f},
        {30.0f, 2.0f / 3.0f, 1.0f / 3.0f},
        {60.0f, 1.0f / 3.0f, 2.0f / 3.0f},
        {89.0f, 1.0f / 90.0f, 89.0f / 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        game::StrikeRecord strike;
        strike.velocityOnHit = 60.0f;
        strike.angleOnHit = c.angle;
        // Both directions have length 1, so the expected velocities are simply direction times
        // speed times share.
        strike.lastTargetVector = {0.6f, 0.0f, 0.8f};
        strike.cueBallReboundVector = {-0.8f, 0.0f, 0.6f};
        const game::FirstContactVelocities split = game::FirstContactSplit(strike);
        support::ExpectNear(split.objectBall, strike.lastTargetVector * 60.0f * c.objectShare, 1e-4f);
        support::ExpectNear(split.cueBall, strike.cueBallReboundVector * 60.0f * c.cueShare, 1e-4f);
    }
}

TEST(FirstContactTest, SideSpinDiesOutTowardZeroWithoutEverSwingingPastIt) {
    for (const float start : {10.0f, -10.0f, 0.35f, -0.15f, 0.05f, -0.011f}) {
        SCOPED_TRACE(start);
        float spin = start;
        int steps = 0;
        // The limit of 200 ends the loop if the spin never reaches zero; the check after it then
        // fails instead of the test hanging.
        while (spin != 0.0f && steps < 200) {
            const float next = game::DecayedSideSpin(spin);
            EXPECT_GE(next * start, 0.0f) << "crossed zero at step " << steps;
            EXPECT_LT(std::abs(next), std::abs(spin));
            spin = next;
            ++steps;
        }
        EXPECT_EQ(spin, 0.0f);
        // Allows one step for each 0.1 of spin and one to spare for rounding: 0.35 may take 4 + 1
        // = 5.
        EXPECT_LE(steps, static_cast<int>(std::ceil(std::abs(start) / 0.1f)) + 1);
    }
    EXPECT_EQ(game::DecayedSideSpin(0.0f), 0.0f);
}

}  // namespace
