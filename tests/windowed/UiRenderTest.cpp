// The UI drawn by the GL renderer in a real window: two overlapping rectangles under a group at half
// opacity, and a scrolled list clipped to its window, read back at chosen pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Rgba8;

void ExpectColour(Rgba8 actual, Rgba8 expected, const char* where) {
    constexpr int kTolerance = 3;
    EXPECT_LE(std::abs(actual.r - expected.r), kTolerance) << where << " red " << int(actual.r);
    EXPECT_LE(std::abs(actual.g - expected.g), kTolerance) << where << " green " << int(actual.g);
    EXPECT_LE(std::abs(actual.b - expected.b), kTolerance) << where << " blue " << int(actual.b);
}

using ui_test::AddRect;

class UiRenderTest : public GlWindowTest {};

TEST_F(UiRenderTest, OverlappingRectanglesUnderAHalfOpaqueGroupBlendInDisplayValues) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow({320, 240}, "Tavrin UI test"));

    // 240 pixels high: a third of a pixel per canvas unit.
    engine::GameObject& canvasObject = engine->scenes.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& panel = canvasObject.AddChild("panel");
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = panelRect.pivot = engine::Vec2(0.0f);
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    AddRect(panel, "red", {{0, 0}, {300, 300}}, {1, 0, 0, 1});
    AddRect(panel, "blue", {{150, 150}, {450, 450}}, {0, 0, 1, 1});

    device->ClearScreen(window->size(), {0, 0, 0, 1});
    engine->ui.Render(engine->render);
    const engine::ImageData screen = device->ReadScreen();
    auto at = [&screen](int x, int y) { return PixelAt(screen, x, y); };
    ExpectColour(at(25, 25), {128, 0, 0}, "red alone");
    ExpectColour(at(75, 75), {64, 0, 128}, "blue over red");
    ExpectColour(at(125, 125), {0, 0, 128}, "blue alone");
    ExpectColour(at(200, 200), {0, 0, 0}, "beside both");
}

// A window (60..260 × 40..200 pixels) onto a list of a red band over a green one, each 200 high,
// scrolled part way: only what lies inside the window is drawn, the bands meet where the scroll
// put them, and the edge of the window is sharp.
TEST_F(UiRenderTest, AScrolledListIsDrawnOnlyInsideItsWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow({320, 240}, "Tavrin UI test"));
    // 720 units over 240 pixels: three units a pixel.
    engine::GameObject& canvasObject = engine->scenes.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& list = AddRect(canvasObject, "list", {{180, 120}, {780, 600}}, {0, 0, 1, 1});
    list.AddComponent<engine::RectMask>();
    engine::GameObject& content = AddRect(list, "content", {}, {0, 0, 0, 0});
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = engine::Vec2(0.0f, 1.0f);
    contentRect.sizeDelta = {900, 1200};
    AddRect(content, "red", {{0, 600}, {900, 1200}}, {1, 0, 0, 1});
    AddRect(content, "green", {{0, 0}, {900, 600}}, {0, 1, 0, 1});
    auto& view = list.AddComponent<engine::ScrollView>();
    view.content = &contentRect;
    // Half of the 720 units it can go, so the bands meet 240 units (80 pixels) under the window's top.
    view.SetVerticalNormalizedPosition(1.0f - 360.0f / 720.0f);

    device->ClearScreen(window->size(), {0, 0, 0, 1});
    engine->ui.Render(engine->render);
    const engine::ImageData screen = device->ReadScreen();
    auto at = [&screen](int x, int y) { return PixelAt(screen, x, y); };
    ExpectColour(at(100, 190), {255, 0, 0}, "red, in the window's top");
    ExpectColour(at(100, 123), {255, 0, 0}, "red, over where the bands meet");
    ExpectColour(at(100, 117), {0, 255, 0}, "green, under where the bands meet");
    ExpectColour(at(100, 45), {0, 255, 0}, "green, in the window's bottom");
    ExpectColour(at(259, 100), {0, 255, 0}, "green at the window's right edge");
    ExpectColour(at(261, 100), {0, 0, 0}, "beside the window, where the band reaches on");
    ExpectColour(at(100, 202), {0, 0, 0}, "above the window, where the red reaches on");
    ExpectColour(at(100, 38), {0, 0, 0}, "below the window");
}

}  // namespace
