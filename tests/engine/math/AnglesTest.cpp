/*
 * Checks angle helpers that work in degrees: the unsigned angle between two vectors, the signed
 * shorter way from one angle to another, and smoothing that follows this shorter way. The
 * smoothing keeps its speed in a velocity variable owned by the caller, which has to be passed
 * again on each frame. Results are not wrapped into one turn, so a followed angle may settle a
 * full turn away from the number given as target.
 */
#include <gtest/gtest.h>

#include "engine/math/Angles.h"

namespace {

using engine::Vec2;
using engine::Vec3;

TEST(AngleBetween, IsUnsignedInDegreesAndZeroForZeroLength) {
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    // The first two rows swap the vectors and both expect 90, so the order gives no sign. Lengths
    // other than 1 do not matter, and a zero vector on either side gives 0 rather than a NaN.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90.0f}, {{0, 0, 1}, {1, 0, 0}, 90.0f}, {{1, 0, 0}, {-3, 0, 0}, 180.0f},
        {{2, 0, 0}, {5, 0, 0}, 0.0f},  {{1, 1, 0}, {1, 0, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f},
        {{1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(engine::AngleBetween(c.a, c.b), c.degrees, 1e-3f);
    EXPECT_NEAR(engine::AngleBetween(Vec2{0, 1}, Vec2{1, 0}), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::AngleBetween(Vec2{0, 0}, Vec2{0, 0}), 0.0f);
}

TEST(ShortWay, TakesTheShorterArcWithoutWrapping) {
    struct Case {
        float current, target, delta;
    };
    // 0 to 181 is shorter backwards, 181 - 360 = -179, while exactly 180 stays positive. Inputs
    // may lie outside one turn: 720 to 10 is -710, plus two turns, 10.
    const Case cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 181, -179}, {720, 10, 10},
        {-30, 30, 60}, {0, -90, -90},  {370, 0, -10}, {45, 45, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::ShortWayDelta(c.current, c.target), c.delta, 1e-4f)
            << c.current << " to " << c.target;
    }
}

TEST(ShortWay, FollowHeadsForTheNearEquivalentOfTheTarget) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame)
        angle = engine::FollowShortWay(angle, 10.0f, velocity, 0.05f, 1.0f / 60.0f);
    // The stored value is not wrapped: it settles at 370, not 10.
    EXPECT_NEAR(angle, 370.0f, 1e-3f);
}

TEST(ShortWay, EulerAnglesFollowEachTheShortWayAtTheirOwnPace) {
    Vec3 angles{350.0f, -170.0f, 200.0f};
    Vec3 velocity(0.0f);
    const Vec3 once = engine::FollowShortWay(angles, Vec3(0.0f), velocity, 0.3f, 1.0f / 60.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Starts from zero like the vector's velocity, so the single-angle call must give the same
        // angle and speed as its axis.
        float alone = 0.0f;
        EXPECT_FLOAT_EQ(once[axis], engine::FollowShortWay(angles[axis], 0.0f, alone, 0.3f, 1.0f / 60.0f));
        EXPECT_FLOAT_EQ(velocity[axis], alone);
    }
    for (int frame = 0; frame < 600; ++frame)
        angles = engine::FollowShortWay(angles, Vec3(0.0f), velocity, 0.3f, 1.0f / 60.0f);
    // Each to its own nearest equivalent of zero.
    EXPECT_NEAR(angles.x, 360.0f, 1e-2f);
    EXPECT_NEAR(angles.y, 0.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 360.0f, 1e-2f);
}

}  // namespace
