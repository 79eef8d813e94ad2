// The game started as a player starts it, in a real window: from the logo to the main menu, which
// shows over the table. The picture is read back and written to the test's temporary folder to be
// looked at; a menu button shows its gold and the cloth shows green where no panel covers it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainScript.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Rgba8;
using engine::Vec2;

constexpr engine::PixelSize kSize{1280, 720};
// Frames are real time here, so a slow software renderer still reaches the menu in game seconds;
// this only bounds a start-up that never ends.
constexpr int kMaxFrames = 3000;

class MainMenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = engine::SdlWindow::Open({kSize, false, "Tavrin main menu test"}, error);
        ASSERT_TRUE(window) << error;
        engine = std::make_unique<engine::Engine>(engine::EngineSettings{1, folder.path(), window->size()});
        auto created = engine::gl::GlDevice::Create(error);
        ASSERT_TRUE(created) << error;
        device = created.get();
        engine->render.SetDevice(std::move(created));
        content::RegisterScenes(engine->scenes);
        ASSERT_TRUE(engine->scenes.LoadScene(content::kLogoSceneName));
        app = std::make_unique<engine::App>(*engine, *window);
    }

    void TearDown() override {
        app.reset();
        engine.reset();
        window.reset();
    }

    bool RunToMainMenu() {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (game::MainScript::instance && game::MainScript::instance->levelLoadingDone) return true;
            app->RunFrame();
        }
        return false;
    }

    // The pixel at a point in window pixels (origin at the bottom left, as the UI counts them).
    static Rgba8 PixelAt(const engine::ImageData& image, Vec2 pixels) {
        return image.at(static_cast<int>(pixels.x), image.height - 1 - static_cast<int>(pixels.y));
    }

    Vec2 CanvasPointToPixels(const char* path, Vec2 offsetFromCentre) const {
        const engine::GameObject& object = engine->scenes.Find(path);
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const auto* canvas = engine->scenes.Find("Canvas").GetComponent<engine::Canvas>();
        return canvas->CanvasToPixels(rect->LocalToCanvas(rect->rect().center() + offsetFromCentre));
    }

    support::TempDir folder;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Engine> engine;
    engine::gl::GlDevice* device = nullptr;
    std::unique_ptr<engine::App> app;
};

TEST_F(MainMenuScreenTest, TheMainMenuShowsOverTheTable) {
    ASSERT_TRUE(RunToMainMenu());
    app->RunFrame();
    app->Redraw();
    const engine::ImageData image = device->ReadScreen();
    const std::filesystem::path picture =
        std::filesystem::path(::testing::TempDir()) / "tavrin_main_menu.png";
    std::string error;
    EXPECT_TRUE(engine::WritePng(image, picture, error)) << error;
    std::printf("main menu picture: %s\n", picture.c_str());

    // The play button's face, right of its label.
    const Rgba8 gold = PixelAt(
        image, CanvasPointToPixels("Canvas/A/MainMenu/ButtonsParent/Contents/SnookerBtn", {160.0f, 0.0f}));
    EXPECT_GT(gold.r, 180);
    EXPECT_GT(gold.g, 120);
    EXPECT_GT(gold.r, gold.b + 90);
    // A secondary button's face is green, darker than the gold.
    const Rgba8 green = PixelAt(
        image, CanvasPointToPixels("Canvas/A/MainMenu/ButtonsParent/Contents/PracticeBtn", {160.0f, 0.0f}));
    EXPECT_GT(green.g, green.r + 30);
    EXPECT_LT(green.r + green.g + green.b, gold.r + gold.g + gold.b);

    // The cloth near the baulk end, below and beside the buttons, where no UI lies over it.
    const auto* camera = engine->scenes.Find("Camera").GetComponent<engine::Camera>();
    const engine::Vec3 onScreen = camera->WorldToScreenPoint({-13.0f, 13.45f, -31.0f});
    const Vec2 clothPixel{onScreen.x, onScreen.y};
    EXPECT_EQ(engine->ui.Raycast(clothPixel), nullptr);
    const Rgba8 cloth = PixelAt(image, clothPixel);
    EXPECT_GT(cloth.g, cloth.r + 30);
    EXPECT_GT(cloth.g, cloth.b + 30);
}

}  // namespace
