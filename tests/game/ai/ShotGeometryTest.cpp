// The computer's shot geometry on bare positions: the sweeps are done against ball centres, as the
// scene's would be against the balls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ai/ShotGeometry.h"

namespace {

using engine::Vec3;
using game::AI_DIFFICULTY;
using game::PathLayers;

// Six pocket points of a table 32 wide and 66 long.
const game::PocketPoints kPockets{Vec3{-16, 0, -33}, Vec3{16, 0, -33}, Vec3{-16.5f, 0, 0},
                                  Vec3{16.5f, 0, 0}, Vec3{-16, 0, 33}, Vec3{16, 0, 33}};

// A sphere of radius 0.48 swept against balls of radius 0.5: it meets a ball whose centre comes
// within 0.98 of the swept segment. Cushions are not modelled: the paths here stay on the bed.
game::PathClear SweepAgainst(const std::vector<Vec3>& balls) {
    return [balls](const Vec3& from, const Vec3& direction, float distance, PathLayers) {
        for (const Vec3& b : balls) {
            const float along = std::clamp(glm::dot(b - from, direction), 0.0f, distance);
            if (glm::distance(from + along * direction, b) < 0.98f) return false;
        }
        return true;
    };
}

// The roster with the given balls on the table at their indexes.
std::vector<std::optional<Vec3>> Roster(std::initializer_list<std::pair<int, Vec3>> on) {
    std::vector<std::optional<Vec3>> roster(game::kAiBallCount);
    for (const auto& [index, at] : on) roster[static_cast<std::size_t>(index)] = at;
    return roster;
}

std::vector<Vec3> Centres(const std::vector<std::optional<Vec3>>& roster) {
    std::vector<Vec3> centres;
    for (const auto& b : roster) {
        if (b) centres.push_back(*b);
    }
    return centres;
}

TEST(ShotGeometry, AStraightPotIntoEachPocketIsChosenWithThatPocketAndAStraightAngle) {
    for (int k = 0; k < 6; ++k) {
        const Vec3 ball{2.0f, 0.0f, 5.0f};
        const Vec3 toPocket = glm::normalize(kPockets[static_cast<std::size_t>(k)] - ball);
        const Vec3 cue = ball - 6.0f * toPocket;
        const auto roster = Roster({{0, ball}});
        const auto table =
            game::BestPocketPerBall(cue, roster, 0, 3, kPockets, SweepAgainst(Centres(roster)));
        EXPECT_EQ(table.holeNum[0], k);
        EXPECT_NEAR(table.angle[0], 180.0f, 0.01f) << k;
        const auto choice = game::ChooseBestBall(table, cue, roster, kPockets, AI_DIFFICULTY::EASY, 0);
        ASSERT_TRUE(choice) << k;
        EXPECT_EQ(choice->ball, 0);
        EXPECT_EQ(choice->hole, k);
        EXPECT_FALSE(choice->loosened);
    }
}

TEST(ShotGeometry, TheStraightestClearPotAmongTheCandidatesWins) {
    const Vec3 cue{0.0f, 0.0f, 0.0f};
    // Red 1 a thin cut, red 2 straight at the top right pocket, red 3 beyond the candidates.
    const auto roster = Roster({{0, Vec3{-6, 0, 4}}, {1, Vec3{4, 0, 8.25f}}, {2, Vec3{-2, 0, 20}}});
    const auto table = game::BestPocketPerBall(cue, roster, 0, 2, kPockets, SweepAgainst(Centres(roster)));
    EXPECT_EQ(table.angle[2], 0.0f) << "not a candidate";
    const auto choice = game::ChooseBestBall(table, cue, roster, kPockets, AI_DIFFICULTY::HARD, 0);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->ball, 1);
    EXPECT_EQ(choice->hole, 5);
}

