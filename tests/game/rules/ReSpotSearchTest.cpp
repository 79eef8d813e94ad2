// Where colours go back, over plain ball centres on a table of the game's measures.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/rules/ReSpotSearch.h"

namespace {

using engine::Vec3;
using game::SpotTable;

// Every centre lies at this height, so the distances between balls are horizontal ones.
constexpr float kCentreY = 13.95f;
constexpr int kYellowValue = 2, kBrownValue = 4, kBlueValue = 5, kPinkValue = 6, kBlackValue = 7;

// The spots are indexed by value - 2, yellow first and black last. Positive z runs toward the top
// cushion and negative z toward baulk. The limit is measured from the table's centre to each side.
SpotTable Spots() {
    SpotTable table;
    table.spots = {Vec3(-5.75f, kCentreY, -20.108f), Vec3(5.75f, kCentreY, -20.108f),
                   Vec3(0.0f, kCentreY, -20.108f),   Vec3(0.0f, kCentreY, 0.0f),
                   Vec3(0.0f, kCentreY, 16.675f),    Vec3(0.0f, kCentreY, 27.295f)};
    table.playAreaLimit = Vec3(16.42f, 0.0f, 33.35f);
    return table;
}

// Takes values 2 to 7 only: a red's 1 would turn into a huge index.
Vec3 SpotOf(int value) { return Spots().spots[static_cast<std::size_t>(value - 2)]; }

// Balls sitting on every spot, each nudged off it by `nudge`.
std::vector<Vec3> EverySpotCovered(const Vec3& nudge = Vec3(0.0f)) {
    std::vector<Vec3> balls;
    for (const Vec3& spot : Spots().spots) balls.push_back(spot + nudge);
    return balls;
}

// The distance to the nearest of `balls`.
float Clearance(const Vec3& p, const std::vector<Vec3>& balls) {
    // With no balls this value comes back unchanged, so an empty table passes a check for a
    // minimum clearance.
    float nearest = 1e9f;
    for (const Vec3& ball : balls) nearest = std::min(nearest, glm::distance(p, ball));
    return nearest;
}

TEST(ReSpotSearch, AColourGoesToItsOwnSpotWhenFree) {
    // The first red is 17.7 - 16.675 = 1.025 from the pink's spot, just over the one unit at which
    // two balls touch, so that spot still counts as free.
    const std::vector<Vec3> reds{Vec3(0.0f, kCentreY, 17.7f), Vec3(3.0f, kCentreY, 10.0f)};
    for (int value = kYellowValue; value <= kBlackValue; ++value)
        EXPECT_EQ(game::ReSpotPoint(value, Spots(), reds), SpotOf(value)) << value;
}

TEST(ReSpotSearch, ACoveredSpotSendsTheColourToTheHighestFreeSpot) {
    // The black's spot is covered, then each spot below it in turn.
    std::vector<Vec3> balls{SpotOf(kBlackValue) + Vec3(0.3f, 0.0f, 0.0f)};
    for (int free = kPinkValue; free >= kYellowValue; --free) {
        EXPECT_EQ(game::ReSpotPoint(kBlackValue, Spots(), balls), SpotOf(free)) << "highest free " << free;
        // Covered only after the check, 0.4 off the spot and so less than a ball's width away; the
        // next pass must then fall to the spot below.
        balls.push_back(SpotOf(free) + Vec3(0.0f, 0.0f, 0.4f));
    }
}

TEST(ReSpotSearch, WithEverySpotCoveredTheColourTouchesTheCoveringBallOnTheTopCushionSide) {
    for (const int value : {kYellowValue, kBrownValue, kBlueValue, kPinkValue, kBlackValue}) {
        // The nudge puts the covering ball off the line through the spot, so the touching point is
        // not simply one unit up: z grows by 0.3 + sqrt(1 - 0.2 * 0.2), about 1.28, while x stays
        // on the spot.
        const std::vector<Vec3> balls = EverySpotCovered(Vec3(0.2f, 0.0f, 0.3f));
        const Vec3 p = game::ReSpotPoint(value, Spots(), balls);
        const Vec3 spot = SpotOf(value);
        EXPECT_FLOAT_EQ(p.x, spot.x) << value;
        EXPECT_FLOAT_EQ(p.y, spot.y) << value;
        EXPECT_GT(p.z, spot.z) << value;
        EXPECT_NEAR(Clearance(p, balls), 1.0f, 1e-4f) << value;
    }
}

TEST(ReSpotSearch, TheBlackTurnsTowardBaulkWhenTheTopCushionSideIsFull) {
    std::vector<Vec3> balls = EverySpotCovered();
    // Balls at 28.3 to 32.3 leave no gap wide enough for another. Beyond the last one the colour
    // would need z = 33.3, outside the limit of 33.35 less the ball's radius of 0.5.
    for (float z = 28.3f; z < 33.0f; z += 1.0f) balls.emplace_back(0.0f, kCentreY, z);
    const Vec3 p = game::ReSpotPoint(kBlackValue, Spots(), balls);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_LT(p.z, SpotOf(kBlackValue).z);
    EXPECT_NEAR(Clearance(p, balls), 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, SpotOf(kBlackValue).z - 1.0f, 1e-4f);
}

TEST(ReSpotSearch, WithTheWholeLineCoveredTheColourStillLandsOnAFreePoint) {
    // The blue's line is filled from 7.5 units toward baulk to 7.5 toward the top.
    std::vector<Vec3> balls = EverySpotCovered();
    // On the line itself the nearest free points are at z = 9 and -9, so the bound of 1.5 below
    // can only be met by a point off to the side.
    for (float z = -8.0f; z <= 8.0f; z += 1.0f) balls.emplace_back(0.0f, kCentreY, z);
    const Vec3 p = game::ReSpotPoint(kBlueValue, Spots(), balls);
    EXPECT_TRUE(game::IsFreePoint(p, balls));
    EXPECT_GE(Clearance(p, balls), 1.0f - 1e-4f);
    EXPECT_LT(glm::distance(p, SpotOf(kBlueValue)), 1.5f);
}

TEST(ReSpotSearch, ColoursPlacedTogetherKeepClearOfOneAnother) {
    // A red on the black's spot: the black takes the pink's spot, so the pink, placed after it,
    // takes the blue's.
    const std::vector<Vec3> balls{SpotOf(kBlackValue)};
    // The order of the values matters: each colour placed counts as a ball for those after it.
    const std::vector<int> values{kBlackValue, kPinkValue};
    const std::vector<Vec3> points = game::ReSpotPoints(values, Spots(), balls);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], SpotOf(kPinkValue));
    EXPECT_EQ(points[1], SpotOf(kBlueValue));
}

