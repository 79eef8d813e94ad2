// The controller's model: what it holds when created, whose turn means what, the one-instance rule
// and the save record it loads at creation.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/MainScript.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::MainScript;
using game::MODE_TYPE;
using game::TURN;

// One table can then hold flags, whole numbers, floats and enums; the explicit cast is needed for
// scoped enums, which do not convert by themselves.
template <typename T>
double Num(T value) {
    return static_cast<double>(value);
}

// The script is built directly, outside any scene and with an empty folder, so the values are
// those of construction alone. The null saveSystem at the end shows that constructing it loads no
// record.
TEST(MainScriptTest, CreationValuesThatThePlayDependsOn) {
    const MainScript script{fs::path{}};
    // Not every field starts at zero, so clearing the object would not give this state:
    // tapToAimBallNum is -1 for no ball, and ballPottedInThisTurn starts true. All the values are
    // small whole numbers, exact as doubles, so they are compared without tolerance.
    const struct {
        const char* field;
        double actual;
        double expected;
    } fields[] = {
        {"ballPottedInThisTurn", Num(script.ballPottedInThisTurn), 1},
        {"playingFirstMatch", Num(script.playingFirstMatch), 1},
        {"bBallIsStanding", Num(script.bBallIsStanding), 0},
        {"foulInThisTurn", Num(script.foulInThisTurn), 0},
        {"bGameComplete", Num(script.bGameComplete), 0},
        {"levelLoadingDone", Num(script.levelLoadingDone), 0},
        {"racksSelected", Num(script.racksSelected), 0},
        {"snookerTargetBall", Num(script.snookerTargetBall), 1},
        {"snookerNominatedBall", Num(script.snookerNominatedBall), 1},
        {"scores", Num(script.snookerScoresVal[0] + script.snookerScoresVal[1]), 0},
        {"tapToAimBallNum", Num(script.tapToAimBallNum), -1},
        {"controlDragDone", Num(script.controlDragDone), 1},
        {"camCanRotate", Num(script.camCanRotate), 1},
        {"camDistance", Num(script.camDistance), 16},
        {"camParentRotValueY", Num(script.camParentRotValueY), 30},
        {"cameraMode", Num(script.cameraMode), 1},
        {"aisaAngleCheckForShot", Num(script.aisaAngleCheckForShot), 2},
        {"screenToGoAfterMenuAnim", Num(script.screenToGoAfterMenuAnim), 21},
    };
    for (const auto& f : fields) EXPECT_EQ(f.actual, f.expected) << f.field;

    // The roster exists from the start, but its entries point at no scene object or body yet, so
    // code that runs this early must not follow them.
    for (const MainScript::Ball& ball : script.balls) {
        EXPECT_EQ(ball.gObj, nullptr);
        EXPECT_EQ(ball.rb, nullptr);
    }
    EXPECT_EQ(script.currentCueBallRBody, nullptr);
    EXPECT_EQ(script.saveSystem, nullptr);
}

// Roster indices count from 0 and ball numbers from 1. Indices 0 to 14 are reds worth 1 each; from
// there a ball's value is its number less 14, so index 17 is number 18 and is worth 4.
TEST(MainScriptTest, BallNumbersAndValues) {
    const struct {
        int rosterIndex;
        int number;
        int value;
    } balls[] = {{0, 1, 1}, {14, 15, 1}, {15, 16, 2}, {17, 18, 4}, {20, 21, 7}};
    for (const auto& b : balls) {
        SCOPED_TRACE(b.number);
        EXPECT_EQ(game::BallNumberAt(b.rosterIndex), b.number);
        EXPECT_EQ(game::RosterIndexOf(b.number), b.rosterIndex);
        EXPECT_EQ(game::BallValue(b.number), b.value);
    }
    // Going from value back to index works for the colours only, since each has its own value
    // while the fifteen reds share 1.
    for (int index = 15; index < MainScript::T_SB_COUNT; ++index) {
        EXPECT_EQ(game::RosterIndexOfColour(game::BallValue(game::BallNumberAt(index))), index);
        EXPECT_FALSE(game::IsRedNumber(game::BallNumberAt(index)));
    }
}

