// A frame neither player can go on with, in the real game: the same position faced again and again
// without a ball on hit starts the frame again from the rack, broken by the same player.
#include <gtest/gtest.h>

#include <string>

#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"
#include "tests/e2e/TableInPlay.h"

namespace {

using game::MainScript;
using game::TURN;
using support::GameHarness;

// The red counts on offer are 15, 10, 6 and 3.
constexpr int kThreeRedsIndex = 3;
// Down the table into the baulk cushion and back, short of every ball.
constexpr float kAwayFromTheBalls = 180.0f;
constexpr float kSoftly = 0.15f;

TEST(StalematePlay, APositionMissedFromThreeTimesByBothPlayersIsReRackedWithTheSameBreaker) {
    e2e::TableInPlay table(game::MatchChoice(game::MODE_TYPE::VS_HUMAN, kThreeRedsIndex, 0));
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    GameHarness& game = table.game;
    ASSERT_EQ(main.frameBreaker, TURN::PLAYER_1);
    const GameHarness::TablePosition faced = game.SaveTable();
    for (int miss = 1; miss <= 3; ++miss) {
        game.Strike(kAwayFromTheBalls, kSoftly);
        ASSERT_TRUE(game.RunUntilRest());
        ASSERT_EQ(main.snookerFirstTouchedBallNum, 0) << "miss " << miss << " touched a ball";
        if (miss < 3) {
            EXPECT_EQ(main.strikeCount, miss) << "the frame goes on after miss " << miss;
            // The miss left the cue ball elsewhere: it is put back where it was struck from.
            game.RestoreTable(faced);
        }
    }
    ASSERT_TRUE(game.RunUntil([&main] { return main.bTossDone && main.strikeCount == 0; },
                              10 * GameHarness::kFramesPerSecond, "the re-rack"));
    EXPECT_EQ(main.currentTurn, TURN::PLAYER_1);
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(game::NotificationScript::instance->textVal,
              "Re-rack\n" + game::SaveSystem::saveData.playerNames[0] + " to Play");
    for (int number = 1; number <= 3; ++number) EXPECT_TRUE(game.BallOnTable(number)) << number;
}

}  // namespace
