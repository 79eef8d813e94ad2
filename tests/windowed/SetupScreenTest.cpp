// The player setup and the settings in a real window: the options screen with the keyboard up over
// it, the avatar grid, the cue choice with its cues turning, and each settings tab. Each picture is
// written to the test's temporary folder to be looked at; the options and the keyboard are checked
// to stand inside the screen, and the cue picture to show the cues each time its panel opens and to
// hold no GPU storage while the panel is away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/ui/KeyboardScript.h"
#include "game/ui/SetupPaths.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using game::Parda;
namespace paths = game::setup_paths;

class SetupScreenTest : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame({1280, 720}, "Tavrin setup test")); }
    bool RunUntilShowing(Parda panel) {
        return RunUntil([panel] {
            const game::MainScript& main = *game::MainScript::instance;
            return main.curScreen == panel && main.screenToGoAfterMenuAnim == Parda::Null &&
                   main.btnAnimTarget == 0.0f && game::MainScript::btnAnimValue == 0.0f;
        });
    }
    // The keyboard slides on real time, so a fast window may take many frames to bring it up.
    bool RunUntilSettled(const std::string& path) {
        const auto* rect = engine->scenes.Find(path).GetComponent<engine::RectTransform>();
        float lastY = rect->anchoredPosition.y;
        RunFrames(1);
        return RunUntil([&] {
            const float y = rect->anchoredPosition.y;
            const bool still = std::abs(y - lastY) < 0.001f;
            lastY = y;
            return still;
        });
    }
    const engine::RenderTexture& CuePicture() const {
        return *engine->scenes.Find(paths::kCueSelectCamera).GetComponent<engine::Camera>()->targetTexture;
    }
    // The share of the cue picture the cues cover, over its clear background.
    double CueCover() {
        const engine::ImageData image = device->ReadTexture(CuePicture());
        const auto covered = std::count_if(image.pixels.begin(), image.pixels.end(),
                                           [](const engine::Rgba8& pixel) { return pixel.a > 0; });
        return static_cast<double>(covered) / static_cast<double>(image.pixels.size());
    }
    void ExpectOnScreen(const std::string& path) const {
        const auto* rect = engine->scenes.Find(path).GetComponent<engine::RectTransform>();
        const auto* canvas = engine->scenes.Find("Canvas").GetComponent<engine::Canvas>();
        for (const engine::Vec2& corner : rect->GetCanvasCorners()) {
            const engine::Vec2 pixels = canvas->CanvasToPixels(corner);
            EXPECT_GE(pixels.x, 0.0f) << path;
            EXPECT_LE(pixels.x, 1280.0f) << path;
            EXPECT_GE(pixels.y, -0.5f) << path;
            EXPECT_LE(pixels.y, 720.0f) << path;
        }
    }
};

TEST_F(SetupScreenTest, OptionsWithTheKeyboardAvatarsCuesAndEverySettingsTab) {
    ASSERT_TRUE(
        RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    game::MainScript& main = *game::MainScript::instance;
    ASSERT_TRUE(RunUntilShowing(Parda::MainMenu));
    EXPECT_EQ(CuePicture().gpu.resource, nullptr) << "the cue picture is made before its panel shows";

    main.modeType = game::MODE_TYPE::VS_CPU;
    main.EnterNameOnModeTypeSel();
    main.SwitchScreen(Parda::EnterName);
    ASSERT_TRUE(RunUntilShowing(Parda::EnterName));
    Picture("tavrin_options.png");
    main.enterNamePlayerBtnTexts[0]->text = "Robin";
    game::KeyboardScript::instance->Show(*main.enterNamePlayerBtnTexts[0], *main.enterNamePlayerErrObjs[0],
                                         12);
    game::KeyboardScript::instance->OnKbLettersClick(3);
    RunFrames(20);
    ASSERT_TRUE(RunUntilSettled(std::string(paths::kKeyboard) + "/BG"));
    ExpectOnScreen(paths::kRedSlider);
    ExpectOnScreen(std::string(paths::kKeyboard) + "/BG");
    Picture("tavrin_options_keyboard.png");
    game::KeyboardScript::instance->Hide();

    main.GoToSelectAvatar(1);
    ASSERT_TRUE(RunUntilShowing(Parda::SelectAvatar));
    Picture("tavrin_avatars.png");

    main.GoToSelectCue(0);
    ASSERT_TRUE(RunUntilShowing(Parda::SelectCue));
    main.OnCueSelected(3);
    RunFrames(30);
    Picture("tavrin_cues.png");
    EXPECT_GT(CueCover(), 0.02);
    main.BackButtonFunctions();
    EXPECT_EQ(CuePicture().gpu.resource, nullptr) << "the hidden cue picture keeps its GPU storage";
    main.GoToSelectCue(1);
    ASSERT_TRUE(RunUntilShowing(Parda::SelectCue));
    EXPECT_GT(CueCover(), 0.02) << "the cue picture is blank when its panel opens again";
    main.BackButtonFunctions();

    main.GoToSettings();
    ASSERT_TRUE(RunUntilShowing(Parda::Settings));
    for (int tab = 0; tab < game::PlayerSetupState::T_SETTINGS_GROUPS; ++tab) {
        main.SwitchSettingsGroup(tab);
        RunFrames(15);
        Picture("tavrin_settings_" + std::to_string(tab) + ".png");
    }
}

}  // namespace
