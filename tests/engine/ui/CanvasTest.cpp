// The canvas's scale on the screens the game meets, and the quads it hands to the renderer: pixels,
// group alpha multiplied down the tree, drawing order and runs of one texture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::ScreenQuad;
using engine::Vec2;
using engine::Vec4;

// One screen and what the canvas should make of it. The scale is the screen's height over 720, and
// the canvas is the screen divided by that scale: 1024 x 768 gives 1.0667 and so 960 x 720. The
// name becomes part of the test's name, so it must be letters and digits.
struct ScreenCase {
    std::string name;
    engine::PixelSize screen;
    float pixelsPerUnit;
    Vec2 canvasSize;
};

class CanvasScale : public ui_test::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScale, MatchesTheWindowHeight) {
    const ScreenCase& c = GetParam();
    loop.engine.screenSize = c.screen;
    // The height is 720 on each screen and the width varies. Widths get a looser tolerance because
    // the table rounds: 2732 x 2048 gives 960.46875, written as 960.47.
    EXPECT_NEAR(canvas.scaleFactor(), c.pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 1e-4f);

    const Vec2 topRight(static_cast<float>(c.screen.width), static_cast<float>(c.screen.height));
    EXPECT_NEAR(canvas.PixelsToCanvas(topRight).x, c.canvasSize.x, 1e-2f);
    // Canvas height 360 is half of 720 and so half of any screen. The x is left out, since 640 is
    // the middle on 16:9 screens but not on the narrower ones.
    EXPECT_NEAR(canvas.CanvasToPixels({640, 360}).y, c.screen.height / 2.0f, 1e-3f);

    // The canvas's rectangle follows the screen by the next time the UI looks.
    loop.engine.ui.BuildDrawList();
    EXPECT_NEAR(canvas.rectTransform().size().x, c.canvasSize.x, 1e-2f);
    EXPECT_EQ(canvas.rectTransform().GetCanvasCorners()[0], Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScreenCase{"Reference", {1280, 720}, 1.0f, {1280, 720}},
                                           ScreenCase{"FullHd", {1920, 1080}, 1.5f, {1280, 720}},
                                           ScreenCase{"FourByThree", {1024, 768}, 768 / 720.0f, {960, 720}},
                                           ScreenCase{
                                               "LargeTablet", {2732, 2048}, 2048 / 720.0f, {960.47f, 720}}),
                         [](const auto& info) { return info.param.name; });

using CanvasDrawing = ui_test::UiFixture;

// Checks two opposite corners, index 0 for the smallest x and y and index 2 for the largest, which
// fixes an upright rectangle.
void ExpectQuadAt(const ScreenQuad& quad, Vec2 min, Vec2 max) {
    EXPECT_NEAR(quad.corners[0].x, min.x, 1e-3f);
    EXPECT_NEAR(quad.corners[0].y, min.y, 1e-3f);
    EXPECT_NEAR(quad.corners[2].x, max.x, 1e-3f);
    EXPECT_NEAR(quad.corners[2].y, max.y, 1e-3f);
}

// At 1920 x 1080 one canvas unit is 1.5 pixels, so front's 50 to 150 becomes 75 to 225. The child
// of back comes before front, though it was added at a deeper level, because a subtree is finished
// before the next sibling starts.
TEST_F(CanvasDrawing, QuadsComeInPixelsDepthFirstInChildOrder) {
    loop.engine.screenSize = {1920, 1080};
    engine::GameObject& back = AddRect(canvasObject, "back", {{0, 0}, {100, 100}}, {1, 0, 0, 1});
    AddRect(back, "backChild", {{10, 10}, {20, 20}}, {0, 1, 0, 1});
    AddRect(canvasObject, "front", {{50, 50}, {150, 150}}, {0, 0, 1, 1});

    const engine::UiDrawList& list = loop.engine.ui.BuildDrawList();
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(list.quads().size(), 3u);
    ExpectQuadAt(list.quads()[0], {0, 0}, {150, 150});
    ExpectQuadAt(list.quads()[1], {15, 15}, {30, 30});
    ExpectQuadAt(list.quads()[2], {75, 75}, {225, 225});
    EXPECT_EQ(list.quads()[2].colour, Vec4(0, 0, 1, 1));
    // All plain colour: one draw call.
    ASSERT_EQ(list.runs().size(), 1u);
    EXPECT_EQ(list.runs()[0].count, 3u);
}

