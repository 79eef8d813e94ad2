// The computer's visits in the real game, from table positions in tests/scenarios: its pot, its
// ball in hand, its cushion escape, its foul, its break-off, and a visit frozen by the pause or cut
// off by the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/MainScript.h"
#include "game/rules/ReSpotSearch.h"
#include "game/ui/NotificationScript.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using game::MainScript;
using game::TURN;
using support::GameHarness;

using e2e::Scenario;
using e2e::Toast;

// Starts a game at the menu and loads a scenario in which the computer is to play. A constructor
// cannot use ASSERT, so the result is kept in started, which each test must check before it goes
// on.
struct ComputerToMove {
    explicit ComputerToMove(const std::string& name) : game(support::AtMenu()) {
        started = game.StartScenario(Scenario(name));
    }
    MainScript& main() const { return game.Main(); }
    // Runs until the computer has struck once more and that shot has settled.
    bool RunItsShot() {
        // The count is compared with its earlier value because these scenarios begin with one
        // strike already made: the wait ends at 2. The wait for rest must follow the strike, since
        // the balls are already standing before it.
        const int before = main().strikeCount;
        MainScript& m = main();
        return game.RunUntil([&m, before] { return m.strikeCount > before; },
                             30 * GameHarness::kFramesPerSecond, "the computer's strike") &&
               game.RunUntilRest();
    }
    // The visit is a chain of delayed calls on main, so it is alive as long as one of these five
    // is pending. None pending means that nothing is left to carry it on.
    bool AnyVisitStepScheduled() const {
        const auto& s = game.engine.scheduler;
        MainScript* m = &main();
        return s.IsInvoking(m, &MainScript::AIStepSnooker) ||
               s.IsInvoking(m, &MainScript::AINextStepPlaceBall) ||
               s.IsInvoking(m, &MainScript::AISetAngle) ||
               s.IsInvoking(m, &MainScript::AIReboundTurningInvoke) ||
               s.IsInvoking(m, &MainScript::AIAnimateCue);
    }

    GameHarness game;
    bool started = false;
};

// A pot must leave the turn where it was: the computer's score, at index 1, goes from 0 to 1,
// PLAYER_2 stays at the table and a further step is already scheduled.
TEST(ComputerPlay, PotsAStraightRedAndKeepsTheVisit) {
    ComputerToMove table("computer-straight-red");
    ASSERT_TRUE(table.started);
    ASSERT_TRUE(table.RunItsShot());
    MainScript& main = table.main();
    EXPECT_FALSE(table.game.BallOnTable(1));
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(main.currentTurn, TURN::PLAYER_2);
    EXPECT_TRUE(main.dmgKhelatHai);
    EXPECT_EQ(main.aiBallsPottedInThisTurn, 1);
    EXPECT_TRUE(table.AnyVisitStepScheduled()) << "the visit goes on with its next shot";
}

TEST(ComputerPlay, PlacesTheCueBallInHandInsideTheDClearOfTheBalls) {
    ComputerToMove table("computer-ball-in-hand");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    // Ball in hand is cleared once the cue ball has been placed, so its position is read before
    // the strike moves it.
    ASSERT_TRUE(table.game.RunUntil([&main] { return !main.bBallInHand; }, 10 * GameHarness::kFramesPerSecond,
                                    "the placement"));
    const engine::Vec3 cue = table.game.BallPosition(0);
    // The D: behind the baulk line, within its radius of the line's centre.
    const engine::Vec3 centre = MainScript::CUEBALL_START_SNOOKER_POS;
    EXPECT_LE(cue.z, centre.z + 1e-3f);
    EXPECT_LT(glm::distance(cue, centre), 6.0f);
    for (int number = 1; number <= MainScript::T_SB_COUNT; ++number) {
        if (!table.game.BallOnTable(number)) continue;
        // Distances run from centre to centre, and the 0.001 allows for rounding when the cue ball
        // is put right beside another ball.
        EXPECT_GE(glm::distance(cue, table.game.BallPosition(number)), 1.0f - 1e-3f) << number;
    }
    // Placing the ball must also lead on to a shot, not leave the visit stuck.
    EXPECT_TRUE(table.RunItsShot());
}

// Only the finding of a rebound target is checked here, not what the shot then hits.
TEST(ComputerPlay, EscapesASnookerOffOneCushion) {
    ComputerToMove table("computer-snookered");
    ASSERT_TRUE(table.started);
    ASSERT_TRUE(table.RunItsShot());
    EXPECT_TRUE(table.main().aiReboundTargetFound);
}