// Each colour on its own spot; the first n reds of every rack size on red markers, none shared.
TEST(MainScriptTest, EveryRackSizePutsItsBallsOnDistinctMarkers) {
    // The table is indexed by roster index and gives the marker that ball stands on. A colour's
    // entry is its own index.
    const auto& markers = MainScript::snkrPSA;
    for (int colour = game::kRedBallCount; colour < MainScript::T_SB_COUNT; ++colour) {
        EXPECT_EQ(markers[colour], colour);
    }
    for (const int reds : MainScript::snookerRedCountArray) {
        SCOPED_TRACE(reds);
        std::vector<bool> taken(game::kRedBallCount, false);
        // A smaller rack takes the first entries of the same table, so the order of the reds in it
        // matters: every such prefix must be free of repeats.
        for (int red = 0; red < reds; ++red) {
            // This has to stop the test, since a marker past the reds would index beyond the end
            // of taken on the next line.
            ASSERT_LT(markers[red], game::kRedBallCount);
            EXPECT_FALSE(taken[markers[red]]) << "marker " << markers[red] << " used twice";
            taken[markers[red]] = true;
        }
    }
    // Three reds stand on the markers of the balls numbered 1, 14 and 12.
    EXPECT_EQ(game::BallNumberAt(markers[1]), 14);
    EXPECT_EQ(game::BallNumberAt(markers[2]), 12);
}

// The reset is in TearDown because gtest runs it even when a failed assertion has ended the test
// early.
class TurnTest : public ::testing::Test {
protected:
    // The turn is class-wide; later tests must not inherit this one's.
    void TearDown() override { MainScript::currentTurn = TURN::PLAYER_1; }
};

// The computer plays only when the mode is VS_CPU and the turn is PLAYER_2. In practice both turns
// belong to a person.
TEST_F(TurnTest, OnlyTheSecondPlayerAgainstTheComputerIsNotHuman) {
    const struct {
        MODE_TYPE mode;
        TURN turn;
        bool human;
    } cases[] = {
        {MODE_TYPE::VS_CPU, TURN::PLAYER_1, true},   {MODE_TYPE::VS_CPU, TURN::PLAYER_2, false},
        {MODE_TYPE::VS_HUMAN, TURN::PLAYER_1, true}, {MODE_TYPE::VS_HUMAN, TURN::PLAYER_2, true},
        {MODE_TYPE::PRACTICE, TURN::PLAYER_1, true}, {MODE_TYPE::PRACTICE, TURN::PLAYER_2, true},
    };
    MainScript script{fs::path{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << static_cast<int>(c.mode) << ", turn " << static_cast<int>(c.turn));
        // The mode belongs to this script but the turn is static, so both are set for each case;
        // nothing carries over from the one before.
        script.modeType = c.mode;
        MainScript::currentTurn = c.turn;
        EXPECT_EQ(script.IsHumanPlayer(), c.human);
        // The two questions must stay exact opposites, so that each turn has one kind of player.
        EXPECT_EQ(script.IsAIPlaying(), !c.human);
    }
}

// What the controller finds as it is created: the first-loading panel's parts.
void AddFirstLoadingPanel(engine::Scene& scene) {
    // The panel has to be in the scene before a MainScript is added. The names and the nesting are
    // part of what is looked up, so a renamed object here must match the controller.
    engine::GameObject& canvas = scene.CreateObject("FirstLoadingParent").AddChild("CanvasFirstLoading");
    canvas.AddChild("LoadingGroup");
    engine::GameObject& consent = canvas.AddChild("ConsentGroup");
    consent.AddChild("StartBtn").AddComponent<engine::Button>();
    consent.AddChild("PrivacyPolicyBtn").AddComponent<engine::Button>();
    canvas.AddChild("Name").AddComponent<engine::CanvasGroup>();
}