TEST(ShotGeometry, ABallBlockedByAnotherIsNotPlayed) {
    const Vec3 cue{0, 0, 0};
    const auto roster = Roster({{0, Vec3{0, 0, 10}}, {16, Vec3{0.3f, 0, 5}}});
    const auto table = game::BestPocketPerBall(cue, roster, 0, 1, kPockets, SweepAgainst(Centres(roster)));
    EXPECT_EQ(table.angle[0], 0.0f);
    EXPECT_FALSE(game::ChooseBestBall(table, cue, roster, kPockets, AI_DIFFICULTY::HARD, 0))
        << "no pot: the computer looks for a cushion shot";
}

TEST(ShotGeometry, AThinCutIsPlayedIntoItsStraightestPocketEvenWhenThatPathIsBlocked) {
    const Vec3 cue{0, 0, -5};
    const Vec3 red{0, 0, 0};
    // Colours cover the paths to the two far corners, the straight pots; the middle pockets are
    // clear at 90 degrees.
    const auto roster = Roster({{0, red}, {16, Vec3{-1.53f, 0, 3.15f}}, {17, Vec3{1.53f, 0, 3.15f}}});
    const auto table = game::BestPocketPerBall(cue, roster, 0, 1, kPockets, SweepAgainst(Centres(roster)));
    EXPECT_NEAR(table.angle[0], 90.0f, 0.01f);
    const auto choice = game::ChooseBestBall(table, cue, roster, kPockets, AI_DIFFICULTY::EASY, 5);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->hole, 5);
    EXPECT_FALSE(choice->loosened) << "no pot limit for a thin cut";
}

TEST(ShotGeometry, PottingAngles) {
    const struct {
        Vec3 cue, ball, pocket;
        float angle;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, 180.0f},
        {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}, 90.0f},
        {{0, 0, 0}, {0, 0, 5}, {0, 0, 0}, 0.0f},
        // A ball on the pocket's aim point, or under the cue ball: no angle, no division by zero.
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, 0.0f},
        {{0, 0, 10}, {0, 0, 10}, {0, 0, 20}, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(game::PottingAngle(c.cue, c.ball, c.pocket), c.angle, 1e-3f);
}

TEST(ShotGeometry, EqualAnglesGoToTheHighestPocket) {
    EXPECT_EQ(game::StraightestPocket({0, 0, 0, 0, 0, 0}).hole, 5);
    EXPECT_EQ(game::StraightestPocket({120, 90, 120, 0, 0, 0}).hole, 2);
}

TEST(ShotGeometry, PotLimitsExactAimAndInOffChecksByLevel) {
    const struct {
        AI_DIFFICULTY level;
        int potted;
        bool finalSequence, limit, exact, looksPast;
    } cases[] = {
        {AI_DIFFICULTY::EASY, 1, false, false, false, false},
        {AI_DIFFICULTY::EASY, 2, false, true, false, false},
        {AI_DIFFICULTY::EASY, 2, true, true, false, false},
        {AI_DIFFICULTY::MEDIUM, 3, false, false, false, true},
        {AI_DIFFICULTY::MEDIUM, 4, false, true, false, true},
        {AI_DIFFICULTY::MEDIUM, 2, true, false, false, true},
        {AI_DIFFICULTY::MEDIUM, 3, true, true, false, true},
        {AI_DIFFICULTY::HARD, 5, false, false, true, true},
        {AI_DIFFICULTY::HARD, 6, false, false, false, true},
        {AI_DIFFICULTY::HARD, 9, true, false, false, true},
    };
    for (const auto& c : cases) {
        const int level = static_cast<int>(c.level);
        EXPECT_EQ(game::PotLimitReached(c.level, c.potted, c.finalSequence), c.limit)
            << level << " " << c.potted;
        EXPECT_EQ(game::AimsExactly(c.level, c.potted), c.exact) << level << " " << c.potted;
        EXPECT_EQ(game::LooksPastContact(c.level), c.looksPast) << level;
    }
}

