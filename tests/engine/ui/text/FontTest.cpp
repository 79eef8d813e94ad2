/*
 * Checks how a font file is read, measured and drawn, and how the library picks and keeps its
 * faces. Metrics come back as fractions of the em, while rasterising takes a size in pixels and
 * gives a bitmap of coverage. Characters are first turned into glyph indices, with 0 standing for
 * a character the font does not have. A failed load still gives a font object, one that answers
 * with zeros. The tests read the real DejaVu files, so these must be installed at the paths the
 * last test spells out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontLibrary.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Font;
using engine::FontLibrary;
using engine::FontStyle;

TEST(FontTest, DejaVuGivesSaneMetricsForLettersAndSigns) {
    const auto font = Font::Load(FontLibrary::DefaultFontPath(FontStyle::Normal));
    ASSERT_TRUE(font->loaded());
    EXPECT_GT(font->ascent(), 0.5f);
    // Heights are measured upwards from the baseline, so the descent, which lies below it, is
    // negative.
    EXPECT_LT(font->descent(), 0.0f);
    EXPECT_GE(font->lineGap(), 0.0f);
    EXPECT_GT(font->lineHeight(), 1.0f);
    EXPECT_LT(font->lineHeight(), 1.5f);

    for (const char32_t c : {U'A', U'\u00E9', U'\u00A3', U'\u00D7', U'\uFFFD'}) {
        SCOPED_TRACE(static_cast<int>(c));
        const int glyph = font->GlyphIndex(c);
        EXPECT_NE(glyph, 0);
        EXPECT_GT(font->Advance(glyph), 0.2f);
        EXPECT_LT(font->Advance(glyph), 1.2f);
    }
    // Different advances for these two show that the widths are read for each glyph and that the
    // face is not monospaced.
    EXPECT_GT(font->Advance(font->GlyphIndex(U'W')), font->Advance(font->GlyphIndex(U'i')));
    // The pair every font tightens.
    EXPECT_LT(font->Kerning(font->GlyphIndex(U'A'), font->GlyphIndex(U'V')), 0.0f);
    EXPECT_EQ(font->Kerning(font->GlyphIndex(U'o'), font->GlyphIndex(U'o')), 0.0f);
}

TEST(FontTest, BoldIsAnotherFaceAndWider) {
    const auto normal = Font::Load(FontLibrary::DefaultFontPath(FontStyle::Normal));
    const auto bold = Font::Load(FontLibrary::DefaultFontPath(FontStyle::Bold));
    ASSERT_TRUE(bold->loaded());
    EXPECT_GT(bold->Advance(bold->GlyphIndex(U'n')), normal->Advance(normal->GlyphIndex(U'n')));
}

TEST(FontTest, CodePointsTheFontLacksGetTheMissingGlyphBox) {
    const auto font = Font::Load(FontLibrary::DefaultFontPath(FontStyle::Normal));
    // An emoji above U+FFFF, the last code point of Unicode and the first of the private use area:
    // each has to fall back to glyph 0 and not wrap round to some other glyph.
    for (const char32_t c : {U'\U0001F3B1', U'\U0010FFFF', U'\uE000'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(font->GlyphIndex(c), 0);
    }
    const engine::GlyphBitmap box = font->Rasterize(0, 20);
    EXPECT_GT(box.width, 0);
    EXPECT_GT(font->Advance(0), 0.0f);
}

TEST(FontTest, RasterisedGlyphsSitOnTheBaselineAtTheAskedSize) {
    const auto font = Font::Load(FontLibrary::DefaultFontPath(FontStyle::Normal));
    const engine::GlyphBitmap small = font->Rasterize(font->GlyphIndex(U'H'), 20);
    const engine::GlyphBitmap large = font->Rasterize(font->GlyphIndex(U'H'), 40);
    // A capital stands on the baseline and rises about 0.73 em.
    EXPECT_NEAR(small.top, 0.73f * 20.0f, 1.5f);
    // An H has nothing below the baseline, so its height equals its rise above it. The slack here
    // and on the next line is for edges rounded to whole pixels at each size.
    EXPECT_NEAR(small.height, small.top, 1.0f);
    EXPECT_NEAR(large.height, 2 * small.height, 2.0f);
    // The coverage holds one value for each pixel, with no padding at the ends of the rows.
    EXPECT_EQ(small.coverage.size(), static_cast<std::size_t>(small.width * small.height));
    EXPECT_EQ(*std::max_element(small.coverage.begin(), small.coverage.end()), 255);
    const engine::GlyphBitmap g = font->Rasterize(font->GlyphIndex(U'g'), 20);
    EXPECT_GT(g.height, g.top) << "a descender goes below the baseline";
    // A space has no ink, so its bitmap is empty although its glyph exists.
    EXPECT_EQ(font->Rasterize(font->GlyphIndex(U' '), 20).width, 0);
}

TEST(FontTest, AFileThatCannotBeReadIsLoggedAndLaysOutNothing) {
    support::TempDir dir;
    std::ofstream(dir / "notes.ttf") << "these are not the glyphs";
    std::ofstream(dir / "tiny.ttf") << "ab";
    // The four ways to fail are a file that is not there, one that is not a font, one of two
    // bytes, too short even for a font's header, and a directory.
    for (const auto& path : {dir / "missing.ttf", dir / "notes.ttf", dir / "tiny.ttf", dir.path()}) {
        SCOPED_TRACE(path.string());
        // A fresh capture for each path keeps an error logged for an earlier one from passing this
        // check.
        support::LogCapture log;
        const auto font = Font::Load(path);
        EXPECT_FALSE(font->loaded());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string()));
        // `Load` returns an object even on failure, so callers can measure and draw with it
        // unchecked and get nothing on the screen.
        EXPECT_EQ(font->GlyphIndex(U'A'), 0);
        EXPECT_EQ(font->Advance(0), 0.0f);
        EXPECT_EQ(font->Rasterize(0, 20).width, 0);
    }
}

TEST(FontLibraryTest, ReadsEachFaceOnceFromWhereItsPathSays) {
    EXPECT_EQ(FontLibrary::DefaultFontPath(FontStyle::Normal),
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(FontLibrary::DefaultFontPath(FontStyle::Bold),
              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    FontLibrary library;
    EXPECT_EQ(library.fontPath(FontStyle::Bold), FontLibrary::DefaultFontPath(FontStyle::Bold));
    const auto normal = library.font(FontStyle::Normal);
    EXPECT_TRUE(normal->loaded());
    EXPECT_EQ(library.font(FontStyle::Normal), normal) << "read once";
    EXPECT_NE(library.font(FontStyle::Bold), normal);

    const auto mono = std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    // A new path must also drop the face already read for this style, or the next call would hand
    // back the old one.
    library.SetFontPath(FontStyle::Normal, mono);
    EXPECT_EQ(library.fontPath(FontStyle::Normal), mono);
    const auto replaced = library.font(FontStyle::Normal);
    EXPECT_EQ(replaced->path(), mono);
    // In a monospaced face i and W advance equally, which proves that the new file was really read
    // and not just its path stored.
    EXPECT_EQ(replaced->Advance(replaced->GlyphIndex(U'i')), replaced->Advance(replaced->GlyphIndex(U'W')));
}

}  // namespace
