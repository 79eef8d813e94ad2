// The game started as a player starts it, in a real window: the logo, the game's name covering the
// table while it loads, then the main menu over the table. Each picture is read back and written to
// the test's temporary folder to be looked at; the logo's ring shows gold, the name's panel hides
// the cloth, a menu button shows its gold and the cloth shows green where no panel covers it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Logo.h"
#include "game/core/MainScript.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Rgba8;
using engine::Vec2;

constexpr engine::PixelSize kSize{1280, 720};
// Frames are real time here, so a slow software renderer still reaches the menu in game seconds;
// this only bounds a start-up that never ends.
constexpr int kMaxFrames = 3000;

class MainMenuScreenTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin main menu test"));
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

    engine::ImageData Picture(const char* name) {
        app->Redraw();
        engine::ImageData image = device->ReadScreen();
        const std::filesystem::path picture = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::WritePng(image, picture, error)) << error;
        std::printf("picture: %s\n", picture.c_str());
        return image;
    }

    Vec2 ClothPixel() const {
        const engine::Camera* camera = engine->render.mainCamera();
        const engine::Vec3 onScreen = camera->WorldToScreenPoint({-13.0f, 13.45f, -31.0f});
        return {onScreen.x, onScreen.y};
    }

    static Rgba8 PixelAt(const engine::ImageData& image, Vec2 pixels) {
        return GlWindowTest::PixelAt(image, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    }

    // A point given in the element's own space, from the middle of its rectangle.
    Vec2 CanvasPointToPixels(const char* path, Vec2 offsetFromCentre) const {
        const engine::GameObject& object = engine->scenes.Find(path);
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const auto* canvas = engine->scenes.Find("Canvas").GetComponent<engine::Canvas>();
        return canvas->CanvasToPixels(rect->LocalToCanvas(rect->rect().center() + offsetFromCentre));
    }

    static bool IsGreen(const Rgba8& pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30; }

    std::unique_ptr<engine::App> app;
};

TEST_F(MainMenuScreenTest, FromTheLogoToTheMainMenuOverTheTable) {
    ASSERT_TRUE(RunUntil([&] {
        const engine::GameObject* controller = engine->scenes.TryFind("LogoController");
        return controller && controller->GetComponent<game::Logo>()->animValue > 0.97f;
    }));
    const engine::ImageData logo = Picture("tavrin_logo.png");
    // The top of the emblem's gold ring.
    const Rgba8 ring = PixelAt(logo, CanvasPointToPixels("Canvas/Parent/Logo/Ring", {0.0f, 114.0f}));
    EXPECT_GT(ring.r, 170);
    EXPECT_GT(ring.r, ring.b + 90);

    ASSERT_TRUE(RunUntil([&] { return engine->scenes.GetSceneByName("tavrin") != nullptr; }));
    app->RunFrame();
    const engine::ImageData loading = Picture("tavrin_first_loading.png");
    EXPECT_FALSE(IsGreen(PixelAt(loading, ClothPixel())))
        << "the table shows through the first-loading panel";

    ASSERT_TRUE(
        RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    // The camera starts over the table's far end and flies onto the menu's view.
    const game::MainScript& main = *game::MainScript::instance;
    ASSERT_TRUE(RunUntil([&main] { return glm::length(main.camObjTrans->localPosition) < 0.05f; }));
    const engine::ImageData menu = Picture("tavrin_main_menu.png");
    // The play button's face, right of its label.
    const Rgba8 gold = PixelAt(
        menu, CanvasPointToPixels("Canvas/A/MainMenu/ButtonsParent/Contents/SnookerBtn", {160.0f, 0.0f}));
    EXPECT_GT(gold.r, 180);
    EXPECT_GT(gold.g, 120);
    EXPECT_GT(gold.r, gold.b + 90);
    // A secondary button's face is green, darker than the gold.
    const Rgba8 green = PixelAt(
        menu, CanvasPointToPixels("Canvas/A/MainMenu/ButtonsParent/Contents/PracticeBtn", {160.0f, 0.0f}));
    EXPECT_GT(green.g, green.r + 30);
    EXPECT_LT(green.r + green.g + green.b, gold.r + gold.g + gold.b);
    // The cloth near the baulk end, below and beside the buttons, where no UI lies over it.
    EXPECT_EQ(engine->ui.Raycast(ClothPixel()), nullptr);
    EXPECT_TRUE(IsGreen(PixelAt(menu, ClothPixel())));

    // A panel as it stands until its screen is laid out, for the eye.
    engine->scenes.Find("Canvas/A/MainMenu").SetActive(false);
    engine->scenes.Find("Canvas/A/About").SetActive(true);
    app->RunFrame();
    Picture("tavrin_about_panel.png");
}

}  // namespace
