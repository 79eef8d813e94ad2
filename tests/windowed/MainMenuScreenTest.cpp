// The game started as a player starts it, in a real window: the logo, the game's name covering the
// table while it loads, then the main menu over the table. Each picture is read back and written to
// the test's temporary folder to be looked at; the logo's ring shows gold, the name's panel hides
// the cloth, a menu button shows its gold and the cloth shows green where no panel covers it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "content/table/TableDimensions.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/procedural/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Logo.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiPaths.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using engine::Rgba8;
using engine::Vec2;

constexpr engine::PixelSize kSize{1280, 720};

class MainMenuScreenTest : public GameWindowTest {
protected:
    // As the game draws: moving pictures at the size the device chooses.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame(kSize, "Tavrin main menu test", {})); }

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

    // How many pixels two pictures of the same size disagree on.
    static int Differing(const engine::ImageData& a, const engine::ImageData& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Rgba8 p = a.pixels[i];
            const Rgba8 q = b.pixels[i];
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6) ++count;
        }
        return count;
    }

    // A tap on the middle of the UI element at `path`, as a finger gives it.
    void Tap(const char* path) {
        engine::ScriptedInput finger(engine->input);
        finger.Press(0, CanvasPointToPixels(path, {0.0f, 0.0f}));
        app->RunFrame();
        finger.Release(0);
        app->RunFrame();
    }

    static bool IsGreen(const Rgba8& pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30; }

    void RunUntilTheMenu() {
        ASSERT_NO_FATAL_FAILURE(RunUntilLoaded());
        // The menu's fly-in and the camera's glide onto its swaying view.
        RunFrames(240);
    }

    // Until half a second's frames show nothing new, on a machine however busy.
    void RunUntilThePictureRests() {
        constexpr int kRestingFrames = 30;
        int resting = 0;
        for (int frame = 0; frame < kMaxFrames && resting < kRestingFrames; ++frame) {
            const unsigned long long shown = window->swapCount();
            app->RunFrame();
            resting = window->swapCount() == shown ? resting + 1 : 0;
        }
    }

    // A practice frame paused as a player pauses it, its panel in place.
    void PauseAFrame() {
        ASSERT_NO_FATAL_FAILURE(StartFrame(game::MatchChoice(game::MODE_TYPE::PRACTICE)));
        game::MainScript& main = *game::MainScript::instance;
        main.OnClickPlaceBallOkBtn();
        RunFrames(60);
        main.PauseGameFunction();
        ASSERT_TRUE(RunUntil([&main] { return main.curScreen == game::Parda::Pause && !main.bAnimateGui; }));
        RunUntilThePictureRests();
    }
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

// Frames run at the window's pace here, so 120 of them are two seconds of a player looking at a
// paused frame (the menu's own view sways, so it is never still). Over them nothing changes and
// nothing is swapped; a change of the UI alone redraws the UI over the kept 3D picture; a ball
// rolling across the table is drawn and shown on every frame.
TEST_F(MainMenuScreenTest, AStillScreenShowsNoNewFrameAndOnlyWhatChangedIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(RunUntilTheMenu());
    ASSERT_NO_FATAL_FAILURE(PauseAFrame());
    const engine::ImageData before = Picture("tavrin_pause_still.png");
    const unsigned long long swaps = window->swapCount();
    const std::uint64_t scenes = engine->render.framesDrawn();
    for (int frame = 0; frame < 120; ++frame) app->RunFrame();
    EXPECT_EQ(window->swapCount(), swaps) << "a still screen is not shown again";
    EXPECT_EQ(engine->render.framesDrawn(), scenes);

    // The restart button goes: the UI is drawn again, the table is not.
    const Vec2 button = CanvasPointToPixels(game::ui_paths::kPauseRestartBtn, {0.0f, 0.0f});
    engine->scenes.Find(game::ui_paths::kPauseRestartBtn).SetActive(false);
    app->RunFrame();
    EXPECT_EQ(window->swapCount(), swaps + 1);
    EXPECT_EQ(engine->render.framesDrawn(), scenes) << "the kept 3D picture is reused";
    const engine::ImageData after = device->ReadScreen();
    EXPECT_NE(PixelAt(before, button), PixelAt(after, button)) << "the button was there and is gone";
    // A corner no panel covers shows the kept picture as it was.
    const Vec2 corner{20.0f, static_cast<float>(kSize.height) - 20.0f};
    EXPECT_EQ(PixelAt(after, corner), PixelAt(before, corner)) << "the 3D behind is the kept picture's";
    // Only the button's pixels were drawn again, over what the window kept, and the window shows
    // what drawing the whole of it would.
    EXPECT_TRUE(device->keepsWindowFrames()) << "a software rasteriser keeps its back buffer";
    app->Redraw();
    EXPECT_EQ(Differing(after, device->ReadScreen()), 0);

    engine::GameObject& ball = engine->scenes.CreateObject("rollingBall");
    ball.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::MakeSphere({.radius = 0.5f})),
        std::make_shared<engine::Material>());
    const unsigned long long rollingFrom = window->swapCount();
    const std::uint64_t scenesFrom = engine->render.framesDrawn();
    for (int frame = 0; frame < 30; ++frame) {
        ball.transform().localPosition = {-8.0f + 0.5f * static_cast<float>(frame), 13.95f, -20.0f};
        app->RunFrame();
    }
    EXPECT_EQ(window->swapCount(), rollingFrom + 30) << "every frame of a rolling ball is shown";
    EXPECT_EQ(engine->render.framesDrawn(), scenesFrom + 30);
}

