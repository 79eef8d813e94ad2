// Text drawn by the GL renderer in a real window (Mesa's software GL on a virtual X server), read
// back: the glyphs' pixels are there, in their colours, and crisp (texel for pixel, whole pixels).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::ImageData;
using engine::Rgba8;
using engine::Vec2;

// Half the reference height: half a window pixel per canvas unit.
constexpr engine::PixelSize kSize{640, 360};

class TextRenderTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin text test"));
        engine->scenes.CreateObject("Camera").AddComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
        canvas = &engine->scenes.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A text whose rectangle's bottom left stands at `at` canvas units.
    engine::Text& AddText(const std::string& content, float fontSize, Vec2 at) {
        auto& rect = canvas->AddChild("Label").AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.anchoredPosition = at;
        rect.sizeDelta = {1200, 600};
        auto& text = rect.gameObject().AddComponent<engine::Text>();
        text.text = content;
        text.fontSize = fontSize;
        text.alignment = engine::TextAnchor::LowerLeft;
        return text;
    }

    engine::GameObject* canvas = nullptr;
};

int Red(const ImageData& image, int x, int y) { return image.at(x, y).r; }

struct Bounds {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

// Where pixels brighter than black lie.
Bounds LitBounds(const ImageData& image) {
    Bounds bounds;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Red(image, x, y) < 8) continue;
            bounds = {std::min(bounds.minX, x), std::min(bounds.minY, y), std::max(bounds.maxX, x),
                      std::max(bounds.maxY, y)};
        }
    }
    return bounds;
}

TEST_F(TextRenderTest, ALargeCapitalIHasSolidColumnsAndSharpEdges) {
    // 240 units at half a pixel each: a 120-pixel em, a stem some 12 pixels wide.
    AddText("I", 240.0f, {100.3f, 100.7f});
    const ImageData image = Draw();
    const Bounds lit = LitBounds(image);
    ASSERT_GE(lit.maxX, 0) << "nothing was drawn";
    EXPECT_GT(lit.maxY - lit.minY, 80);

    int solidColumns = 0;
    for (int x = lit.minX; x <= lit.maxX; ++x) {
        bool solid = true;
        for (int y = lit.minY + 1; y < lit.maxY; ++y) solid = solid && Red(image, x, y) >= 250;
        solidColumns += solid ? 1 : 0;
    }
    EXPECT_GE(solidColumns, 8);

    // Across the stem: black, at most one part-covered pixel at each edge, then full white.
    const int middle = (lit.minY + lit.maxY) / 2;
    int partial = 0;
    for (int x = lit.minX - 3; x <= lit.maxX + 3; ++x) {
        const int value = Red(image, x, middle);
        if (value > 5 && value < 250) ++partial;
    }
    EXPECT_LE(partial, 2);
}

TEST_F(TextRenderTest, BodyTextLandsOnTheSamePixelsWhereverItsRectangleFallsInAPixel) {
    engine::Text& text = AddText("Break: 147", 40.0f, {20.0f, 20.0f});
    const ImageData whole = Draw();
    text.rectTransform().anchoredPosition = {20.4f, 20.3f};
    const ImageData offset = Draw();
    int lit = 0;
    int different = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        lit += whole.pixels[i].r > 128 ? 1 : 0;
        different += whole.pixels[i].r != offset.pixels[i].r ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(different, 0);
}

TEST_F(TextRenderTest, RichTextColoursItsRunsOnScreen) {
    AddText("<color=#FF0000>I</color><color=#00FF00>I</color>", 240.0f, {100, 100});
    const ImageData image = Draw();
    int red = 0;
    int green = 0;
    for (const Rgba8& pixel : image.pixels) {
        red += pixel.r > 250 && pixel.g < 5 ? 1 : 0;
        green += pixel.g > 250 && pixel.r < 5 ? 1 : 0;
    }
    EXPECT_GT(red, 500);
    EXPECT_GT(green, 500);
    EXPECT_NEAR(red, green, red / 10);
}

TEST_F(TextRenderTest, AMissingFontDrawsNothingAndTheFrameGoesOn) {
    engine::FontLibrary& library = engine::FontLibrary::Shared();
    library.SetFontPath(engine::FontStyle::Normal, "/nonexistent/Missing.ttf");
    AddText("Player 1", 60.0f, {50, 50});
    const Bounds lit = LitBounds(Draw());
    library.SetFontPath(engine::FontStyle::Normal,
                        engine::FontLibrary::DefaultFontPath(engine::FontStyle::Normal));
    EXPECT_LT(lit.maxX, 0) << "a black screen";
}

}  // namespace