TEST(ReSpotSearch, EverySearchOnACrowdedTableEndsOnAFreePointInThePlayingArea) {
    // The fixed seed repeats the same tables on each run, so a failing trial can be run again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> nearSpot(-0.9f, 0.9f);
    const SpotTable table = Spots();
    for (int trial = 0; trial < 200; ++trial) {
        // Every spot covered and a crowd along the long axis.
        std::vector<Vec3> balls;
        for (const Vec3& spot : table.spots)
            balls.push_back(spot + Vec3(nearSpot(random), 0.0f, nearSpot(random)));
        // The six balls on the spots are joined by fifteen more, from z = -30 + 3 * 6 = -12 up to
        // -30 + 3 * 20 = 30. That makes 21, as many as can be on the table besides the colour
        // being placed.
        while (balls.size() < 21)
            balls.emplace_back(nearSpot(random), kCentreY, -30.0f + 3.0f * balls.size());
        for (int value = kYellowValue; value <= kBlackValue; ++value) {
            const Vec3 p = game::ReSpotPoint(value, table, balls);
            ASSERT_GE(Clearance(p, balls), 1.0f - 1e-4f) << "trial " << trial << ", value " << value;
            // The centre must stay a radius, 0.5, inside the limit for the whole ball to be in the
            // area.
            ASSERT_LE(std::abs(p.x), 16.42f - 0.5f);
            ASSERT_LE(std::abs(p.z), 33.35f - 0.5f);
        }
    }
}

TEST(ReSpotSearch, ABallSlidesUntilItTouchesTheFirstInItsWay) {
    const std::vector<Vec3> balls{Vec3(0.0f, kCentreY, 0.0f), Vec3(0.0f, kCentreY, -5.0f)};
    const Vec3 from(0.3f, kCentreY, 6.0f);
    // The start is 0.3 to the side, so contact comes at z = sqrt(1 - 0.09), about 0.954. The ball
    // at z = -5 lies further along the same path and must not be the one chosen.
    const Vec3 p = game::SlideUntilTouching(from, Vec3(0.0f, 0.0f, -1.0f), 100.0f, balls);
    EXPECT_NEAR(glm::distance(p, balls[0]), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p.x, 0.3f);
    // Nothing in the way: the whole reach.
    const Vec3 q = game::SlideUntilTouching(Vec3(5.0f, kCentreY, 0.0f), Vec3(0.0f, 0.0f, 1.0f), 10.0f, balls);
    EXPECT_EQ(q, Vec3(5.0f, kCentreY, 10.0f));
    EXPECT_TRUE(game::IsFreePoint(p, balls));
    // A touching point is free in spite of rounding, but 0.01 further in the distance is about
    // 0.99 and counts as an overlap, so the tolerance has to stay well below that.
    EXPECT_FALSE(game::IsFreePoint(p + Vec3(0.0f, 0.0f, -0.01f), balls));
}

}  // namespace
