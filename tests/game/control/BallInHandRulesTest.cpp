// Where a cue ball in hand may stand: the D in a match, the bed in practice, never inside a ball,
// with one push and the limits worked together until nothing moves.
#include <gtest/gtest.h>

#include <vector>

#include "game/control/BallInHandRules.h"
#include "game/core/SharedConstants.h"

namespace {

using engine::Vec3;

// The rules must hand the height back unchanged, so one shared y lets the tests vary x and z
// alone.
constexpr float kY = game::SharedConstants::CUEBALL_START_SNOOKER_POS.y;
// This is the centre of the D: the baulk line runs through it at z = -20.108, and the D lies on
// the side where z is smaller.
constexpr Vec3 kD = game::SharedConstants::CUEBALL_START_SNOOKER_POS;

Vec3 At(float x, float z) { return {x, kY, z}; }

// Height is left out, so this is the distance between centres as seen from above.
float LevelDistance(const Vec3& a, const Vec3& b) { return glm::length(engine::Vec2{a.x - b.x, a.z - b.z}); }

TEST(LimitedBallInHand, KeepsTheBallInTheDInAMatchAndOnTheBedInPractice) {
    const struct {
        const char* what;
        Vec3 target;
        bool practice;
        Vec3 expected;
    } cases[] = {
        {"inside the D", At(2.0f, -22.0f), false, At(2.0f, -22.0f)},
        {"toward the black spot: stops on the baulk line", At(0.0f, 27.0f), false, At(0.0f, -20.108f)},
        {"over the baulk line beside the centre", At(3.0f, -18.0f), false, At(3.0f, -20.108f)},
        {"sideways: on the arc", At(12.0f, -20.108f), false, At(5.75f, -20.108f)},
        {"behind the D: on the arc", At(0.0f, -33.0f), false, At(0.0f, -20.108f - 5.75f)},
        {"practice: up the table", At(10.0f, 30.0f), true, At(10.0f, 30.0f)},
        {"practice: beyond the top cushion", At(0.0f, 40.0f), true, At(0.0f, 33.35f)},
        {"practice: beyond a side cushion", At(-20.0f, 0.0f), true, At(-16.42f, 0.0f)},
        {"practice: beyond the baulk cushion", At(0.0f, -40.0f), true, At(0.0f, -33.35f)},
    };
    for (const auto& c : cases) {
        const Vec3 limited = game::LimitedBallInHand(c.target, c.practice);
        EXPECT_NEAR(limited.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(limited.z, c.expected.z, 1e-4f) << c.what;
        EXPECT_EQ(limited.y, kY) << c.what;
    }
}

// The target is 0.3 right of the brown and 0.292 behind it, about 0.42 between centres, so the
// balls overlap. The push must follow that line outward, which is why the signs of both offsets
// are checked as well as the distance.
TEST(ResolveBallInHand, PushesTheBallToTouchingOnTheSideItCameFrom) {
    const std::vector<Vec3> brown{At(0.0f, -20.108f)};
    const auto place = game::ResolveBallInHand(At(0.3f, -20.4f), brown, false);
    EXPECT_TRUE(place.clear);
    EXPECT_NEAR(LevelDistance(place.position, brown[0]), game::kTouchingDistance, 1e-4f);
    EXPECT_GT(place.position.x, 0.0f);
    EXPECT_LT(place.position.z, -20.108f);
}

// One push can land the ball inside a second ball, or outside the D, where the limits bring it back
// into the first: every ball and the limits are worked together.
TEST(ResolveBallInHand, NeverLeavesTheBallInAnyBallOrOutsideTheLimits) {
    // In the first case the target is midway between two balls 1 apart, so a push straight away
    // from either leads into the other, and only repeated work gets it out.
    const struct {
        const char* what;
        Vec3 target;
        std::vector<Vec3> balls;
        bool practice;
    } cases[] = {
        {"between two balls side by side", At(-2.0f, -22.0f), {At(-2.5f, -22.0f), At(-1.5f, -22.0f)}, false},
        {"against a ball on the baulk line", At(1.0f, -20.3f), {At(1.0f, -20.108f)}, false},
        {"against a ball on the arc", At(5.6f, -21.0f), {At(5.6f, -21.2f)}, false},
        {"between three balls in practice",
         At(0.0f, 0.0f),
         {At(-0.6f, 0.0f), At(0.6f, 0.0f), At(0.0f, 0.7f)},
         true},
        {"into a corner ball in practice", At(16.42f, 33.35f), {At(16.0f, 33.0f)}, true},
    };
    for (const auto& c : cases) {
        const auto place = game::ResolveBallInHand(c.target, c.balls, c.practice);
        EXPECT_TRUE(place.clear) << c.what;
        EXPECT_FALSE(game::OverlapsAnyBall(place.position, c.balls)) << c.what;
        // The comparison is exact, so a place already within the limits must pass through them
        // without the slightest rounding.
        EXPECT_EQ(game::LimitedBallInHand(place.position, c.practice), place.position) << c.what;
        if (!c.practice) {
            // This measures from the D's centre directly, so the check does not lean on
            // LimitedBallInHand being right.
            EXPECT_LE(LevelDistance(place.position, kD), game::kDRadius + 1e-4f) << c.what;
        }
    }
}

TEST(ResolveBallInHand, ADFullOfBallsLeavesNoPlaceAndSaysSo) {
    std::vector<Vec3> packed;
    // The grid has a ball at every whole unit over an area larger than the D, so no point of the D
    // is further than about 0.71 from a ball's centre.
    for (float x = -6.0f; x <= 6.0f; x += 1.0f)
        for (float z = -26.0f; z <= -20.0f; z += 1.0f) packed.push_back(At(x, z));
    const auto place = game::ResolveBallInHand(At(0.3f, -22.4f), packed, false);
    // Only the flag is checked: when clear is false, the position is not a place to put the ball.
    EXPECT_FALSE(place.clear);
}

// With both centres at the same point there is no direction to push in, and normalising a zero
// offset would give NaN. The ball is returned as it was, still overlapping, so callers must test
// for overlap themselves.
TEST(PushedClearOf, LeavesAClearBallAloneAndABallOnTheCentreWhereItIs) {
    EXPECT_EQ(game::PushedClearOf(At(3.0f, 0.0f), At(0.0f, 0.0f)), At(3.0f, 0.0f));
    EXPECT_EQ(game::PushedClearOf(At(1.0f, 2.0f), At(1.0f, 2.0f)), At(1.0f, 2.0f));
}

}  // namespace
