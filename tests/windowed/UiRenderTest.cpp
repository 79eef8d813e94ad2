// The UI drawn by the GL renderer in a real window: two overlapping rectangles under a group at half
// opacity, read back at chosen pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/ui/CanvasGroup.h"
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

}  // namespace
