// The screens in a real window at a wide (16:9) and a tablet (4:3) size: the main menu, the
// play-type choice, the in-game panel during the aim, the toast, the pause panel, a message box, the
// loading panel and the result panel. Each picture is written to the test's temporary folder to be
// looked at; the scoreboard and the cards are checked to stand inside the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UiPaths.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using game::Parda;

class ScreensScreenTest : public GameWindowTest, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame(GetParam(), "Tavrin screens test")); }
    bool RunUntilShowing(Parda panel) {
        return RunUntil([panel] {
            const game::MainScript& main = *game::MainScript::instance;
            return main.curScreen == panel && main.screenToGoAfterMenuAnim == Parda::Null &&
                   main.btnAnimTarget == 0.0f && game::MainScript::btnAnimValue == 0.0f;
        });
    }
    void Picture(const std::string& what) {
        GameWindowTest::Picture("tavrin_" + what + "_" + std::to_string(GetParam().width) + "x" +
                                std::to_string(GetParam().height) + ".png");
    }
    // The element's rectangle lies inside the window.
    void ExpectOnScreen(const char* path) const {
        const auto* rect = engine->scenes.Find(path).GetComponent<engine::RectTransform>();
        const auto* canvas = engine->scenes.Find("Canvas").GetComponent<engine::Canvas>();
        for (const engine::Vec2& corner : rect->GetCanvasCorners()) {
            const engine::Vec2 pixels = canvas->CanvasToPixels(corner);
            EXPECT_GE(pixels.x, 0.0f) << path;
            EXPECT_LE(pixels.x, static_cast<float>(GetParam().width)) << path;
            EXPECT_GE(pixels.y, 0.0f) << path;
            EXPECT_LE(pixels.y, static_cast<float>(GetParam().height)) << path;
        }
    }
};

TEST_P(ScreensScreenTest, MenusHudPauseMessageToastAndResult) {
    ASSERT_NO_FATAL_FAILURE(RunUntilLoaded());
    game::MainScript& main = *game::MainScript::instance;
    ASSERT_TRUE(RunUntilShowing(Parda::MainMenu));
    RunFrames(10);
    Picture("menu");

    main.SwitchScreen(Parda::ModeTypeSelect);
    main.SetGameMode(game::GAME_MODE::SNOOKER);
    ASSERT_TRUE(RunUntilShowing(Parda::ModeTypeSelect));
    Picture("play_type");

    game::SaveSystem::saveData.bShowHelp = false;
    main.StartMatchWith(game::MatchChoice(game::MODE_TYPE::VS_HUMAN));
    ASSERT_TRUE(RunUntil([&] { return main.bTossDone && main.bBallIsStanding; }));
    main.OnClickPlaceBallOkBtn();
    main.ShowBottomBlinkingText("DRAG ON THE TABLE TO AIM");
    // Long enough for the cue to glide in and the camera to settle behind the cue ball.
    RunFrames(120);
    ExpectOnScreen("Canvas/A/InGame/PlayersParent/P1/ScaleParent");
    ExpectOnScreen("Canvas/A/InGame/PlayersParent/P2/ScaleParent");
    Picture("hud_aim");

    game::NotificationScript::optionalTextPrefix = "Missed! ";
    main.NotificationShow(game::SaveSystem::saveData.playerNames[1] + " to Play", 3.0f);
    RunFrames(40);
    Picture("toast");

    main.snkrCurrentBreak = 12;
    main.PauseGameFunction();
    ASSERT_TRUE(RunUntilShowing(Parda::Pause));
    ExpectOnScreen("Canvas/A/Pause/Card");
    Picture("pause");

    main.MessageBoxShow(2, "ARE YOU SURE YOU WANT TO RESTART THE GAME? GAME PROGRESS WILL BE LOST.");
    ASSERT_TRUE(RunUntilShowing(Parda::MessageBox));
    Picture("message_box");

    main.MessageBoxOnClickBtn(0);
    ASSERT_TRUE(RunUntilShowing(Parda::Pause));
    main.BackButtonFunctions();
    ASSERT_TRUE(RunUntilShowing(Parda::InGame));
    main.snookerScoresVal = {72, 31};
    main.gameWinner = game::TURN::PLAYER_1;
    main.CalculateRacks();
    main.ScheduleGameOverWithNotif(game::SaveSystem::saveData.playerNames[1] + " Conceded The Match");
    ASSERT_TRUE(RunUntilShowing(Parda::Loading));
    Picture("loading");
    ASSERT_TRUE(RunUntilShowing(Parda::GameOver));
    RunFrames(30);
    ExpectOnScreen("Canvas/A/GameOver/Card");
    Picture("result");
}

INSTANTIATE_TEST_SUITE_P(WideAndTablet, ScreensScreenTest,
                         ::testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768}),
                         [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
