// The rules in the real game, from table positions in tests/scenarios: pots, fouls, penalties,
// colours back, the tie on the black, the end of a frame and of a match, and both concessions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec3;
using game::MainScript;
using game::MODE_TYPE;
using game::Parda;
using game::TURN;
using support::AtMenu;
using support::GameHarness;

using e2e::kBlack;
using e2e::kPink;
using e2e::kRed;
using e2e::Scenario;
using e2e::Toast;

// The height of 13.95 is that of a ball lying on the cloth; the cushion test at the end expects
// the same.
const Vec3 kCueBallStart(3.7f, 13.95f, -20.108f);

// The enum's value is the index into the saved names, so `player` must be one of the two players.
// Reading the save keeps the expected messages right whatever the players are called.
std::string Name(TURN player) {
    return game::SaveSystem::saveData.playerNames[static_cast<std::size_t>(player)];
}

// A frame from the position `name`, with its shots played and settled.
struct FromPosition {
    // A gtest ASSERT cannot be used in a constructor, so failure is kept in `started`, which each
    // test asserts first. It stays false if the position does not load or its shots do not settle
    // in time.
    explicit FromPosition(const std::string& name) : game(AtMenu()) {
        started = game.StartScenario(Scenario(name));
        MainScript& m = main();
        // A position without shots counts 0 and is left as it was loaded, with no wait.
        const std::size_t shots = m.scenarioInPlay ? m.scenarioInPlay->shots.size() : 0;
        if (started && shots > 0) {
            // Both conditions are needed: the balls also stand between two shots, and the count
            // alone does not say that the last shot has come to rest.
            started =
                game.RunUntil([&m, shots] { return m.scenarioShotsPlayed == shots && m.bBallIsStanding; },
                              60 * GameHarness::kFramesPerSecond, "the position's shots");
        }
    }
    MainScript& main() const { return game.Main(); }
    // `balls` begins with ball 1, so `number` must be at least 1; the cue ball, number 0, has no
    // place in it. A potted ball is ruled out before its position is compared.
    bool OnItsSpot(int number) const {
        return game.BallOnTable(number) &&
               glm::distance(game.BallPosition(number), main().balls[number - 1].startPos) < 1e-3f;
    }
    // Allows ten seconds' worth of frames, enough to pass through the loading panel that comes
    // before the result.
    void RunUntilResult() {
        game.RunUntil([this] { return main().curScreen == Parda::GameOver; },
                      10 * GameHarness::kFramesPerSecond, "the result panel");
    }

    GameHarness game;
    bool started = false;
};

TEST(RulesPlay, EachPositionsShotSettlesWithItsScoresTurnBreakBallOnAndColoursBack) {
    const struct {
        const char* position;
        // Player one's score comes first.
        std::array<int, 2> scores;
        // Unset where the lots choose.
        std::optional<TURN> next;
        // `ballOn` is a marker for a red or for any colour, or, when the black alone is left, the
        // black's value.
        int breakAfter, ballOn;
        bool ballInHand;
        // A ball that is back on its own spot, 0 for none.
        int spotted;
    } cases[] = {
        {"red-into-the-top-right-corner", {1, 0}, TURN::PLAYER_1, 1, game::kAnyColourOn, false, 0},
        {"pink-first-with-a-red-on", {10, 18}, TURN::PLAYER_2, 0, game::kRedOn, false, kPink},
        {"cue-ball-into-the-top-right-corner", {0, 4}, TURN::PLAYER_2, 0, game::kRedOn, true, 0},
        {"pink-after-a-red", {7, 0}, TURN::PLAYER_1, 6, game::kRedOn, false, kPink},
        {"last-black-to-level", {27, 27}, std::nullopt, 0, game::kBlackValue, true, kBlack},
    };
    // Each position gets a harness of its own, so no score or ball carries over to the next. In
    // "pink-after-a-red" the score of 7 is a red and a pink, 1 + 6, while the break of 6 is the
    // pink alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        FromPosition table(c.position);
        ASSERT_TRUE(table.started);
        MainScript& main = table.main();
        EXPECT_FALSE(main.bGameComplete);
        EXPECT_EQ(main.snookerScoresVal, c.scores);
        // For the levelled black the lots may choose either player, so the turn is left unchecked.
        if (c.next) {
            EXPECT_EQ(MainScript::currentTurn, *c.next);
        }
        EXPECT_EQ(main.snkrCurrentBreak, c.breakAfter);
        EXPECT_EQ(main.snookerTargetBall, c.ballOn);
        EXPECT_EQ(main.bBallInHand, c.ballInHand);
        // Zero must not reach `OnItsSpot`, which subtracts one to index the balls.
        if (c.spotted != 0) {
            EXPECT_TRUE(table.OnItsSpot(c.spotted));
        }
        // With the cue ball in hand it starts from its place in the D.
        if (c.ballInHand) {
            EXPECT_LT(glm::distance(table.game.BallPosition(0), kCueBallStart), 1e-3f);
        }
    }
}