// Every cloth, print and frame the player can choose on the Customize panel shows on the table, seen
// from the panel's view, and the cloth mirrors a ball held above it. Each picture is written out to
// be looked at.
TEST_F(MainMenuScreenTest, EachLookShowsOnTheTableAndTheClothMirrorsABall) {
    ASSERT_NO_FATAL_FAILURE(RunUntilTheMenu());
    game::MainScript& main = *game::MainScript::instance;
    Tap(game::ui_paths::kMainCustomizeBtn);
    ASSERT_TRUE(RunUntil([&main] {
        return main.curScreen == game::Parda::Customize &&
               main.screenToGoAfterMenuAnim == game::Parda::Null && !main.bAnimateGui;
    }));
    RunUntilThePictureRests();
    Picture("tavrin_customize.png");

    std::vector<Rgba8> cloths;
    for (int press = 0; press < game::SharedConstants::TOTAL_TABLE_COLORS; ++press) {
        Tap(game::ui_paths::kCustomizeTableBtn);
        const std::string name =
            "tavrin_cloth_" + std::to_string(game::SaveSystem::saveData.selectedTable) + ".png";
        cloths.push_back(PixelAt(Picture(name.c_str()), ClothPixel()));
    }
    for (std::size_t i = 0; i < cloths.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const int difference = std::abs(cloths[i].r - cloths[j].r) + std::abs(cloths[i].g - cloths[j].g) +
                                   std::abs(cloths[i].b - cloths[j].b);
            EXPECT_GT(difference, 12) << "cloths " << i << " and " << j << " look alike";
        }
    }

    const engine::ImageData plain = Picture("tavrin_pattern_0.png");
    for (int press = 1; press < game::SharedConstants::TOTAL_PATTERNS; ++press) {
        Tap(game::ui_paths::kCustomizePatternBtn);
        const engine::ImageData printed = Picture("tavrin_pattern_" + std::to_string(press) + ".png");
        EXPECT_GT(Differing(plain, printed), 2000) << "print " << press << " shows on the cloth";
    }
    Tap(game::ui_paths::kCustomizePatternBtn);

    const engine::Camera* camera = engine->render.mainCamera();
    // The middle of the rail at the baulk end, on its top.
    const content::TableShapeSettings table = content::SnookerTableShape();
    const float railZ = table.playAreaHalfSize.y + table.cushion.depth + 0.5f * table.rail.width;
    const engine::Vec3 frameOnScreen = camera->WorldToScreenPoint({0.0f, table.bedHeight + 0.9f, -railZ});
    const Vec2 framePixel{frameOnScreen.x, frameOnScreen.y};
    const Rgba8 dark = PixelAt(Picture("tavrin_frame_dark.png"), framePixel);
    Tap(game::ui_paths::kCustomizeBorderBtn);
    const Rgba8 light = PixelAt(Picture("tavrin_frame_light.png"), framePixel);
    EXPECT_GT(light.r + light.g + light.b, dark.r + dark.g + dark.b + 60) << "the light wood is lighter";
    Tap(game::ui_paths::kCustomizeBorderBtn);

    // A white ball two radii above the cloth: its mirror image lies as far below the cloth.
    engine::GameObject& ball = engine->scenes.CreateObject("heldBall");
    auto white = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    white->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    ball.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::MakeSphere({.radius = 0.5f})), white);
    const engine::Vec3 centre{-12.0f, 13.45f + 1.5f, -26.0f};
    ball.transform().localPosition = centre;
    const engine::Vec3 mirrored = camera->WorldToScreenPoint({centre.x, 2.0f * 13.45f - centre.y, centre.z});
    const Vec2 reflectionPixel{mirrored.x, mirrored.y};
    const Rgba8 withBall = PixelAt(Picture("tavrin_reflection.png"), reflectionPixel);
    ball.SetActive(false);
    const Rgba8 withoutBall = PixelAt(Picture("tavrin_reflection_none.png"), reflectionPixel);
    EXPECT_GT(withBall.r + withBall.g + withBall.b, withoutBall.r + withoutBall.g + withoutBall.b + 9)
        << "the ball's reflection shows in the cloth";
}

}  // namespace
