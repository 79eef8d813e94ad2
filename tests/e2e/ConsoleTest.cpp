// The testers' console with the real game headless and real taps and keys: ten taps on the About
// screen's version open it, and after that one tap does, across a restart; each command typed on
// the keyboard and run by Return or the enter button prints its line and does what it names; an
// unknown word prints the red line and changes nothing, and an empty line prints nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/ui/TextArea.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/debug/ConsyaScript.h"
#include "game/debug/FrameRateCounter.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using game::ConsyaScript;
using game::Parda;
using game::PreferenceKeys;
using support::GameHarness;

class ConsoleTest : public ::testing::Test {
protected:
    static support::GameOptions In(const std::filesystem::path& folder) {
        support::GameOptions options = support::AtMenu();
        options.dataFolder = folder;
        return options;
    }

    // Taps on the version text until the console shows, at most `taps`; how many it took.
    static int TapVersionUntilConsole(GameHarness& game, int taps) {
        game.Click(game::ui_paths::kMainAboutBtn);
        EXPECT_TRUE(game.RunUntilShowing(Parda::About));
        for (int tap = 1; tap <= taps; ++tap) {
            game.Click(game::ui_paths::kAboutVersion);
            const game::MainScript& main = game.Main();
            if (main.screenToGoAfterMenuAnim == Parda::Console || main.curScreen == Parda::Console) {
                EXPECT_TRUE(game.RunUntilShowing(Parda::Console));
                return tap;
            }
        }
        return 0;
    }

    // Types `line` over whatever the command line holds (a quick second tap selects it all) and
    // presses Return.
    void Enter(const std::string& line) {
        game.Click(game::ui_paths::kConsoleInputCmdField);
        game.Click(game::ui_paths::kConsoleInputCmdField);
        if (line.empty()) {
            game.input.PressKey(engine::Key::Backspace);
            game.RunFrames(1);
            game.input.ReleaseKey(engine::Key::Backspace);
        }
        game.input.Type(line);
        game.RunFrames(1);
        game.input.PressKey(engine::Key::Return);
        game.RunFrames(1);
        game.input.ReleaseKey(engine::Key::Return);
        game.RunFrames(1);
    }

    std::string Output() const { return ConsyaScript::instance->consoleDebugDataField->text(); }
    // The last line printed; every line ends in a line break.
    std::string LastLine() const {
        const std::string output = Output();
        if (output.empty()) return "";
        const std::size_t end = output.size() - 1;
        const std::size_t before = output.rfind('\n', end - 1);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        return output.substr(start, end - start);
    }
    bool FpsShown() const {
        engine::GameObject& fps = running->Find(game::ui_paths::kFps);
        return fps.GetComponent<engine::Text>()->enabled() &&
               fps.GetComponent<game::FrameRateCounter>()->enabled();
    }

    support::TempDir folder;
    std::optional<GameHarness> running{std::in_place, In(folder.path())};
    GameHarness& game = *running;
};

TEST_F(ConsoleTest, TheTenthTapOnTheVersionOpensItAndAfterThatOneTapDoesEvenAfterARestart) {
    EXPECT_FALSE(engine::Prefs().HasKey(PreferenceKeys::CONSOLE_ACTIVATED));
    EXPECT_EQ(TapVersionUntilConsole(game, 12), 10);
    EXPECT_EQ(engine::Prefs().GetInt(PreferenceKeys::CONSOLE_ACTIVATED), 1);
    EXPECT_TRUE(game.Main().gameNameTargetPos == 1.0f) << "the title is hidden";

    game.Click(game::ui_paths::kConsoleBackBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    EXPECT_EQ(TapVersionUntilConsole(game, 3), 1);
}

TEST_F(ConsoleTest, OneTapOpensItOnADeviceWhereItWasOpenedBefore) {
    ASSERT_EQ(TapVersionUntilConsole(game, 12), 10);
    running.reset();
    running.emplace(In(folder.path()));
    EXPECT_EQ(TapVersionUntilConsole(*running, 3), 1);
}

TEST_F(ConsoleTest, EveryCommandPrintsItsLineAndDoesWhatItNames) {
    ASSERT_EQ(TapVersionUntilConsole(game, 12), 10);
    game::MainScript& main = game.Main();
    engine::PreferenceStore& prefs = engine::Prefs();
    prefs.SetInt("testersKey", 3);
    const struct {
        const char* line;
        std::string printed;
        bool fps, aiGuide;
    } cases[] = {
        {"ud", "23 May 2023", false, false},
        {"playerid", "KV Player ID: " + game::SaveSystem::saveData.kvPlayerID, false, false},
        {"fps", "FPS: True", true, false},
        {"-fps", "FPS: False", false, false},
        {"FPS", "FPS: True", true, false},
        {"fps false", "FPS: False", false, false},
        {"fps +", "FPS: True", true, false},
        {"AI Guide", "AI Guide: True", true, true},
        {"aiguide -", "AI Guide: False", true, false},
        {"aiguide+", "AI Guide: True", true, true},
        {"ppd   ", "No key entered after ppd.", true, true},
        {"ppd testersKey", "Key deleted: testersKey", true, true},
        {"ppd testersKey", "Key not found: testersKey", true, true},
        {"hello", "<color=#FF2D2DFF>Unknown Command!</color>", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Enter(c.line);
        EXPECT_EQ(LastLine(), c.printed);
        EXPECT_EQ(FpsShown(), c.fps);
        EXPECT_EQ(main.showGuideForAI, c.aiGuide);
        EXPECT_EQ(prefs.GetInt(PreferenceKeys::SHOW_GUIDE_FOR_AI), c.aiGuide ? 1 : 0);
    }
    EXPECT_FALSE(prefs.HasKey("testersKey"));

    // The enter button runs the line as Return does; an empty line prints nothing.
    const std::string before = Output();
    Enter("");
    game.Click(game::ui_paths::kConsoleEnterBtn);
    EXPECT_EQ(Output(), before);

    // Both deletion words run, the short one too, though it holds the key-deletion mark.
    Enter("ppda");
    EXPECT_EQ(LastLine(), "All preference keys deleted.");
    EXPECT_FALSE(prefs.HasKey(PreferenceKeys::CONSOLE_ACTIVATED));
    EXPECT_FALSE(prefs.HasKey(PreferenceKeys::SHOW_GUIDE_FOR_AI));
    prefs.SetInt("another", 1);
    Enter("PPrefs Delete All");
    EXPECT_EQ(LastLine(), "All preference keys deleted.");
    EXPECT_FALSE(prefs.HasKey("another"));

    Enter("clr");
    EXPECT_EQ(Output(), "");
}

TEST_F(ConsoleTest, TheOutputKeepsItsLast200LinesAndShowsTheNewest) {
    ASSERT_EQ(TapVersionUntilConsole(game, 12), 10);
    ConsyaScript& console = *ConsyaScript::instance;
    for (int i = 0; i < 250; ++i) console.OutputText("line " + std::to_string(i));
    game.RunFrames(1);
    const std::string output = Output();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 200);
    EXPECT_EQ(output.substr(0, 9), "line 50\nl");
    EXPECT_EQ(LastLine(), "line 249");
    EXPECT_TRUE(console.consoleDebugDataField->atEnd());
}

}  // namespace