TEST(ComputerPlay, AFoulHandsTheTurnBackToThePlayerWithItsNotifications) {
    // Its one red is walled in by the colours: no path, no cushion, so it strikes at the red and
    // meets a colour first.
    ComputerToMove table("computer-red-walled-in");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    std::vector<std::string> toasts;
    ASSERT_TRUE(table.game.RunUntil(
        [&] {
            // The current toast is sampled at each poll and stored only when it changes, because
            // the foul message is replaced by the next one before the shot has settled.
            if (toasts.empty() || toasts.back() != Toast()) toasts.push_back(Toast());
            return main.strikeCount > 1 && main.bBallIsStanding;
        },
        30 * GameHarness::kFramesPerSecond, "the computer's shot"));
    table.game.RunFrames(1);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Foul! Illegal Ball Hit!"), toasts.end());
    const std::string player = game::SaveSystem::saveData.playerNames[0];
    EXPECT_EQ(Toast(), player + " to Play");
    EXPECT_EQ(main.currentTurn, TURN::PLAYER_1);
    EXPECT_FALSE(main.dmgKhelatHai);
    // The player's 10 points grow by at least 4, the smallest penalty in snooker. Meeting the
    // blue, pink or black first costs 5, 6 or 7, hence a lower bound and not an exact score.
    EXPECT_GE(main.snookerScoresVal[0], 10 + 4) << "the penalty goes to the player";
    EXPECT_FALSE(table.AnyVisitStepScheduled());
}

// A demo match is played without a person, so the break-off comes about by itself for each of the
// four choices of reds.
TEST(ComputerPlay, TheBreakOffMeetsARedFirstWhateverTheReds) {
    for (int redIndex = 0; redIndex < 4; ++redIndex) {
        GameHarness game(support::AtMenu());
        game::MatchChoice demo(game::MODE_TYPE::VS_CPU, redIndex, 0, game::AI_DIFFICULTY::EASY);
        demo.demo = true;
        ASSERT_TRUE(game.StartMatch(demo));
        MainScript& main = game.Main();
        // The strike count turns 1 as soon as the cue ball is hit, so the standing flag is needed
        // as well to wait for the end of the shot.
        ASSERT_TRUE(game.RunUntil([&main] { return main.strikeCount == 1 && main.bBallIsStanding; },
                                  60 * GameHarness::kFramesPerSecond, "the break-off"));
        EXPECT_EQ(main.snookerFirstTouchedBallNum, 1) << main.snookerRedCountVal << " reds";
    }
}

// The seeds are fixed, which makes the eight tosses repeatable. Each marks the side that breaks,
// and both sides must turn up at least once.
TEST(ComputerPlay, EitherSideMayBreakADemoMatchAsTheTossFalls) {
    bool broke[2] = {false, false};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        support::GameOptions options = support::AtMenu();
        options.seed = seed;
        GameHarness game(options);
        game::MatchChoice demo(game::MODE_TYPE::VS_CPU, 3, 0, game::AI_DIFFICULTY::EASY);
        demo.demo = true;
        ASSERT_TRUE(game.StartMatch(demo));
        broke[static_cast<int>(game.Main().frameBreaker)] = true;
    }
    EXPECT_TRUE(broke[0]);
    EXPECT_TRUE(broke[1]);
}

// The pause comes half a second into the visit, before the strike. The pending step must survive
// it, because resuming carries on from that step and does not start a new visit.
TEST(ComputerPlay, PausingFreezesTheVisitAndResumingContinuesIt) {
    ComputerToMove table("computer-straight-red");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    table.game.RunFrames(GameHarness::kFramesPerSecond / 2);
    main.PauseUnpauseGame();
    table.game.RunFrames(20 * GameHarness::kFramesPerSecond);
    EXPECT_EQ(main.strikeCount, 1) << "no strike while paused";
    EXPECT_TRUE(table.AnyVisitStepScheduled());
    main.PauseUnpauseGame();
    ASSERT_TRUE(table.RunItsShot());
    EXPECT_FALSE(table.game.BallOnTable(1));
}

TEST(ComputerPlay, QuittingToTheMenuLeavesNothingOfTheVisitScheduled) {
    ComputerToMove table("computer-straight-red");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    table.game.RunFrames(2 * GameHarness::kFramesPerSecond);
    // Without a step pending at this point, the check after quitting would pass even if quitting
    // cancelled nothing.
    ASSERT_TRUE(table.AnyVisitStepScheduled());
    main.QuitToMainMenu();
    EXPECT_FALSE(table.AnyVisitStepScheduled());
}

TEST(ComputerPlay, AFrameAtItsShotLimitIsReRackedWithTheSameBreaker) {
    ComputerToMove table("computer-straight-red");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    main.frameBreaker = TURN::PLAYER_2;
    // The next strike brings the count to 400, which ends the frame without a result.
    main.strikeCount = 399;
    ASSERT_TRUE(table.RunItsShot());
    // A strike count back at 0 with the toss done marks the new frame. The breaker was set to
    // PLAYER_2 above, so the turn must come out the same.
    ASSERT_TRUE(table.game.RunUntil([&main] { return main.bTossDone && main.strikeCount == 0; },
                                    10 * GameHarness::kFramesPerSecond, "the re-rack"));
    EXPECT_EQ(main.currentTurn, TURN::PLAYER_2);
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{0, 0}));
    // Ball 1 is the red that the computer pots from this position, so finding it on the table
    // again shows that the balls were racked anew.
    for (int number = 1; number <= 3; ++number) EXPECT_TRUE(table.game.BallOnTable(number)) << number;
    // The computer breaks the new rack.
    EXPECT_TRUE(table.RunItsShot());
}

}  // namespace
