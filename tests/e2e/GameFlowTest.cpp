// A match from the main menu on, with the real game: the rack, the toss, pause, restart, quitting,
// and the counting of frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using game::MainScript;
using game::MatchChoice;
using game::MODE_TYPE;
using game::Parda;
using game::TURN;
using support::AtMenu;
using support::GameHarness;

using e2e::Toast;

// Each red count gets a fresh harness, so no rack inherits balls from the one before. Every ball
// number is then checked both for being on the table and for where it stands.
TEST(GameFlowTest, EachRedCountRacksItsRedsOnTheirMarkersWithEveryColourOnItsSpot) {
    // The marker each red of a rack stands on, by the rack's order.
    const int markers[] = {1, 14, 12, 10, 8, 11, 3, 4, 9, 5, 15, 2, 13, 7, 6};
    for (const int redIndex : {0, 1, 2, 3}) {
        GameHarness game(AtMenu());
        ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_HUMAN, redIndex, 0)));
        MainScript& main = game.Main();
        const int reds = main.snookerRedCountVal;
        EXPECT_EQ(reds, MainScript::snookerRedCountArray[redIndex]);
        for (int number = 1; number <= MainScript::T_SB_COUNT; ++number) {
            // Numbers above 15 are the colours, which belong to every frame; a red belongs only
            // while its number is within the count. With a count of 6, red 6 must be on the table
            // and red 7 must not.
            const bool inFrame = number > 15 || number <= reds;
            ASSERT_EQ(game.BallOnTable(number), inFrame) << "ball " << number << " with " << reds << " reds";
            if (!inFrame) continue;
            // A colour stands on the marker of its own number, a red on the one the table gives.
            // Red 2 reads markers[1], which is 14, so it is compared with balls[13].startPos; ball
            // 21 is compared with balls[20].startPos.
            const int marker = number > 15 ? number : markers[number - 1];
            const engine::Vec3 expected = main.balls[marker - 1].startPos;
            EXPECT_LT(glm::distance(game.BallPosition(number), expected), 1e-3f) << "ball " << number;
        }
        // Ball 0 is the cue ball, which the loop leaves out as it starts at 1. It waits on the
        // baulk line, z -20.108, and 3.7 to the side, within the D's radius of 5.75.
        EXPECT_LT(glm::distance(game.BallPosition(0), engine::Vec3(3.7f, 13.95f, -20.108f)), 1e-3f);
    }
}

TEST(GameFlowTest, TheFirstFrameAfterLaunchIsBrokenByPlayerOneWithTheTossText) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 1)));
    EXPECT_EQ(MainScript::currentTurn, TURN::PLAYER_1);
    // The name is read from the save rather than written out, so the expected text follows
    // whatever name is stored there.
    const std::string name = game::SaveSystem::saveData.playerNames[0];
    EXPECT_EQ(Toast(), "[ Rack: 1 ]\n" + name + " has won the toss and will break.");
    EXPECT_EQ(game.Text(game::ui_paths::kNotificationText), Toast());
    EXPECT_FALSE(game.Main().playingFirstMatch);
}

TEST(GameFlowTest, ABreakerWithTheCueBallInHandConfirmsItBeforeTheCueComes) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    // With the help switched on, its panel would open before the game and hold up the toss.
    game::SaveSystem::saveData.bShowHelp = false;
    MainScript& main = game.Main();
    // The match is started on MainScript itself, so the test decides how far it runs and can stop
    // right after the toss, with the cue ball still in hand.
    main.StartMatchWith(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 0));
    ASSERT_TRUE(game.RunUntil([&main] { return main.bTossDone; }, 600, "the toss"));
    EXPECT_TRUE(main.bBallInHand);
    EXPECT_TRUE(main.balls[0].rb->isKinematic());
    // Confirming must end the placing as a whole: the in-hand flag falls, the body goes back from
    // kinematic to moved by the physics, and the button disappears.
    game.Click(game::ui_paths::kInGameOkBtn);
    EXPECT_FALSE(main.bBallInHand);
    EXPECT_FALSE(main.balls[0].rb->isKinematic());
    EXPECT_FALSE(main.okBtnObj->activeSelf());
}

TEST(GameFlowTest, TheOptionsScreenStartsNothingWhileANameIsBlank) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();
    main.SwitchScreen(Parda::EnterName);
    ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
    // The spaces around this name must be gone when it is saved, while the space and tab of the
    // second name must count as no name at all.
    main.enterNamePlayerBtnTexts[0]->text = "  Ann ";
    main.enterNamePlayerBtnTexts[1]->text = " \t";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    EXPECT_TRUE(main.enterNameErrorObj->activeSelf());
    // Two seconds of frames, so a start that was merely delayed would show up here as a change of
    // screen.
    game.RunFrames(120);
    EXPECT_EQ(main.curScreen, Parda::EnterName);

    main.enterNamePlayerBtnTexts[1]->text = "Bob";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::Loading; }, 60, "the loading panel"));
    EXPECT_EQ(game::SaveSystem::saveData.playerNames, (std::array<std::string, 2>{"Ann", "Bob"}));
}

