// The Text graphic on a headless canvas: the quads it hands the UI (one per glyph, from atlases of
// the on-screen pixel size, on whole pixels), its colours, shadow and preferred sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Rect;
using engine::ScreenQuad;
using engine::Text;
using engine::Vec2;
using engine::Vec4;

// Puts a Text component on the fixture's canvas and inspects the resulting draw list. A test sets
// the text's fields, and the screen size where it matters, before drawing.
class TextTest : public ui_test::UiFixture {
protected:
    // The default area starts at fractions of a unit on purpose: glyphs can land on whole pixels
    // only if the drawing code rounds them.
    Text& AddText(const std::string& content, Rect area = {{100.3f, 200.6f}, {500.3f, 300.6f}}) {
        engine::RectTransform& rect = Element(canvasObject, "Label");
        // With both anchors and the pivot at the lower left corner, the anchored position is the
        // area's minimum and the size delta is its full size.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.anchoredPosition = area.min;
        rect.sizeDelta = area.size();
        Text& text = rect.gameObject().AddComponent<Text>();
        text.text = content;
        text.fontSize = 30.0f;
        return text;
    }

    const engine::UiDrawList& Draw() { return loop.engine.ui.BuildDrawList(); }

    // Allows for float error left over from scaling and rounding.
    static bool IsWhole(float value) { return std::abs(value - std::round(value)) < 1e-3f; }
};

TEST_F(TextTest, LabelsLetTouchesThrough) { EXPECT_FALSE(AddText("OK").raycastTarget); }

TEST_F(TextTest, DrawsOneQuadPerVisibleGlyphOnWholePixels) {
    // Nine characters, two of them spaces, leave seven quads. The literal is split so that the 4
    // is not read as part of the hex escape before it.
    AddText(
        "Hi W\xC3\xA9 3\xC3\x97"
        "4");
    // Two sizes of the same shape and one of a narrower shape, so the rounding is tried at
    // different canvas scales.
    for (const engine::PixelSize screen :
         {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}, engine::PixelSize{1024, 768}}) {
        SCOPED_TRACE(screen.height);
        loop.engine.screenSize = screen;
        const engine::UiDrawList& list = Draw();
        EXPECT_EQ(list.quads().size(), 7u) << "every character but the spaces";
        ASSERT_EQ(list.runs().size(), 1u) << "one atlas, one draw";
        const engine::Texture* atlas = list.runs()[0].texture;
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(atlas->colourSpace, engine::ColourSpace::Linear);
        for (const ScreenQuad& quad : list.quads()) {
            for (const Vec2 corner : quad.corners) {
                EXPECT_TRUE(IsWhole(corner.x) && IsWhole(corner.y)) << corner.x << ", " << corner.y;
            }
            // Texel for pixel: the quad is as many pixels as the glyph has in the atlas.
            const Vec2 pixels = quad.corners[2] - quad.corners[0];
            // Corners 0 and 2 are diagonal opposites. Their UV difference times the atlas size
            // gives the glyph's size in texels.
            const Vec2 texels = (quad.uvs[2] - quad.uvs[0]) * Vec2(atlas->width(), atlas->height());
            EXPECT_NEAR(pixels.x, texels.x, 1e-2f);
            EXPECT_NEAR(pixels.y, texels.y, 1e-2f);
            EXPECT_EQ(quad.colour, Vec4(1.0f));
        }
    }
}

// The style can come from the component's font or from markup, and both routes must give the same
// width.
TEST_F(TextTest, ABoldTextIsInTheBoldFace) {
    Text& text = AddText("Frame");
    const float normal = text.preferredWidth();
    text.font = engine::FontStyle::Bold;
    EXPECT_GT(text.preferredWidth(), normal);
    EXPECT_FLOAT_EQ(AddText("<b>Frame</b>").preferredWidth(), text.preferredWidth());
}