TEST(RulesPlay, APotGrowsTheBreakRecordAndFreezesNothing) {
    FromPosition table("red-into-the-top-right-corner");
    ASSERT_TRUE(table.started);
    EXPECT_FALSE(table.game.BallOnTable(kRed));
    // One red makes a break of 1, which is a record in a save that holds none yet.
    EXPECT_EQ(game::SaveSystem::saveData.snHiBrk, 1);
    // Nothing was put back, so nothing was frozen.
    EXPECT_FALSE(table.main().balls[kPink - 1].rb->isKinematic());
}

TEST(RulesPlay, AFoulNamesThePlayerWhoseTurnItIsNow) {
    FromPosition table("pink-first-with-a-red-on");
    ASSERT_TRUE(table.started);
    // Player one hit the pink with a red on, so the turn has passed and the message names player
    // two, not the one who fouled.
    EXPECT_EQ(Toast(), Name(TURN::PLAYER_2) + " to Play");
}

TEST(RulesPlay, APocketedCueBallIsHeardAndTheBallsStayFrozenUntilItIsPlaced) {
    FromPosition table("cue-ball-into-the-top-right-corner");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    // The OK button is how a human confirms where the cue ball goes, so it has to be there while
    // the ball is in hand.
    EXPECT_TRUE(main.okBtnObj->activeSelf());
    // A frozen ball is a kinematic body, which collisions do not push. One red and two colours
    // stand for the rest.
    for (const int number : {kRed, kPink, kBlack})
        EXPECT_TRUE(main.balls[number - 1].rb->isKinematic()) << number;
    // Still frozen after a re-spot's half second: the placement ends it.
    table.game.RunFrames(60);
    EXPECT_TRUE(main.balls[kPink - 1].rb->isKinematic());
    // A cast to a reference throws if the backend is another one, so the test fails instead of
    // reading the wrong object. The null backend keeps a record of the sounds it was asked to
    // play.
    const auto& backend = dynamic_cast<const engine::NullAudioBackend&>(table.game.engine.audio.backend());
    const auto& drops = main.resourcesComp->ballPocketSounds;
    // Any of the pocket sounds will do, as the game has several to pick from.
    EXPECT_TRUE(std::any_of(backend.played().begin(), backend.played().end(), [&drops](const auto& sound) {
        return std::find(drops.begin(), drops.end(), sound.clip) != drops.end();
    }));
}

TEST(RulesPlay, ACueBallBackInTheDNeverLiesInsideABallOnItsStartingPoint) {
    FromPosition table("cue-ball-in-with-its-start-covered");
    ASSERT_TRUE(table.started);
    const Vec3 cue = table.game.BallPosition(0);
    EXPECT_TRUE(table.main().bBallInHand);
    // Two balls touch when their centres are one unit apart, so anything less would be an overlap;
    // the 1e-3 allows for rounding.
    EXPECT_GE(glm::distance(cue, table.game.BallPosition(kRed)), 1.0f - 1e-3f);
    // The cue ball may give way to the red but has to stay near its start: with the red on the
    // very point, it ends between about 1 and 1.5 units away.
    EXPECT_LT(glm::distance(cue, kCueBallStart), 1.5f);
    // It is moved aside on the cloth, not lifted on top of the red.
    EXPECT_FLOAT_EQ(cue.y, kCueBallStart.y);
}

