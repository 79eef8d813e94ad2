// The rack markers stand where snooker puts the balls: the colours on their spots, measured from a
// real table, and the reds in tight triangles behind the pink for every red count a frame may use.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/content/TableSceneFixture.h"

namespace content_test {
namespace {

using engine::Vec3;

// A real table: the playing area is 3569 mm long and maps to 66.7 units.
constexpr float kUnitsPerMm = 66.7f / 3569.0f;
constexpr float kTopCushionZ = 33.35f;
// Neighbours in a rack touch, give or take this much room.
constexpr float kTouchTolerance = 0.02f;

Vec3 Marker(LoadedTable& table, int number) {
    return table.Find("BallSnookerPositions/" + std::to_string(number)).transform().position();
}

TEST_F(TableSceneTest, TheColoursStandOnTheirSpots) {
    ASSERT_TRUE(loaded);
    const float baulkZ = -20.108f;
    const struct {
        int number;
        const char* colour;
        Vec3 spot;
    } spots[] = {
        {16, "yellow", {5.75f, kBallY, baulkZ}},
        {17, "green", {-5.75f, kBallY, baulkZ}},
        {18, "brown", {0.0f, kBallY, baulkZ}},
        {19, "blue", {0.0f, kBallY, 0.0f}},
        {20, "pink", {0.0f, kBallY, kTopCushionZ / 2.0f}},
        {21, "black", {0.0f, kBallY, kTopCushionZ - 324.0f * kUnitsPerMm}},
    };
    for (const auto& spot : spots) {
        const Vec3 marker = Marker(*this, spot.number);
        EXPECT_NEAR(marker.x, spot.spot.x, 0.01f) << spot.colour;
        EXPECT_NEAR(marker.y, spot.spot.y, 0.001f) << spot.colour;
        EXPECT_NEAR(marker.z, spot.spot.z, 0.01f) << spot.colour;
    }
    // The yellow is on the right of a player standing at the baulk end and looking up the table.
    EXPECT_GT(Marker(*this, 16).x, 0.0f);
}

// Which markers a frame of so many reds uses, in the order the game sets them up.
const std::map<int, std::vector<int>>& RackMarkers() {
    static const std::map<int, std::vector<int>> racks = {
        {3, {1, 14, 12}},
        {6, {1, 14, 12, 10, 8, 11}},
        {10, {1, 14, 12, 10, 8, 11, 3, 4, 9, 5}},
        {15, {1, 14, 12, 10, 8, 11, 3, 4, 9, 5, 15, 2, 13, 7, 6}},
    };
    return racks;
}

TEST_F(TableSceneTest, EveryRackOfRedsIsATightTriangleBehindThePink) {
    ASSERT_TRUE(loaded);
    const Vec3 pink = Marker(*this, 20);
    for (const auto& [reds, markers] : RackMarkers()) {
        SCOPED_TRACE(std::to_string(reds) + " reds");
        std::vector<Vec3> balls;
        for (int number : markers) balls.push_back(Marker(*this, number));

        // Rows across the table, from the pink outward, growing by one ball each.
        std::vector<Vec3> byDistance = balls;
        std::sort(byDistance.begin(), byDistance.end(),
                  [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
        std::size_t start = 0;
        for (std::size_t row = 1; start < byDistance.size(); ++row) {
            ASSERT_LE(start + row, byDistance.size()) << "row " << row << " is short";
            float sumX = 0.0f;
            for (std::size_t k = start; k < start + row; ++k) {
                EXPECT_NEAR(byDistance[k].z, byDistance[start].z, 0.001f) << "row " << row;
                sumX += byDistance[k].x;
            }
            EXPECT_NEAR(sumX, 0.0f, 0.001f) << "row " << row << " is centred on the table";
            start += row;
        }
        const std::size_t rows = static_cast<std::size_t>((std::sqrt(8.0 * balls.size() + 1.0) - 1.0) / 2.0);

        // No two overlap; neighbours touch: a triangle of k rows has 3k(k-1)/2 touching pairs.
        std::size_t touching = 0;
        for (std::size_t a = 0; a < balls.size(); ++a) {
            EXPECT_NEAR(balls[a].y, kBallY, 0.001f);
            for (std::size_t b = a + 1; b < balls.size(); ++b) {
                const float gap = glm::distance(balls[a], balls[b]) - 1.0f;
                EXPECT_GE(gap, 0.0f) << "markers " << markers[a] << " and " << markers[b] << " overlap";
                touching += gap <= kTouchTolerance ? 1 : 0;
            }
        }
        EXPECT_EQ(touching, 3 * rows * (rows - 1) / 2);

        // Marker 1 is the apex, and it touches the pink's back.
        EXPECT_EQ(balls.front(), byDistance.front());
        const float pinkGap = glm::distance(balls.front(), pink) - 1.0f;
        EXPECT_GE(pinkGap, 0.0f);
        EXPECT_LE(pinkGap, kTouchTolerance);
        EXPECT_NEAR(balls.front().x, 0.0f, 0.001f);
    }
}

// The whole pack lies between the pink and the black, clear of both.
TEST_F(TableSceneTest, TheFullRackLeavesTheBlackClear) {
    ASSERT_TRUE(loaded);
    const Vec3 black = Marker(*this, 21);
    for (int red = 1; red <= 15; ++red) {
        const Vec3 marker = Marker(*this, red);
        EXPECT_GT(marker.z, Marker(*this, 20).z) << red;
        EXPECT_GT(glm::distance(marker, black), 3.0f) << red;
    }
}

// The opening shot aims at red 14 from the yellow side and red 12 from the green side; a full rack
// sets them on markers 7 and 2, the ends of the back row.
TEST_F(TableSceneTest, TheBreakTargetsAreTheEndsOfTheBackRow) {
    ASSERT_TRUE(loaded);
    const Vec3 right = Marker(*this, 7);
    const Vec3 left = Marker(*this, 2);
    for (int red = 1; red <= 15; ++red) {
        EXPECT_LE(Marker(*this, red).z, right.z + 0.001f);
        EXPECT_LE(Marker(*this, red).x, right.x + 0.001f);
        EXPECT_GE(Marker(*this, red).x, left.x - 0.001f);
    }
}

// Every ball stands on its own marker, and the cue ball on the baulk line between brown and yellow.
TEST_F(TableSceneTest, TheBallsStartOnTheirMarkers) {
    ASSERT_TRUE(loaded);
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(PositionOf("BallsParent/pool/" + std::to_string(n)), Marker(*this, n)) << n;
    const Vec3 cueBall = PositionOf("cueBall");
    EXPECT_NEAR(cueBall.x, 3.7f, 0.001f);
    EXPECT_NEAR(cueBall.y, kBallY, 0.001f);
    EXPECT_NEAR(cueBall.z, -20.108f, 0.001f);
}

}  // namespace
}  // namespace content_test