TEST_F(TextTest, BakesAtTheSizeTheTextHasOnScreen) {
    loop.engine.screenSize = {1920, 1080};
    AddText("H");
    const engine::UiDrawList& list = Draw();
    ASSERT_EQ(list.quads().size(), 1u);
    const ScreenQuad& quad = list.quads()[0];
    // 30 units at 1.5 pixels a unit: a 45-pixel em, whose capital stands some 33 pixels tall.
    const auto font = engine::FontLibrary::Shared().font(engine::FontStyle::Normal);
    // Rasterizes the same glyph directly at 45 pixels as the reference. A bake at 30 stretched by
    // 1.5 would miss the bitmap's whole-pixel size.
    const engine::GlyphBitmap expected = font->Rasterize(font->GlyphIndex(U'H'), 45);
    EXPECT_NEAR(quad.corners[2].y - quad.corners[0].y, static_cast<float>(expected.height), 1e-2f);
    EXPECT_NEAR(quad.corners[2].x - quad.corners[0].x, static_cast<float>(expected.width), 1e-2f);
}

TEST_F(TextTest, TextBiggerThanTheLargestAtlasIsDrawnEnlarged) {
    Text& text = AddText("H", {{0, 0}, {1000, 700}});
    text.fontSize = 400.0f;
    const engine::UiDrawList& list = Draw();
    ASSERT_EQ(list.quads().size(), 1u);
    const auto font = engine::FontLibrary::Shared().font(engine::FontStyle::Normal);
    // The reference is the capital at the full 400 pixels. The drawn one is scaled up from a
    // smaller bake, whose rounded edges grow with it, hence a tolerance of 2 percent instead of a
    // fraction of a pixel.
    const float capHeight = static_cast<float>(font->Rasterize(font->GlyphIndex(U'H'), 400).height);
    const ScreenQuad& quad = list.quads()[0];
    EXPECT_NEAR(quad.corners[2].y - quad.corners[0].y, capHeight, capHeight * 0.02f);
}

