#pragma once
// The whole game in a real window, started at its logo scene as a player starts it, for tests that
// look at its screens: frames are real time, so a slow software renderer still gets through the
// game's waits in game seconds; the bound on frames only ends a wait that never would.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/platform/App.h"
#include "engine/render/PngFile.h"
#include "game/core/ClassWideState.h"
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

    std::unique_ptr<engine::App> app;
};