TEST(RulesPlay, AColourPutBackFreezesTheBallsForHalfASecond) {
    FromPosition table("pink-after-a-red");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    // The shot has just settled, so the half second is still running. Forty frames later it is
    // over.
    EXPECT_TRUE(main.balls[kPink - 1].rb->isKinematic());
    table.game.RunFrames(40);
    EXPECT_FALSE(main.balls[kPink - 1].rb->isKinematic());
}

TEST(RulesPlay, ATieOnTheBlackNamesThePlayerTheLotsChose) {
    FromPosition table("last-black-to-level");
    ASSERT_TRUE(table.started);
    // The lots are random, so the expected name is taken from the turn the game holds now: message
    // and turn must agree, whoever won.
    EXPECT_EQ(Toast(), "Scores Tied, Re-spotting the Black.\n" + Name(MainScript::currentTurn) +
                           " won the toss and will strike first.");
}

TEST(RulesPlay, TheLastBlackEndsTheFrameAndTheStatisticsAndTheSaveFileCountItOnce) {
    FromPosition table("last-black-to-win");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    EXPECT_TRUE(main.bGameComplete);
    EXPECT_EQ(Toast(), "Game Completed");
    EXPECT_EQ(main.gameWinner, TURN::PLAYER_1);
    table.RunUntilResult();
    // The extra frames after the result panel give a second count of the same frame time to show
    // up.
    table.game.RunFrames(120);
    const game::SaveBlock& save = game::SaveSystem::saveData;
    EXPECT_EQ(save.gamesPlayedVsHuman, 1);
    EXPECT_EQ(save.gamesWonVsHuman, 1);
    // The black's 7 on top of 30 gives 37, and as the black was the one ball potted, the best
    // break is 7.
    EXPECT_EQ(save.snHiFrmScr, 37);
    EXPECT_EQ(save.snHiBrk, 7);
    // The file is read back as well, since the numbers in memory could be right without having
    // been written.
    std::ifstream file(table.game.dataFolder() / "save.dat");
    const nlohmann::json saved = nlohmann::json::parse(file);
    EXPECT_EQ(saved.at("gamesPlayedVsHuman"), 1);
    EXPECT_EQ(saved.at("snHiFrmScr"), 37);
}

TEST(RulesPlay, TheComputerFarBehindOffersToConcedeOnce) {
    FromPosition table("computer-far-behind");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    table.game.RunFrames(30);
    ASSERT_EQ(main.curScreen, Parda::MessageBox);
    const std::string cpu = Name(TURN::PLAYER_2);
    // The text is compared before a button is tapped, so the tap is known to answer this question
    // and no other.
    EXPECT_EQ(table.game.Text(game::ui_paths::kMsgBoxMessage),
              cpu + " wants to concede the match.\nDo you want to allow " + cpu +
                  " to concede or would you like to keep playing?");
    // The flag remembers that the offer was made; the last lines of the test see that it is not
    // repeated.
    EXPECT_TRUE(main.snookerAskedToConcedeCPU);
    // The first button declines the concession and play goes on; the second, used in the next
    // test, accepts it.
    table.game.Click(game::ui_paths::kMsgBoxBtn1);
    table.game.RunFrames(30);
    ASSERT_EQ(main.curScreen, Parda::InGame);
    // The red potted: the human is to move again, still far ahead, and no second offer comes.
    table.game.Strike(45.0f, 0.3f);
    ASSERT_TRUE(table.game.RunUntilRest());
    // The red's single point takes player one from 70 to 71, so the gap is wider than when the
    // computer made its offer.
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{71, 10}));
    table.game.RunFrames(30);
    EXPECT_EQ(main.curScreen, Parda::InGame);
}

