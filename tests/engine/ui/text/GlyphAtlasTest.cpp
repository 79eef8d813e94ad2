/*
 * Checks the texture in which the glyphs of one font at one pixel size are packed, and the cache
 * that shares such atlases. Asking an atlas for a glyph bakes it if it is not there yet, which may
 * make the image taller and raises the version that marks it for upload. The cache keeps an atlas
 * for each font and size, and past its bound lets go of the one unused for longest. Whoever still
 * holds an atlas keeps it alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/GlyphAtlasCache.h"

namespace {

using engine::AtlasGlyph;
using engine::Font;
using engine::GlyphAtlas;

class GlyphAtlasTest : public ::testing::Test {
protected:
    // The atlas pixels under a glyph's uv rectangle must be the glyph as the font draws it.
    static void ExpectHoldsGlyph(GlyphAtlas& atlas, int glyphIndex) {
        // This call bakes the glyph if it is new, so it has to come before the texture and the uv
        // rectangle are read.
        const AtlasGlyph& glyph = atlas.Glyph(glyphIndex);
        const engine::GlyphBitmap bitmap = atlas.font().Rasterize(glyphIndex, atlas.pixelSize());
        ASSERT_EQ(glyph.width, bitmap.width);
        ASSERT_EQ(glyph.height, bitmap.height);
        EXPECT_EQ(glyph.left, bitmap.left);
        EXPECT_EQ(glyph.top, bitmap.top);
        const engine::AlphaTexture& texture = atlas.texture();
        const engine::AlphaImage& image = texture.image();
        const engine::Rect uv = atlas.UvRect(glyph);
        const int x0 = static_cast<int>(std::lround(uv.min.x * static_cast<float>(image.width)));
        // In uv the y axis points up while the image's rows count down, so the glyph's top row
        // comes from the upper edge: with `uv.max.y` at 0.75 in an image 256 high, it is row 64.
        // Rounding takes up float error that plain truncation could turn into the row above.
        const int y0 = static_cast<int>(std::lround((1.0f - uv.max.y) * static_cast<float>(image.height)));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                ASSERT_EQ(image.at(x0 + x, y0 + y),
                          bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)]);
            }
        }
    }

    std::shared_ptr<const Font> font =
        Font::Load(engine::FontLibrary::DefaultFontPath(engine::FontStyle::Normal));
};

TEST_F(GlyphAtlasTest, BakesPrintableAsciiAtTheExactPixelSize) {
    GlyphAtlas atlas(font, 24);
    // Printable ASCII runs from the space, 32, to the tilde, 126, which makes 95 characters. The
    // check is a lower bound, so further glyphs may be baked too.
    EXPECT_GE(atlas.glyphCount(), 95);
    const engine::AlphaTexture& texture = atlas.texture();
    // The pixels are coverage and not colour, so they must be sampled without an sRGB conversion.
    EXPECT_EQ(texture.colourSpace, engine::ColourSpace::Linear);
    EXPECT_EQ(texture.wrap, engine::TextureWrap::Clamp);
    EXPECT_NE(texture.filter, engine::TextureFilter::Trilinear);
    for (const char32_t c : {U'A', U'g', U'~', U'@'}) ExpectHoldsGlyph(atlas, font->GlyphIndex(c));
    EXPECT_EQ(atlas.Glyph(font->GlyphIndex(U' ')).width, 0);
}

TEST_F(GlyphAtlasTest, TitleSizesBakeOnlyTheGlyphsAskedFor) {
    // At this size nothing is baked ahead, unlike at 24 pixels: the count starts at 0 and goes up
    // only with the glyph asked for.
    GlyphAtlas atlas(font, engine::GlyphAtlas::kLargestPixelSize);
    EXPECT_EQ(atlas.glyphCount(), 0);
    const int glyph = font->GlyphIndex(U'W');
    ExpectHoldsGlyph(atlas, glyph);
    EXPECT_EQ(atlas.glyphCount(), 1);
}

TEST_F(GlyphAtlasTest, NewGlyphsAreAddedAndTheTextureHandedOverAgain) {
    GlyphAtlas atlas(font, 24);
    const std::uint64_t version = atlas.texture().gpu.version;
    const int count = atlas.glyphCount();
    const int pound = font->GlyphIndex(U'\u00A3');
    atlas.Glyph(pound);
    EXPECT_EQ(atlas.glyphCount(), count + 1);
    EXPECT_GT(atlas.texture().gpu.version, version);
    ExpectHoldsGlyph(atlas, pound);
    // The version is read again after the new glyph. Asking for that glyph a second time, or for
    // an A baked at the start, must leave both version and count alone.
    const std::uint64_t after = atlas.texture().gpu.version;
    atlas.Glyph(pound);
    atlas.Glyph(font->GlyphIndex(U'A'));
    EXPECT_EQ(atlas.glyphCount(), count + 1);
    EXPECT_EQ(atlas.texture().gpu.version, after) << "nothing new, nothing to upload";
}

TEST_F(GlyphAtlasTest, GrowsAndKeepsTheGlyphsItHas) {
    GlyphAtlas atlas(font, 60);
    const int height = atlas.texture().height();
    // Accented capitals and Greek: enough to overflow what ASCII needed.
    for (char32_t c = U'\u00C0'; c <= U'\u00FF'; ++c) atlas.Glyph(font->GlyphIndex(c));
    for (char32_t c = U'\u0391'; c <= U'\u03C9'; ++c) atlas.Glyph(font->GlyphIndex(c));
    EXPECT_GT(atlas.texture().height(), height);
    // A was there before the atlas grew, while the other two came in along the way. Growing
    // changes the height that uv is divided by, so a rectangle worked out earlier no longer fits;
    // the helper asks for a new one each time.
    for (const char32_t c : {U'A', U'\u00E9', U'\u03A9'}) ExpectHoldsGlyph(atlas, font->GlyphIndex(c));
}

TEST_F(GlyphAtlasTest, TheCacheReusesASizeAndBakesDistinctSizesApart) {
    engine::GlyphAtlasCache cache(3);
    const auto at20 = cache.Get(font, 20);
    const auto at40 = cache.Get(font, 40);
    EXPECT_NE(at20, at40);
    EXPECT_EQ(cache.Get(font, 20), at20);
    EXPECT_EQ(cache.size(), 2u);
    const int glyph = font->GlyphIndex(U'H');
    // The heights are whole pixels at each size, so double the size may miss double the height by
    // a pixel or two.
    EXPECT_NEAR(at40->Glyph(glyph).height, 2 * at20->Glyph(glyph).height, 2);
    const auto bold = Font::Load(engine::FontLibrary::DefaultFontPath(engine::FontStyle::Bold));
    EXPECT_NE(cache.Get(bold, 20), at20) << "a size per font";
}

TEST_F(GlyphAtlasTest, TheCacheDropsTheLeastRecentlyUsedPastItsBound) {
    engine::GlyphAtlasCache cache(2);
    // Weak pointers leave the cache as the only owner, so `expired` tells whether it has let go.
    const std::weak_ptr<GlyphAtlas> at10 = cache.Get(font, 10);
    const std::weak_ptr<GlyphAtlas> at11 = cache.Get(font, 11);
    // Asking for 10 again makes 11 the least recently used. The atlas for 12 then pushes 11 out,
    // though 10 was made first.
    cache.Get(font, 10);
    cache.Get(font, 12);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(at11.expired());
    EXPECT_EQ(cache.Get(font, 10), at10.lock());
}

TEST_F(GlyphAtlasTest, AnAtlasStillInUseOutlivesTheCachesForgettingIt) {
    engine::GlyphAtlasCache cache(1);
    const std::shared_ptr<GlyphAtlas> held = cache.Get(font, 10);
    // With a bound of 1 this drops the atlas for 10 from the cache, and `held` alone keeps it
    // alive. As it still exists, the one made afresh below cannot share its address.
    cache.Get(font, 11);
    EXPECT_GT(held->texture().width(), 0);
    EXPECT_NE(cache.Get(font, 10), held) << "made afresh";
}

}  // namespace