TEST(ShotGeometry, Powers) {
    EXPECT_NEAR(game::PotPower(180.0f, 10.0f, 14.0f), 0.2f, 1e-6f);
    EXPECT_NEAR(game::PotPower(90.0f, 6.0f, 6.0f), 0.35f, 1e-6f);
    EXPECT_NEAR(game::DirectHitPower(1.0f, 11.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(game::CushionShotPower(20.0f, 10.0f), 0.4f, 1e-6f);
    const struct {
        float force, stroke;
    } strokes[] = {{0.1f, 0.2f}, {0.2f, 0.2f}, {0.45f, 0.45f}, {0.7f, 0.7f}, {1.3f, 0.7f}};
    for (const auto& s : strokes) EXPECT_EQ(game::StrokePower(s.force), s.stroke) << s.force;
}

TEST(ShotGeometry, AimingStepsAndTheirLimit) {
    EXPECT_EQ(game::AimingStep(4.0f), 0.2f);
    EXPECT_EQ(game::AimingStep(4.01f), 0.04f);
    // A pot turns at most a quarter circle before it is given up.
    EXPECT_NEAR(game::AimingStepLimit(0.04f) * 0.04f, 90.0f, 0.05f);
    EXPECT_NEAR(game::AimingStepLimit(0.2f) * 0.2f, 90.0f, 0.21f);
    // The cushion search: one full circle, counted in steps.
    EXPECT_NEAR(game::CushionSearchSteps() * game::kCushionSearchStep, 360.0f, game::kCushionSearchStep);
}

TEST(ShotGeometry, TheCueTurnsAwayFromThePocketsSide) {
    const Vec3 cue{0, 0, 0}, ball{0, 0, 10};
    // Pocket to the +x side of the line cue-ball: the yaw (toward +x) goes down.
    EXPECT_FALSE(game::TurnsYawUp(cue, ball, Vec3{5, 0, 5}));
    EXPECT_TRUE(game::TurnsYawUp(cue, ball, Vec3{-5, 0, 5}));
}

TEST(ShotGeometry, YawsFaceTheirPoints) {
    const struct {
        Vec3 to;
        float yaw;
    } cases[] = {{{0, 0, 1}, 0.0f}, {{1, 0, 0}, 90.0f}, {{0, 0, -1}, 180.0f}, {{-1, 0, 0}, 270.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(game::YawTowards(Vec3{0}, c.to), c.yaw, 1e-3f);
        EXPECT_NEAR(glm::distance(game::YawDirection(c.yaw), c.to), 0.0f, 1e-5f);
    }
    EXPECT_TRUE(game::OnThePocketLine(game::YawDirection(1.9f), Vec3{0, 0, 3}, 2.0f));
    EXPECT_FALSE(game::OnThePocketLine(game::YawDirection(2.1f), Vec3{0, 0, 3}, 2.0f));
}

TEST(ShotGeometry, TheBreakOffTriesTheRedsNearestRed14sPlaceFirst) {
    const Vec3 rack{1.0f, 0.0f, 20.0f};
    const std::vector<Vec3> full{{0, 0, 18}, {1.0f, 0, 20.0f}, {-1, 0, 21}};
    EXPECT_EQ(game::BreakOffTargets(rack, full),
              (std::vector<Vec3>{{1.0f, 0, 20.0f}, {0, 0, 18}, {-1, 0, 21}}));
    const std::vector<Vec3> three{{0, 0, 18}, {-0.5f, 0, 19}, {0.5f, 0, 19}};
    EXPECT_EQ(game::BreakOffTargets(rack, three),
              (std::vector<Vec3>{{0.5f, 0, 19}, {-0.5f, 0, 19}, {0, 0, 18}}));
    EXPECT_TRUE(game::BreakOffTargets(rack, {}).empty());
}

TEST(ShotGeometry, ThePerfectContactLiesTwoRadiiBehindTheBallOnThePocketLine) {
    EXPECT_NEAR(glm::distance(game::PerfectContactPoint(Vec3{0, 0, 10}, Vec3{0, 0, 7}), Vec3{0, 0, 9}), 0.0f,
                1e-6f);
}

}  // namespace