TEST(RulesPlay, AcceptingTheComputersConcessionGivesTheFrameToPlayerOne) {
    FromPosition table("computer-far-behind");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    table.game.RunFrames(30);
    ASSERT_EQ(main.curScreen, Parda::MessageBox);
    table.game.Click(game::ui_paths::kMsgBoxBtn2);
    ASSERT_TRUE(table.game.RunUntil([&main] { return main.bGameComplete; }, 120, "the concession"));
    EXPECT_EQ(main.gameWinner, TURN::PLAYER_1);
    // Read as soon as the frame is complete, before the wait for the result panel gives another
    // message time to replace it.
    EXPECT_EQ(Toast(), Name(TURN::PLAYER_2) + " Conceded The Match");
    table.RunUntilResult();
    EXPECT_EQ(game::SaveSystem::saveData.gamesPlayedVsCPU, 1);
    EXPECT_EQ(game::SaveSystem::saveData.gamesWonVsCPU, 1);
}

TEST(RulesPlay, PractiseClearingTheTableRacksTheNextOne) {
    FromPosition table("practice-last-ball");
    ASSERT_TRUE(table.started);
    MainScript& main = table.main();
    EXPECT_EQ(Toast(), "Rack: 2");
    // Racks are counted from 0 inside and from 1 on the screen, so "Rack: 2" goes with a value of
    // 1.
    EXPECT_EQ(main.practiceCurRackNum, 1);
    EXPECT_EQ(main.ballsPottedCount, 0);
    // The practice rack is balls 1 to 3 and those from 16 up. Balls 4 to 15 must be off the table,
    // so the loop checks absence as well as presence.
    for (int number = 1; number <= MainScript::T_SB_COUNT; ++number)
        EXPECT_EQ(table.game.BallOnTable(number), number <= 3 || number > 15) << number;
    EXPECT_LT(glm::distance(table.game.BallPosition(0), Vec3(3.7f, 13.95f, -20.108f)), 1e-3f);
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{0, 0}));
}

// The player to move concedes from the pause panel, up to his confirmation.
void ConfirmConcession(GameHarness& game) {
    // Each tap is followed by thirty frames so that the next panel is open before it is used. A
    // failed ASSERT in here ends this helper alone; the caller goes on to its own wait.
    game.Click(game::ui_paths::kInGamePauseBtn);
    game.RunFrames(30);
    game.Click(game::ui_paths::kPauseConcedeBtn);
    game.RunFrames(30);
    ASSERT_EQ(game.Text(game::ui_paths::kMsgBoxMessage),
              "DO YOU WANT TO CONCEDE THE MATCH?\nTHE OPPONENT WILL WIN RIGHT AWAY.");
    game.Click(game::ui_paths::kMsgBoxBtn2);
}

// The player to move concedes; returns once the result panel shows.
void Concede(GameHarness& game) {
    MainScript& main = game.Main();
    ConfirmConcession(game);
    // The wait covers the loading panel between the concession and the result.
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::GameOver; },
                              10 * GameHarness::kFramesPerSecond, "the result panel"));
}

bool CueOrGuideShowing(const MainScript& main) {
    const auto drawn = [](const engine::GameObject* cue) { return cue->activeSelf(); };
    // True if any one of them is left, so a false result means that the sticks, the guide line and
    // the spin button are all put away.
    return std::any_of(main.cuesObjArray.begin(), main.cuesObjArray.end(), drawn) ||
           main.guideMainLineTransform->gameObject().activeSelf() || main.spinBtnObj->activeSelf();
}

// Once a frame is conceded its cue, guide and spin button are put away, as after a pot of the last
// black, and gone by the time the loading panel leads to the result.
void ExpectCueAwayBeforeTheResult(GameHarness& game) {
    MainScript& main = game.Main();
    // The two waits follow the game's own order, first the frame complete, then the loading panel.
    // The check is made while that panel is up, before the result shows.
    ASSERT_TRUE(game.RunUntil([&main] { return main.bGameComplete; }, 2 * GameHarness::kFramesPerSecond,
                              "the concession"));
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::Loading; },
                              5 * GameHarness::kFramesPerSecond, "the loading panel"));
    EXPECT_FALSE(CueOrGuideShowing(main));
}