TEST(GameFlowTest, PauseFreezesAMovingBallAndResumeLetsItRollOn) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::PRACTICE, 0, 0)));
    MainScript& main = game.Main();
    // Ball 21 is alone on the table, so only the pause can stop it and no collision can disturb
    // its path.
    game.ClearTableBut({21});
    game.PlaceBall(21, {0.0f, 0.0f});
    // Balls are stored one below their number, so index 20 is ball 21. It rolls toward +z at 3
    // units a second.
    main.balls[20].rb->SetVelocity({0.0f, 0.0f, 3.0f});
    game.RunFrames(5);
    game.Click(game::ui_paths::kInGamePauseBtn);
    ASSERT_TRUE(main.bGamePaused);
    const engine::Vec3 frozen = game.BallPosition(21);
    game.RunFrames(60);
    // Compared exactly, not within a tolerance: a paused ball may not creep at all.
    EXPECT_EQ(game.BallPosition(21), frozen);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    game.Click(game::ui_paths::kPauseResumeBtn);
    ASSERT_TRUE(game.RunUntil([&main] { return !main.bGamePaused; }, 60, "the resume"));
    game.RunFrames(10);
    // Ten frames at 3 units a second cover at most 0.5, so 0.1 proves that the ball kept its speed
    // through the pause and still leaves room for friction.
    EXPECT_GT(game.BallPosition(21).z, frozen.z + 0.1f);
}

TEST(GameFlowTest, RestartWhilePausedStartsFrameOneOfANewMatchWithTheClockRunning) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 1)));
    MainScript& main = game.Main();
    // A new match already stands at nil, so a score is put in first; otherwise the checks for zero
    // below would pass without any reset.
    main.playersRackWonArray = {1, 0};
    main.racksPlayed = 1;
    game.Click(game::ui_paths::kInGamePauseBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    game.Click(game::ui_paths::kPauseRestartBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MessageBox));
    game.Click(game::ui_paths::kMsgBoxBtn2);
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::InGame && !main.bGamePaused; }, 300,
                              "the new frame"));
    EXPECT_EQ(main.racksPlayed, 0);
    EXPECT_EQ(main.playersRackWonArray, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(engine::GetTime().timeScale, 1.0f);
}

TEST(GameFlowTest, QuittingLeavesNothingScheduledAndAnEmptyTable) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();
    game::SaveSystem::saveData.bShowHelp = false;
    main.StartMatchWith(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 0));
    // Mid-way: the toss is scheduled but has not come.
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::InGame; }, 300, "the frame"));
    // The toss must still be pending here, or finding nothing scheduled after the quit would prove
    // nothing.
    ASSERT_TRUE(engine::IsInvoking(&main, &MainScript::DoToss));
    const int timeBefore = game::SaveSystem::saveData.timePlayed;
    main.CallbackQuit();
    // Asked without a method, this covers every call scheduled on the script, not just the toss.
    EXPECT_FALSE(engine::IsInvoking(&main));
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::MainMenu; }, 120, "the main menu"));
    // Five more seconds give a toss that had survived the quit time to come.
    game.RunFrames(300);
    EXPECT_FALSE(main.bTossDone);
    for (int number = 0; number <= MainScript::T_SB_COUNT; ++number) EXPECT_FALSE(game.BallOnTable(number));
    EXPECT_GT(game::SaveSystem::saveData.timePlayed, timeBefore);
}

TEST(GameFlowTest, OnlyTheLastOfTwoQuickLoadingRequestsRuns) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();
    int first = 0;
    int second = 0;
    main.DoLoadingThen([&first] { ++first; });
    // The second request must arrive while the first is still waiting, hence only ten frames
    // between them.
    game.RunFrames(10);
    main.DoLoadingThen([&second] { ++second; });
    // Long enough for either request to run, so a zero for the first means it was dropped and not
    // that it is late.
    game.RunFrames(200);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(GameFlowTest, AMatchEndsWhenOnePlayerHasWonMoreThanHalfItsFrames) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();
    const struct {
        // An index into MainScript::racksToPlay, not a number of frames.
        int racksIndex;
        const char* winners;  // '1' or '2' per frame
        // A decided match counts as played in full: at index 1 two wins in a row give 3, not 2,
        // while one win each leaves the count at 2 with the match still open.
        int racksPlayed;
    } cases[] = {{0, "2", 1}, {1, "11", 3}, {1, "12", 2}, {1, "121", 3}, {2, "111", 5}, {2, "1212", 4}};
    for (const auto& c : cases) {
        main.racksSelected = c.racksIndex;
        // The cases share one game, so the tally of the case before has to be cleared.
        main.ResetRacks();
        for (const char* w = c.winners; *w; ++w) {
            // CalculateRacks takes no argument and credits the frame to gameWinner, so the winner
            // has to be set before each call.
            main.gameWinner = *w == '1' ? TURN::PLAYER_1 : TURN::PLAYER_2;
            main.CalculateRacks();
        }
        EXPECT_EQ(main.racksPlayed, c.racksPlayed)
            << c.winners << " of " << MainScript::racksToPlay[c.racksIndex];
    }
}

}  // namespace
