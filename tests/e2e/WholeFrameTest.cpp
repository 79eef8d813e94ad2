// A whole frame of three reds between two players in the real game, from the rack to "Game
// Completed". Each shot is chosen from the balls as they lie: the straight pot with the smallest cut
// whose lines are clear, else a firm shot at the nearest ball on. A test's player, not the
// computer opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/core/MainScript.h"
#include "game/rules/SnookerRules.h"
#include "game/ui/NotificationScript.h"
#include "tests/e2e/TableInPlay.h"

namespace {

using engine::Vec3;
using game::MainScript;

// A ball's lines keep this far from every other ball's centre: a ball's width and a little.
constexpr float kClearance = 1.1f;
// Cuts thinner than this are not tried, nor a middle pocket entered further than this off square.
constexpr float kMaxCutDegrees = 55.0f;
constexpr float kMaxMiddleEntryDegrees = 40.0f;

struct Shot {
    float yaw = 0.0f;
    float power = 0.0f;
};

float Yaw(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// How close `p` comes to the segment from `a` to `b`, across the table.
float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab(b.x - a.x, 0.0f, b.z - a.z);
    const Vec3 ap(p.x - a.x, 0.0f, p.z - a.z);
    const float t = std::clamp(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(ap - ab * t);
}

class Player {
public:
    explicit Player(e2e::TableInPlay& table) : table_(table) {}

    Shot Choose() const {
        const MainScript& main = table_.main();
        const Vec3 cue = table_.game.BallPosition(e2e::kCueBall);
        std::optional<Shot> best;
        float bestCut = kMaxCutDegrees;
        std::optional<Vec3> nearest;
        for (int number = 1; number <= MainScript::T_SB_COUNT; ++number) {
            if (!table_.game.BallOnTable(number) ||
                !game::IsBallOn(number, main.snookerTargetBall, game::RedsLeft(main)))
                continue;
            const Vec3 ball = table_.game.BallPosition(number);
            if (!nearest || glm::distance(cue, ball) < glm::distance(cue, *nearest)) nearest = ball;
            for (int pocket = 0; pocket < MainScript::T_HOLES_COUNT; ++pocket) {
                const Vec3 hole = table_.PocketPoint(pocket);
                const Vec3 line = glm::normalize(Vec3(hole.x - ball.x, 0.0f, hole.z - ball.z));
                const Vec3 ghost = ball - line;
                const Vec3 aim = glm::normalize(Vec3(ghost.x - cue.x, 0.0f, ghost.z - cue.z));
                const float cut = glm::degrees(std::acos(std::clamp(glm::dot(aim, line), -1.0f, 1.0f)));
                const bool middle = pocket == 1 || pocket == 4;
                const float entry = glm::degrees(std::acos(glm::dot(line, table_.PocketAxis(pocket))));
                if (cut >= bestCut || (middle && entry > kMaxMiddleEntryDegrees)) continue;
                if (!Clear(cue, ghost, number) || !Clear(ball, hole, number)) continue;
                bestCut = cut;
                const float run = glm::distance(cue, ghost) + glm::distance(ball, hole);
                best = Shot{Yaw(aim), std::clamp(0.15f + run / 100.0f, 0.2f, 0.6f)};
            }
        }
        if (best) return *best;
        return Shot{Yaw(*nearest - cue), 0.45f};
    }

private:
    // No ball but the cue ball and ball `number` lies across the line from `from` to `to`.
    bool Clear(const Vec3& from, const Vec3& to, int number) const {
        for (int other = 1; other <= MainScript::T_SB_COUNT; ++other) {
            if (other == number || !table_.game.BallOnTable(other)) continue;
            if (DistanceToSegment(table_.game.BallPosition(other), from, to) < kClearance) return false;
        }
        return true;
    }

    e2e::TableInPlay& table_;
};

TEST(WholeFrame, TwoPlayersPlayAFrameOfThreeRedsFromTheRackToGameCompleted) {
    e2e::TableInPlay table(game::MatchChoice(game::MODE_TYPE::VS_HUMAN, 3, 0));
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    ASSERT_EQ(main.snookerRedCountVal, 3);
    const Player player(table);
    int shots = 0;
    int pots = 0;
    constexpr int kMaxShots = 300;
    while (!main.bGameComplete && shots < kMaxShots) {
        if (main.bBallInHand) main.OnClickPlaceBallOkBtn();
        const int before = main.ballsPottedCount;
        const Shot shot = player.Choose();
        table.game.Strike(shot.yaw, shot.power);
        ASSERT_TRUE(table.game.RunUntilRest()) << "shot " << shots;
        pots += main.ballsPottedCount > before ? 1 : 0;
        shots += 1;
    }
    ASSERT_TRUE(main.bGameComplete) << shots << " shots";
    EXPECT_EQ(game::NotificationScript::instance->textVal, "Game Completed");
    EXPECT_FALSE(table.game.BallOnTable(21));
    EXPECT_NE(main.snookerScoresVal[0], main.snookerScoresVal[1]);
    EXPECT_EQ(main.gameWinner, main.snookerScoresVal[1] > main.snookerScoresVal[0] ? game::TURN::PLAYER_2
                                                                                   : game::TURN::PLAYER_1);
    EXPECT_GT(pots, 0);
    RecordProperty("shots", shots);
    RecordProperty("pots", pots);
}

}  // namespace