TEST(RulesPlay, AConcededFramePutsTheCueAwayBeforeItsResult) {
    {
        // The block ends this game before the next one is built, since the turn and the save data
        // are static and shared.
        SCOPED_TRACE("the computer's concession, accepted");
        FromPosition table("computer-far-behind");
        ASSERT_TRUE(table.started);
        table.game.RunFrames(30);
        ASSERT_EQ(table.main().curScreen, Parda::MessageBox);
        // The cue has to be out beforehand, or finding it gone later would prove nothing.
        ASSERT_TRUE(CueOrGuideShowing(table.main()));
        table.game.Click(game::ui_paths::kMsgBoxBtn2);
        ExpectCueAwayBeforeTheResult(table.game);
    }
    SCOPED_TRACE("a player's own concession");
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(game::MatchChoice(MODE_TYPE::VS_HUMAN)));
    ASSERT_TRUE(game.Main().spinBtnObj->activeSelf());
    ConfirmConcession(game);
    ExpectCueAwayBeforeTheResult(game);
}

TEST(RulesPlay, AHumanConcessionGivesTheFrameToTheOtherPlayer) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(game::MatchChoice(MODE_TYPE::VS_HUMAN)));
    MainScript& main = game.Main();
    // `Concede` acts for whoever is to move, so the winner expected below depends on player one
    // having the turn here.
    ASSERT_EQ(MainScript::currentTurn, TURN::PLAYER_1);
    const std::string conceding = Name(TURN::PLAYER_1);
    Concede(game);
    EXPECT_EQ(main.gameWinner, TURN::PLAYER_2);
    // The concession starts from the pause panel, so the pause has to be lifted on the way to the
    // result.
    EXPECT_FALSE(main.bGamePaused);
    EXPECT_EQ(game::SaveSystem::saveData.gamesPlayedVsHuman, 1);
    // The won count is player one's: the frame counts as played, but player two's win adds nothing
    // to it.
    EXPECT_EQ(game::SaveSystem::saveData.gamesWonVsHuman, 0);
}

TEST(RulesPlay, AThreeFrameMatchEndsWhenAPlayerHasWonTwoAndCountsEachFrameOnce) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.StartMatch(game::MatchChoice(MODE_TYPE::VS_HUMAN, 0, 1)));
    MainScript& main = game.Main();
    // The player to move concedes each frame, and the opening turn changes sides. Player one gives
    // away frame 1 (0-1), player two frame 2 (1-1) and player one frame 3 (1-2), which ends the
    // match.
    const std::array<std::array<int, 2>, 3> framesAfter{{{0, 1}, {1, 1}, {1, 2}}};
    for (std::size_t frame = 0; frame < framesAfter.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        Concede(game);
        EXPECT_EQ(main.playersRackWonArray, framesAfter[frame]);
        EXPECT_EQ(game::SaveSystem::saveData.gamesPlayedVsHuman, static_cast<int>(frame) + 1);
        // After the deciding frame there is no next one to start.
        if (frame + 1 == framesAfter.size()) break;
        EXPECT_LT(main.racksPlayed, 3);
        main.OnClickPlayAgainBtn();
        // The toss must be over and the balls at rest before anyone can concede again.
        ASSERT_TRUE(game.RunUntil([&main] { return main.bTossDone && main.bBallIsStanding; },
                                  10 * GameHarness::kFramesPerSecond, "the next frame"));
        // A frame can open with the cue ball in hand; a human has to confirm its place before
        // play, and with it the concession, can go on.
        if (main.bBallInHand && main.IsHumanPlayer()) main.OnClickPlaceBallOkBtn();
    }
    EXPECT_EQ(main.racksPlayed, 3);
}

// A cue ball sent off a cushion's sloping nose, where the guide first showed the rebound tipped out
// of the cloth's plane and the cue ball was put where it flew off the table, stays on the table.
TEST(RulesPlay, ACueBallOffASlopingCushionNoseStaysOnTheTable) {
    FromPosition table("cue-ball-off-a-sloping-cushion-nose");
    ASSERT_TRUE(table.started);
    const engine::Vec3 cue = table.game.BallPosition(0);
    // The two limits bound the ball's centre along the table's width and length. Together with the
    // height below they tell a ball on the cloth from one that flew off or sank.
    EXPECT_LE(std::abs(cue.x), 16.42f);
    EXPECT_LE(std::abs(cue.z), 33.35f);
    EXPECT_NEAR(cue.y, 13.95f, 0.01f);
}

}  // namespace