TEST_F(TextTest, RichColoursMultiplyWithTheTextColour) {
    Text& text = AddText("a<color=#FF000080>b</color><color=cyan>c</color>", {{0, 0}, {1270, 100}});
    text.color = {0.5f, 1.0f, 1.0f, 0.5f};
    const engine::UiDrawList& list = Draw();
    ASSERT_EQ(list.quads().size(), 3u);
    // Each channel is the tag's colour times the text's. For b, the tag's alpha 0x80 is 128/255,
    // and times 0.5 that makes about 0.25. Cyan has no red, so the text's 0.5 red becomes 0.
    const Vec4 expected[] = {{0.5f, 1, 1, 0.5f}, {0.5f, 0, 0, 0.5f * 128 / 255.0f}, {0, 1, 1, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vec4 colour = list.quads()[static_cast<std::size_t>(i)].colour;
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(colour[c], expected[i][c], 1e-4f);
    }
    text.supportRichText = false;
    // With rich text off, the tags are ordinary characters: 3 letters and 45 characters of markup,
    // none of them a space.
    EXPECT_EQ(Draw().quads().size(), 48u) << "the markup shown as it is";
}

TEST_F(TextTest, TheShadowLiesUnderTheGlyphsOffsetByWholePixels) {
    Text& text = AddText("ab");
    text.color = {1, 1, 1, 0.8f};
    text.shadow = engine::TextShadow{{2.0f, -2.0f}, {0, 0, 0, 0.5f}};
    const engine::UiDrawList& list = Draw();
    // Two shadow quads come first and the two glyph quads after them, since later quads cover
    // earlier ones. Shadow i therefore pairs with glyph i + 2.
    ASSERT_EQ(list.quads().size(), 4u);
    for (int i = 0; i < 2; ++i) {
        const ScreenQuad& shadow = list.quads()[static_cast<std::size_t>(i)];
        const ScreenQuad& glyph = list.quads()[static_cast<std::size_t>(i + 2)];
        EXPECT_EQ(shadow.corners[0], glyph.corners[0] + Vec2(2, -2));
        EXPECT_EQ(shadow.uvs, glyph.uvs);
        // The shadow fades with its text: its own alpha 0.5 times the text's 0.8 is 0.4.
        EXPECT_NEAR(shadow.colour.a, 0.4f, 1e-4f);
        EXPECT_EQ(Vec4(glyph.colour), Vec4(1, 1, 1, 0.8f));
    }
}

TEST_F(TextTest, BoldAndSizeMarkupDrawFromTheirOwnAtlases) {
    AddText("a<b>a</b><size=60>a</size>");
    const engine::UiDrawList& list = Draw();
    std::set<const engine::Texture*> textures;
    for (const auto& run : list.runs()) textures.insert(run.texture);
    EXPECT_EQ(list.quads().size(), 3u);
    // An atlas belongs to one face at one size, so normal 30, bold 30 and normal 60 each bring
    // their own texture.
    EXPECT_EQ(textures.size(), 3u);
}

TEST_F(TextTest, PreferredSizesForAToastThatFitsItsText) {
    Text& text = AddText("Foul! Ball on was red", {{0, 0}, {1000, 100}});
    const float oneLine = text.preferredHeight();
    const float width = text.preferredWidth();
    EXPECT_GT(width, 100.0f);
    EXPECT_LT(width, 1000.0f);
    // At 60 percent of its width the sentence needs two lines. Only the preferred height may
    // react, because the preferred width is measured unwrapped.
    text.rectTransform().sizeDelta = {width * 0.6f, 100.0f};
    EXPECT_FLOAT_EQ(text.preferredWidth(), width) << "never wrapped";
    EXPECT_NEAR(text.preferredHeight(), 2 * oneLine, 1e-3f) << "wrapped to the width it has";
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_NEAR(text.preferredHeight(), oneLine, 1e-3f);
    // Wrapping is off by now, so the second line can come only from the newline. The width shrinks
    // to that of the longer of the two lines.
    text.text = "Foul!\nBall on was red";
    EXPECT_NEAR(text.preferredHeight(), 2 * oneLine, 1e-3f) << "a new text is laid out afresh";
    EXPECT_LT(text.preferredWidth(), width);
}

TEST_F(TextTest, CaretGeometryFollowsTheAlignment) {
    Text& text = AddText("12345", {{0, 0}, {400, 100}});
    text.supportRichText = false;
    const float left = text.CaretX(0);
    text.alignment = engine::TextAnchor::MiddleRight;
    // Caret 5 follows the last of five digits, so right alignment puts it on the area's right edge
    // at 400.
    EXPECT_NEAR(text.CaretX(5), 400.0f, 1e-3f);
    EXPECT_GT(text.CaretX(0), left);
    EXPECT_EQ(text.CaretIndexAtX(text.CaretX(3)), 3);
}

TEST_F(TextTest, WithoutItsFontATextLogsAndDrawsNothing) {
    engine::FontLibrary& library = engine::FontLibrary::Shared();
    // Must exist before the first draw, as the error is logged while the missing font is being
    // looked up.
    support::LogCapture log;
    library.SetFontPath(engine::FontStyle::Normal, "/nonexistent/Missing.ttf");
    Text& text = AddText("Player 1");
    const std::size_t drawn = Draw().quads().size();
    const float width = text.preferredWidth();
    // The library is shared by the whole process, so the path is put back before anything is
    // checked. The results were stored beforehand for that reason.
    library.SetFontPath(engine::FontStyle::Normal,
                        engine::FontLibrary::DefaultFontPath(engine::FontStyle::Normal));
    EXPECT_EQ(drawn, 0u);
    EXPECT_EQ(width, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/Missing.ttf"));
    // The same component draws its seven visible glyphs again, so neither the failed load nor the
    // empty layout may be kept once the path changes.
    EXPECT_EQ(Draw().quads().size(), 7u) << "drawn again once the font is back";
}

}  // namespace
