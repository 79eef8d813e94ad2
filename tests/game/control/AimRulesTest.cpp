// The aiming decisions on their own: the cue ball's line, the legality colour, what each guide type
// shows, auto-aim's pick and the spin point.
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Angles.h"
#include "game/control/AimRules.h"
#include "game/core/BallNumbering.h"
#include "game/rules/SnookerRules.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::GUIDE_TYPE;

// The turn grows by 18 degrees for each degree of cut, so 2.5 gives 45, and it stays at 90 from a
// cut of 5 onward.
TEST(CueBallLineTurn, BlendsFromTheLineOfCentresToTheTangentOverFiveDegrees) {
    const struct {
        float cut, turn;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 18.0f}, {2.5f, 45.0f}, {5.0f, 90.0f}, {5.01f, 90.0f}, {40.0f, 90.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(game::CueBallLineTurn(c.cut), c.turn) << "cut " << c.cut;
}

TEST(CueBallLineDirection, LeavesAlongTheCentresOnAFullBallAndOnTheSideItCameFromOnACut) {
    const Vec3 objectBall{0.0f, 0.0f, 10.0f};
    // Full ball: straight on.
    EXPECT_LT(glm::distance(game::CueBallLineDirection({0, 0, 1}, {0, 0, -1}, {0, 0, 0}, objectBall),
                            Vec3(0, 0, 1)),
              1e-5f);
    // A thin cut on the ball's left (the cue ball passes at −x): it runs off square to the left.
    const float half = 20.0f;
    // The normal points from the object ball back toward the cue ball, 20 degrees off the incoming
    // line. That is well past the five-degree blend, so the full tangent is expected.
    const Vec3 normal =
        glm::normalize(Vec3{-std::sin(glm::radians(half)), 0.0f, -std::cos(glm::radians(half))});
    // Starts at x of about -3.42, ten times the normal's x, so the straight path along z meets the
    // ball on its left.
    const Vec3 from{objectBall.x + normal.x * 10.0f, 0.0f, 0.0f};
    const Vec3 line = game::CueBallLineDirection({0, 0, 1}, normal, from, objectBall);
    EXPECT_NEAR(engine::AngleBetween(line, -normal), 90.0f, 1e-3f);
    // Two directions are square to the line of centres, and the angle alone cannot tell them
    // apart. The sign of x picks the side the cue ball came from.
    EXPECT_LT(line.x, 0.0f);
}

TEST(TurnAboutVertical, PositiveDegreesTurnTowardZMinusX) {
    const Vec3 d = glm::normalize(Vec3{0.3f, 0.0f, 1.0f});
    EXPECT_LT(glm::distance(game::TurnAboutVertical(d, 90.0f), Vec3{d.z, 0.0f, -d.x}), 1e-5f);
    // A spin point at the right rim throws the object ball 6 degrees toward (−d.z, 0, d.x).
    const Vec3 thrown = game::TurnAboutVertical(d, -6.0f);
    EXPECT_NEAR(engine::AngleBetween(thrown, d), 6.0f, 1e-3f);
    // The angle is unsigned, so the dot product is what shows that a negative turn goes the other
    // way from the 90-degree case.
    EXPECT_GT(glm::dot(thrown, Vec3{-d.z, 0.0f, d.x}), 0.0f);
}

// Balls are given by roster index, the ball on by its own code: 1 for a red, 2 for yellow, 99 for
// any colour. A single colour is accepted only once no reds are left, so yellow fails with three
// remaining, while any colour stays valid at zero for the shot after the last red.
TEST(IsBallOn, FollowsTheBallOn) {
    constexpr int kRed = 3, kYellow = 16, kGreen = 17, kPink = 20, kAnyColour = 99;
    const struct {
        int ball, ballOn, redsLeft;
        bool legal;
    } cases[] = {{kRed, 1, 5, true},           {kYellow, 1, 5, false},       {kRed, kAnyColour, 5, false},
                 {kPink, kAnyColour, 5, true}, {kPink, kAnyColour, 0, true}, {kYellow, 2, 0, true},
                 {kGreen, 2, 0, false},        {kYellow, 2, 3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(game::IsBallOn(c.ball, c.ballOn, c.redsLeft), c.legal)
            << "ball " << c.ball << " with " << c.ballOn << " on and " << c.redsLeft << " reds left";
}

TEST(GuideLookFor, EachTypeShowsItsPartsAtItsLengths) {
    const struct {
        GUIDE_TYPE type;
        bool lines, directions;
        float cueBall, target;
    } cases[] = {{GUIDE_TYPE::NO, false, false, 0.0f, 0.0f},
                 {GUIDE_TYPE::MED, true, false, 0.0f, 0.0f},
                 {GUIDE_TYPE::FULL, true, true, 1.6f, 4.0f},
                 {GUIDE_TYPE::LONG, true, true, 4.0f, 10.0f}};
    for (const auto& c : cases) {
        const game::GuideLook look = game::GuideLookFor(c.type);
        EXPECT_EQ(look.mainLine, c.lines);
        EXPECT_EQ(look.ring, c.lines);
        EXPECT_EQ(look.directionLines, c.directions);
        // Without direction lines the lengths have no effect, so they are left unchecked.
        if (!c.directions) continue;
        EXPECT_FLOAT_EQ(look.cueBallLineLength, c.cueBall);
        EXPECT_FLOAT_EQ(look.targetLineLength, c.target);
    }
}

TEST(AutoTargetIndex, PicksTheFirstClearBallOnElseTheFirstOnTheTable) {
    // Reds 0 and 1 are gone, so the search for a clear red passes 2 to 5 and stops at 6. Going
    // down from 20 for any colour, 19 is the first clear one.
    const std::set<int> offTable{0, 1};
    const std::set<int> clear{6, 19};
    const auto onTable = [&](int i) { return !offTable.contains(i); };
    const auto isClear = [&](int i) { return clear.contains(i); };
    const auto blocked = [](int) { return false; };
    EXPECT_EQ(game::AutoTargetIndex(1, 15, onTable, isClear), 6);
    // Every red blocked: the lowest-numbered red on the table.
    EXPECT_EQ(game::AutoTargetIndex(1, 15, onTable, blocked), 2);
    // Any colour on: from the black down.
    EXPECT_EQ(game::AutoTargetIndex(99, 15, onTable, isClear), 19);
    EXPECT_EQ(game::AutoTargetIndex(99, 15, onTable, blocked), 20);
    // A colour on: that colour, whatever lies between.
    EXPECT_EQ(game::AutoTargetIndex(5, 15, onTable, blocked), game::RosterIndexOfColour(5));
}

TEST(SpinPoint, StaysOnTheBallAndSetsTheSpinTheCueTipAndTheButtonsPoint) {
    constexpr float kTravel = 100.0f;
    // The sum (100, 10) is about 100.5 long and has to be pulled back to the rim.
    EXPECT_NEAR(glm::length(game::MoveSpinPoint({90.0f, 0.0f}, {10.0f, 10.0f}, kTravel)), kTravel, 1e-3f);
    EXPECT_EQ(game::MoveSpinPoint(Vec2(0.0f), Vec2(0.0f), kTravel), Vec2(0.0f));
    const struct {
        Vec2 drag, values, cuePos, button;
    } cases[] = {{{60.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f / 3.0f, 0.0f}, {16.6667f, 0.0f}},
                 {{0.0f, 60.0f}, {0.0f, 1.0f}, {0.0f, 1.0f / 3.0f}, {0.0f, 16.6667f}},
                 {{0.0f, -10.0f}, {0.0f, -0.4f}, {0.0f, -0.4f / 3.0f}, {0.0f, -6.6667f}}};
    for (const auto& c : cases) {
        const game::SpinSetting setting =
            game::SpinFromPoint(game::MoveSpinPoint(Vec2(0.0f), c.drag, kTravel), kTravel);
        EXPECT_LT(glm::distance(setting.values, c.values), 1e-4f);
        EXPECT_LT(glm::distance(setting.cuePos, c.cuePos), 1e-4f);
        EXPECT_LT(glm::distance(setting.buttonThumb, c.button), 1e-3f);
    }
}

}  // namespace
