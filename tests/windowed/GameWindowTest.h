#pragma once
// The whole game in a real window, started at its logo scene as a player starts it, for tests that
// look at its screens: frames are real time, so a slow software renderer still gets through the
// game's waits in game seconds; the bound on frames only ends a wait that never would.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ClassWideState.h"
#include "game/core/MainScript.h"
#include "game/core/MatchChoice.h"
#include "tests/windowed/GlWindowTest.h"

class GameWindowTest : public GlWindowTest {
protected:
    static constexpr int kMaxFrames = 4000;

    void OpenGame(engine::PixelSize size, const char* title,
                  const engine::gl::GlDeviceSettings& settings = {.movingScale = 1.0f}) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(size, title, settings));
        // Each game as at launch, whatever an earlier one in this process left class-wide.
        game::ResetClassWideState();
        content::RegisterScenes(engine->scenes);
        ASSERT_TRUE(engine->scenes.LoadScene(content::kLogoSceneName));
        app = std::make_unique<engine::App>(*engine, *window);
    }
    void TearDown() override {
        app.reset();
        GlWindowTest::TearDown();
    }
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (condition()) return true;
            app->RunFrame();
        }
        return false;
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) app->RunFrame();
    }
    // RunUntil with game time going faster than real time, for waits that are all in game time and
    // that the test does not look at: each frame the software renderer draws counts for more.
    bool RunFastUntil(const std::function<bool()>& condition) {
        constexpr float kFastForward = 20.0f;
        engine->clock.SetTimeScale(kFastForward);
        const bool came = RunUntil(condition);
        engine->clock.SetTimeScale(1.0f);
        return came;
    }
    // Through start-up until the table scene has loaded, with the save record read; at once if it
    // has. These two run under ASSERT_NO_FATAL_FAILURE; the controller is game::MainScript::instance.
    void RunUntilLoaded() {
        ASSERT_TRUE(RunFastUntil(
            [] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    }
    // From there into a frame of `choice` with the help off, as the options screen starts it, up to
    // where the player to break may play (a cue ball in hand not yet confirmed).
    void StartFrame(const game::MatchChoice& choice) {
        ASSERT_NO_FATAL_FAILURE(RunUntilLoaded());
        game::MainScript& main = *game::MainScript::instance;
        game::SaveSystem::saveData.bShowHelp = false;
        main.StartMatchWith(choice);
        ASSERT_TRUE(RunFastUntil([&main] { return main.bTossDone && main.bBallIsStanding; }));
    }
    // How bright (r + g + b) a picture is where a point of the table shows through the game's camera.
    static int BrightnessAt(const engine::ImageData& image, const engine::Vec3& world) {
        const engine::Vec3 screen = game::MainScript::instance->camObjCam->WorldToScreenPoint(world);
        const engine::Rgba8 pixel = PixelAt(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
        return pixel.r + pixel.g + pixel.b;
    }
    // The frame drawn again and read back, written to the test's temporary folder as `name`.
    engine::ImageData Picture(const std::string& name) {
        app->Redraw();
        engine::ImageData image = device->ReadScreen();
        const std::filesystem::path picture = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::WritePng(image, picture, error)) << error;
        std::printf("picture: %s\n", picture.c_str());
        return image;
    }

    // Where the centre of the UI element at `path` is on the window, in pixels.
    engine::Vec2 ScreenCentre(std::string_view path) const {
        engine::GameObject& element = engine->scenes.Find(path);
        engine::Vec2 sum(0.0f);
        for (const engine::Vec2& corner : element.GetComponent<engine::RectTransform>()->GetCanvasCorners())
            sum += corner;
        return engine::CanvasOf(element)->CanvasToPixels(sum / 4.0f);
    }

    std::unique_ptr<engine::App> app;
};
