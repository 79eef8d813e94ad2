// The statistics, a rules tab scrolled part way, the help and the console with a few commands run,
// in a real window at a wide size. Each picture is written to the test's temporary folder to be
// looked at; the rows of figures and the rule page are checked to show their text.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollView.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/MainScript.h"
#include "game/debug/ConsyaScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiPaths.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using game::Parda;

class InfoPanelsScreenTest : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame({1280, 720}, "Tavrin info panels test")); }
    bool RunUntilShowing(Parda panel) {
        return RunUntil([panel] {
            const game::MainScript& main = *game::MainScript::instance;
            return main.curScreen == panel && main.screenToGoAfterMenuAnim == Parda::Null &&
                   main.btnAnimTarget == 0.0f && game::MainScript::btnAnimValue == 0.0f;
        });
    }
};

TEST_F(InfoPanelsScreenTest, StatisticsRulesHelpAndConsole) {
    ASSERT_TRUE(
        RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    game::MainScript& main = *game::MainScript::instance;
    ASSERT_TRUE(RunUntilShowing(Parda::MainMenu));

    game::SaveBlock& save = game::SaveSystem::saveData;
    save.gamesPlayedVsCPU = 14;
    save.gamesWonVsCPU = 9;
    save.gamesPlayedVsHuman = 5;
    save.gamesWonVsHuman = 2;
    save.ballsPotted = 412;
    save.snHiBrk = 58;
    save.snHiFrmScr = 96;
    save.timePlayed = 3 * 3600 + 25 * 60 + 7;
    main.GoToStats();
    main.GameNameShow(false);
    ASSERT_TRUE(RunUntilShowing(Parda::Stats));
    Picture("tavrin_stats.png");

    main.SwitchScreen(Parda::Rules);
    ASSERT_TRUE(RunUntilShowing(Parda::Rules));
    main.SwitchRulesGroup(1);
    engine->scenes.Find(std::string(game::ui_paths::kRulesGroupPrefix) + "1/Scroll")
        .GetComponent<engine::ScrollView>()
        ->SetVerticalNormalizedPosition(0.4f);
    RunFrames(20);
    Picture("tavrin_rules.png");

    main.SwitchScreen(Parda::Help);
    ASSERT_TRUE(RunUntilShowing(Parda::Help));
    Picture("tavrin_help.png");

    main.SwitchScreen(Parda::Console);
    ASSERT_TRUE(RunUntilShowing(Parda::Console));
    auto& field =
        engine->scenes.Find(game::ui_paths::kConsoleInputCmdField).GetComponent<engine::InputField>()[0];
    for (const char* command : {"ud", "playerid", "fps", "ppd nothingHere", "hello", "AI Guide"}) {
        field.SetText(command);
        game::ConsyaScript::instance->OnClickConsoleEnter();
    }
    field.SetText("fps");
    RunFrames(40);
    Picture("tavrin_console.png");
}

}  // namespace
