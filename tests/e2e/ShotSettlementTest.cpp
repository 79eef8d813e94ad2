// The end of a shot in the real game: when it is settled.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/core/MainScript.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using game::MainScript;
using support::AtMenu;
using support::GameHarness;

TEST(ShotSettlement, AShotWhoseBallNeverComesToRestIsSettledAfterAMinuteWhereTheBallsAre) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(game::MatchChoice(game::MODE_TYPE::VS_HUMAN)));
    MainScript& main = game.Main();
    engine::RigidBody& pink = *main.balls[19].rb;
    // A shot in play whose pink rocks to and fro for ever.
    main.bBallIsStanding = false;
    const double start = game.GameSeconds();
    float push = 0.5f;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            push = -push;
            if (!main.bBallIsStanding) pink.SetVelocity({0.0f, 0.0f, push});
            return main.bBallIsStanding;
        },
        70 * GameHarness::kFramesPerSecond, "the settlement"));
    EXPECT_NEAR(game.GameSeconds() - start, 60.0, 0.1);
    EXPECT_TRUE(game.BallOnTable(20));
    EXPECT_EQ(glm::length(pink.velocity()), 0.0f);
}

}  // namespace
