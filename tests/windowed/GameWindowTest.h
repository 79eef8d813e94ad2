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
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/windowed/GlWindowTest.h"

class GameWindowTest : public GlWindowTest {
protected:
    static constexpr int kMaxFrames = 4000;

    void OpenGame(engine::PixelSize size, const char* title,
                  const engine::gl::GlDeviceSettings& settings = {.movingScale = 1.0f}) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(size, title, settings));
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