TEST_F(CanvasDrawing, ConsecutiveQuadsOfOneTextureShareARun) {
    // Two textures of equal size and content, so that runs can be told apart by the texture object
    // alone.
    const engine::Texture2D atlas(engine::ImageData(4, 4));
    const engine::Texture2D other(engine::ImageData(4, 4));
    // Seven quads in four runs. The atlas comes back after the plain quads and gets a run of its
    // own: joining it to the first would change what is drawn over what.
    const engine::Texture* textures[] = {&atlas, &atlas, nullptr, nullptr, &atlas, &other, &other};
    for (const engine::Texture* texture : textures) {
        AddRect(canvasObject, "quad", {{0, 0}, {10, 10}}).GetComponent<ui_test::SolidRect>()->texture =
            texture;
    }

    const engine::UiDrawList& list = loop.engine.ui.BuildDrawList();
    ASSERT_EQ(list.runs().size(), 4u);
    const std::pair<const engine::Texture*, std::size_t> expected[] = {
        {&atlas, 2}, {nullptr, 2}, {&atlas, 1}, {&other, 2}};
    // Adds up the counts so far, giving starts of 0, 2, 4 and 5. Runs must follow each other
    // without gap or overlap to cover the quads.
    std::size_t first = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.runs()[i].texture, expected[i].first) << "run " << i;
        EXPECT_EQ(list.runs()[i].count, expected[i].second) << "run " << i;
        EXPECT_EQ(list.runs()[i].first, first) << "run " << i;
        first += expected[i].second;
    }
}

TEST_F(CanvasDrawing, GroupAlphaIsMultipliedDownTheTreeIntoTheQuads) {
    engine::GameObject& panel = AddRect(canvasObject, "panel", {{0, 0}, {100, 100}}, {1, 1, 1, 0.8f});
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::GameObject& inner = AddRect(panel, "inner", {{10, 10}, {20, 20}});
    inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    AddRect(canvasObject, "outside", {{200, 0}, {300, 100}});

    const auto quads = loop.engine.ui.BuildDrawList().quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[0].colour.a, 0.4f);
    EXPECT_FLOAT_EQ(quads[1].colour.a, 0.25f);
    EXPECT_FLOAT_EQ(quads[2].colour.a, 1.0f);
    // The group changes alpha and leaves red, green and blue as they were, so the colour is not
    // premultiplied here.
    EXPECT_EQ(Vec4(quads[0].colour), Vec4(1, 1, 1, 0.4f));

    // A disabled group counts for nothing; a group at zero hides its whole subtree.
    inner.GetComponent<engine::CanvasGroup>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(loop.engine.ui.BuildDrawList().quads()[1].colour.a, 0.5f);
    panel.GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
    // The hidden quads are left out of the list, not handed over with alpha 0, so just the one
    // outside the panel remains.
    EXPECT_EQ(loop.engine.ui.BuildDrawList().quads().size(), 1u);
}

TEST_F(CanvasDrawing, InactiveObjectsDisabledGraphicsAndDisabledCanvasesDrawNothing) {
    engine::GameObject& hidden = AddRect(canvasObject, "hidden", {{0, 0}, {10, 10}});
    AddRect(hidden, "underHidden", {{0, 0}, {10, 10}});
    engine::GameObject& off = AddRect(canvasObject, "off", {{0, 0}, {10, 10}});
    AddRect(canvasObject, "shown", {{0, 0}, {10, 10}});
    // Switching off the object takes its child along, while disabling a graphic, as below,
    // concerns that component alone.
    hidden.SetActive(false);
    off.GetComponent<ui_test::SolidRect>()->SetEnabled(false);
    EXPECT_EQ(loop.engine.ui.BuildDrawList().quads().size(), 1u);

    canvas.SetEnabled(false);
    EXPECT_TRUE(loop.engine.ui.BuildDrawList().quads().empty());
}

// Quads of all canvases go into one list, and later ones are drawn over earlier ones. The second
// entry is therefore the canvas on top.
TEST_F(CanvasDrawing, CanvasesDrawInSortingOrder) {
    engine::GameObject& overlayObject = loop.engine.scenes.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    overlay.sortingOrder = 5;
    AddRect(overlayObject, "onOverlay", {{0, 0}, {10, 10}}, {0, 0, 1, 1});
    AddRect(canvasObject, "onMain", {{0, 0}, {10, 10}}, {1, 0, 0, 1});

    EXPECT_EQ(loop.engine.ui.BuildDrawList().quads()[1].colour, Vec4(0, 0, 1, 1));
    // Changed after a list was already built, so the order has to be worked out anew for the next
    // one.
    overlay.sortingOrder = -1;
    EXPECT_EQ(loop.engine.ui.BuildDrawList().quads()[1].colour, Vec4(1, 0, 0, 1));
}

TEST_F(CanvasDrawing, ACanvasInsideAnotherUiElementIsAFaultInContent) {
    engine::GameObject& panel = AddRect(canvasObject, "panel", {{0, 0}, {10, 10}});
    // The statement runs in a child process, so the failing canvas is not left behind in this one.
    // The pattern expects the object's full path in the message, which lets whoever made the
    // content find it.
    EXPECT_DEATH(panel.AddChild("inner").AddComponent<engine::Canvas>(),
                 "Canvas/panel/inner.*inside another UI");
}

}  // namespace