// The first controller created takes MainScript::instance. A second logs an error and stays
// without a save system, and the place becomes free only when the holder is destroyed.
TEST(MainScriptTest, ASecondControllerIsRefusedAndTheFirstKeepsItsPlace) {
    support::TempDir dir;
    support::HeadlessLoop loop(dir.path());
    loop.engine.scenes.Register("main", [&](engine::Scene& scene) {
        AddFirstLoadingPanel(scene);
        // The order matters: the controller added first is the one expected to hold the place.
        scene.CreateObject(MainScript::MSN).AddComponent<MainScript>(dir.path());
        scene.CreateObject("Stray").AddComponent<MainScript>(dir.path());
    });
    // Capturing starts before the scene loads, because the refusal is logged while the scene is
    // being built.
    support::LogCapture log;
    loop.engine.scenes.LoadScene("main");

    MainScript* first = engine::Find(MainScript::MSN).GetComponent<MainScript>();
    MainScript* stray = engine::Find("Stray").GetComponent<MainScript>();
    EXPECT_EQ(MainScript::instance, first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ye ek hi hona chahiye"));
    // The refused one did not count a launch or load a record of its own.
    EXPECT_NE(first->saveSystem, nullptr);
    EXPECT_EQ(stray->saveSystem, nullptr);
    // The folder is new, so the count starts from nothing; had the stray controller counted as
    // well, this would be 2.
    EXPECT_EQ(game::SaveSystem::startupCounter, 1);

    engine::Destroy(engine::Find(MainScript::MSN));
    // A frame runs after Destroy before the place is expected to be free. The pointer first must
    // not be used from here on.
    loop.RunFrames(1);
    EXPECT_EQ(MainScript::instance, nullptr);

    MainScript& next = loop.engine.scenes.CreateObject("Next").AddComponent<MainScript>(dir.path());
    EXPECT_EQ(MainScript::instance, &next);
    EXPECT_EQ(game::SaveSystem::startupCounter, 2);
}

// A saved name is kept; without one, the second entry of chosenAvatar picks it, so [0,3] gives
// David. An index outside the avatars, such as 42, falls back to Jack, the same name as on a first
// launch.
TEST(MainScriptTest, LoadingTheSaveNamesAnUnnamedSecondPlayerAfterHisAvatar) {
    const struct {
        const char* name;
        const char* saved;  // nullptr: no file yet.
        const char* secondName;
    } cases[] = {
        {"first launch", nullptr, "Jack"},
        {"other avatar", R"({"chosenAvatar":[0,3]})", "David"},
        {"named", R"({"playerNames":["Ann","Bob"],"chosenAvatar":[0,3]})", "Bob"},
        {"avatar out of range", R"({"chosenAvatar":[0,42]})", "Jack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        // The stream is a temporary, so it is closed at the end of this statement and the record
        // is complete on disk before anything reads it.
        if (c.saved) std::ofstream(dir / "save.dat") << c.saved;
        engine::EngineSettings settings;
        settings.dataFolder = dir.path();
        engine::Engine engine(settings);
        MainScript script(dir.path());

        // The script is not part of a scene here, so loading is called by hand. It also creates
        // the saveSystem used below.
        script.LoadSavedData();

        // The save data is static and shared by all the cases, so a load must replace it fully:
        // the last case expects Jack although Bob was loaded just before it.
        const game::SaveBlock& save = game::SaveSystem::saveData;
        EXPECT_EQ(save.playerNames[1], c.secondName);
        EXPECT_EQ(MainScript::kvPSID, save.kvPlayerID);
        EXPECT_FALSE(MainScript::kvPSID.empty());
        // Saving shows that the chosen name goes into the record and is not merely filled in for
        // display.
        script.saveSystem->Save();
        // The text searched for, such as ,"Jack"], is the last entry of a list of strings written
        // without spaces, so the name must be in second place and not just somewhere in the file.
        EXPECT_NE(engine::ReadWholeFile(dir / "save.dat")->find(std::string(",\"") + c.secondName + "\"]"),
                  std::string::npos);
    }
}

}  // namespace
