/*
 * Checks DampTowards, which eases a value towards a target, for floats and for Vec2 and Vec3. Each
 * call returns the new value and updates the velocity passed by reference, so the caller must keep
 * that velocity and hand it to the next call. Single steps are compared with worked numbers, and
 * longer runs check that the overloads agree and that the value settles without passing the
 * target.
 */
#include <gtest/gtest.h>

#include "engine/math/Damp.h"

namespace {

using engine::DampTowards;
using engine::kUnlimitedSpeed;
using engine::Vec2;
using engine::Vec3;

// One call of the float version: `velocity` is the speed going in, `expectedVelocity` what the
// call leaves in the same variable.
struct ScalarCase {
    const char* what;
    float current, target, velocity, smoothTime, dt, maxSpeed;
    float expectedResult, expectedVelocity;
};

// Worked by hand from the four steps: e = 1 / (1 + x + 0.48x² + 0.235x³) with x = (2 / T)·dt.
const ScalarCase kScalarCases[] = {
    {"from rest", 0.0f, 10.0f, 0.0f, 1.0f, 0.1f, kUnlimitedSpeed, 0.1726341f, 3.2757886f},
    {"second step", 0.1726341f, 10.0f, 3.2757886f, 1.0f, 0.1f, kUnlimitedSpeed, 0.6105577f, 5.3653956f},
    {"downward at 60 fps", 5.0f, -5.0f, 0.0f, 0.5f, 1.0f / 60.0f, kUnlimitedSpeed, 4.9793898f, -2.4948474f},
    {"change limited by maxSpeed·T", 0.0f, 10.0f, 0.0f, 1.0f, 0.1f, 2.0f, 0.0345268f, 0.6551577f},
    {"overshoot lands on the target", 9.99f, 10.0f, 5.0f, 0.1f, 0.1f, kUnlimitedSpeed, 10.0f, 0.0f},
    // T = 0.0001 makes x = 400: all but a ten-thousandth of the way in one step.
    {"smooth time 0 is clamped to 0.0001", 3.0f, 7.0f, 0.0f, 0.0f, 0.02f, kUnlimitedSpeed, 6.9998937f,
     2.1167939f},
    {"already there", 2.0f, 2.0f, 0.0f, 0.3f, 0.02f, kUnlimitedSpeed, 2.0f, 0.0f},
};

TEST(DampTowards, ScalarMatchesHandWorkedValues) {
    for (const ScalarCase& c : kScalarCases) {
        // A copy, because the call writes the new speed into it and the table is const.
        float velocity = c.velocity;
        const float result = DampTowards(c.current, c.target, velocity, c.smoothTime, c.dt, c.maxSpeed);
        EXPECT_NEAR(result, c.expectedResult, 1e-5f) << c.what;
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-5f) << c.what;
    }
}

TEST(DampTowards, VectorLimitsTheChangeByItsLength) {
    // Target 5 away, at most 1·T of it counts: the step runs along (0.6, 0.8).
    Vec3 velocity{0.0f};
    // The "from rest" row moves 0.1726341 for a distance of 10, so a distance cut to 1 moves
    // 0.01726341. Split along (0.6, 0.8) that is 0.010358 and 0.0138107. Limiting each axis by
    // itself would bend the path away from the target.
    const Vec3 result = DampTowards(Vec3{0.0f}, Vec3{3.0f, 4.0f, 0.0f}, velocity, 1.0f, 0.1f, 1.0f);
    EXPECT_NEAR(result.x, 0.0103580f, 1e-6f);
    EXPECT_NEAR(result.y, 0.0138107f, 1e-6f);
    EXPECT_FLOAT_EQ(result.z, 0.0f);
}

TEST(DampTowards, VectorAlongOneAxisAgreesWithScalar) {
    float scalarVelocity = 0.0f;
    Vec2 velocity{0.0f};
    float scalar = 0.0f;
    Vec2 vector{0.0f};
    for (int frame = 0; frame < 120; ++frame) {
        scalar = DampTowards(scalar, 4.0f, scalarVelocity, 0.3f, 1.0f / 60.0f);
        vector = DampTowards(vector, Vec2{4.0f, 0.0f}, velocity, 0.3f, 1.0f / 60.0f);
        // ASSERT stops at the first frame that drifts apart; later frames build on it and would
        // only repeat the failure.
        ASSERT_NEAR(vector.x, scalar, 1e-5f) << "frame " << frame;
        ASSERT_FLOAT_EQ(vector.y, 0.0f);
    }
}

TEST(DampTowards, VectorOvershootStopsAtTheTarget) {
    Vec3 velocity{50.0f, 0.0f, 0.0f};
    // Only 0.1 is left, but speed 50 over 0.1 s would cover 5 undamped. The step must land exactly
    // on the target with the speed zeroed, or the next step would carry on past it.
    const Vec3 result = DampTowards(Vec3{9.9f, 0.0f, 0.0f}, Vec3{10.0f, 0.0f, 0.0f}, velocity, 0.1f, 0.1f);
    EXPECT_EQ(result, Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(velocity, Vec3(0.0f));
}

TEST(DampTowards, ConvergesWithoutEverPassingTheTarget) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        value = DampTowards(value, 1.0f, velocity, 0.2f, 1.0f / 60.0f);
        // Tested on each frame, since a brief overshoot would no longer show in the final value.
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

}  // namespace
