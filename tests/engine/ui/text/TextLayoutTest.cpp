/*
 * Checks text layout directly, without a canvas: where lines break, how wide and tall they come
 * out, where alignment puts them and how caret positions map to x and back. The fixture loads the
 * default normal and bold faces, and its helpers lay out markup under the settings in force at the
 * moment of the call. A test therefore changes the shared settings first and lays out afterwards.
 * Expected sizes are measured from the loaded fonts instead of being written as numbers, so the
 * cases do not depend on one font's metrics. Caret checks feed a finished layout to the caret
 * functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/TextCaret.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace {

using engine::HorizontalWrapMode;
using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutSettings;
using engine::VerticalWrapMode;

class TextLayoutTest : public ::testing::Test {
protected:
    // Reads the settings on each call, so a change made between two calls affects only the second.
    // The default rectangle is wide enough that short samples do not wrap.
    TextLayout Layout(const std::string& markup, Rect rect = {{0, 0}, {1000, 1000}}) const {
        return engine::LayoutText(engine::ParseRichText(markup), settings, rect);
    }
    // A single line of the text, unwrapped, as wide as the font makes it.
    float Width(const std::string& text) const {
        // Works on a copy, so measuring leaves the wrap mode a test has chosen untouched. Overflow
        // is needed because the rectangle passed here is empty and would otherwise force a break.
        TextLayoutSettings unwrapped = settings;
        unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
        return engine::LayoutText(engine::PlainTextRuns(text), unwrapped, {}).width;
    }
    // The font's line height is a fraction of the em, so it scales with the font size and then
    // with the spacing. It follows later changes to both settings, but not a change of
    // settings.normal.
    float LineHeight() const { return settings.fontSize * normal->lineHeight() * settings.lineSpacing; }

    // The shared pointers own the faces while the settings hold only raw pointers to them. Both
    // must be declared before the settings, because members are initialised in order of
    // declaration.
    std::shared_ptr<const engine::Font> normal =
        engine::Font::Load(engine::FontLibrary::DefaultFontPath(engine::FontStyle::Normal));
    std::shared_ptr<const engine::Font> bold =
        engine::Font::Load(engine::FontLibrary::DefaultFontPath(engine::FontStyle::Bold));
    TextLayoutSettings settings{.normal = normal.get(), .bold = bold.get(), .fontSize = 30.0f};
};

TEST_F(TextLayoutTest, WidthsFollowTheFontsAdvancesAndKerning) {
    EXPECT_GT(Width("WW"), Width("ii"));
    // Advances are per em, so the 30-unit font size turns them into layout units.
    EXPECT_FLOAT_EQ(Width("i"), normal->Advance(normal->GlyphIndex(U'i')) * 30.0f);
    EXPECT_LT(Width("AV"), Width("A") + Width("V")) << "kerned";
    EXPECT_FLOAT_EQ(Width("ab  "), Width("ab")) << "trailing spaces do not count";
    EXPECT_GT(Width("  ab"), Width("ab")) << "leading spaces do";
    EXPECT_GT(Layout("a<b>mmm</b>").width, Width("ammm")) << "bold is wider";
    // Twice the base size of 30: one normal letter plus one double-width letter makes three
    // widths.
    EXPECT_NEAR(Layout("a<size=60>a</size>").width, Width("a") * 3.0f, 0.01f);
    EXPECT_FLOAT_EQ(Layout("<color=red>ab</color>c").width, Width("abc")) << "markup takes no room";
    // The literal is split because a hex escape takes in all the hex digits after it, and the 5
    // would become part of \xA3. The two bytes must measure as one glyph.
    EXPECT_FLOAT_EQ(Width("\xC2\xA3"
                          "5"),
                    Width("\xC2\xA3") + Width("5"));
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtWordsToTheWidth) {
    // The widths in the table derive from these two, so one unit more or less decides whether the
    // second word fits.
    const float word = Width("snooker");
    const float twoWords = Width("snooker snooker");
    const struct {
        const char* name;
        std::string text;
        float width;
        HorizontalWrapMode wrap;
        // Trailing spaces belong to the line they end, whereas the newline character belongs to
        // neither line.
        std::vector<std::string> lines;
    } cases[] = {
        {"fits", "snooker snooker", twoWords + 1, HorizontalWrapMode::Wrap, {"snooker snooker"}},
        {"wraps at the space",
         "snooker snooker",
         twoWords - 1,
         HorizontalWrapMode::Wrap,
         {"snooker ", "snooker"}},
        {"exactly fits", "snooker snooker", twoWords, HorizontalWrapMode::Wrap, {"snooker snooker"}},
        {"three words, two lines",
         "snooker snooker snooker",
         twoWords + 1,
         HorizontalWrapMode::Wrap,
         {"snooker snooker ", "snooker"}},
        {"spaces overhang the edge",
         "snooker     snooker",
         word + 1,
         HorizontalWrapMode::Wrap,
         {"snooker     ", "snooker"}},
        {"long word breaks by characters",
         "snookersnooker",
         word + 1,
         HorizontalWrapMode::Wrap,
         {"snooker", "snooker"}},
        {"newlines", "a\nb\n\nc", 1000, HorizontalWrapMode::Wrap, {"a", "b", "", "c"}},
        {"newline at the end", "a\n", 1000, HorizontalWrapMode::Wrap, {"a", ""}},
        {"empty", "", 1000, HorizontalWrapMode::Wrap, {""}},
        {"overflow never wraps", "snooker snooker", word, HorizontalWrapMode::Overflow, {"snooker snooker"}},
        {"narrower than a letter", "ab", 1, HorizontalWrapMode::Wrap, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.horizontalOverflow = c.wrap;
        // Line ranges count decoded characters, not bytes. Narrowing each one back to char works
        // because the samples are all ASCII.
        const std::u32string all = engine::DecodeUtf8(c.text);
        const TextLayout layout = Layout(c.text, {{0, 0}, {c.width, 1000}});
        std::vector<std::string> lines;
        for (const engine::TextLine& line : layout.lines) {
            std::string text;
            for (int i = line.begin; i < line.end; ++i)
                text += static_cast<char>(all[static_cast<std::size_t>(i)]);
            lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines);
        // An empty text still has one line, and so the height of one line.
        EXPECT_NEAR(layout.height, static_cast<float>(c.lines.size()) * LineHeight(), 0.01f);
        for (const engine::TextLine& line : layout.lines) {
            // A line takes at least one character even when that is too wide, as with "ab" in a
            // width of 1, so one-character lines are exempt. Trailing spaces may overhang because
            // the line's width leaves them out.
            if (c.wrap == HorizontalWrapMode::Wrap && line.end - line.begin > 1) {
                EXPECT_LE(line.width, c.width + 0.01f);
            }
        }
    }
}

TEST_F(TextLayoutTest, LineSpacingAndSizeTagsSetTheLineHeight) {
    settings.lineSpacing = 1.5f;
    EXPECT_NEAR(Layout("a\nb\nc").height, 3 * LineHeight(), 0.01f);
    settings.lineSpacing = 1.0f;
    // The largest size on a line sets its height: the first line counts double for its 60-unit
    // letter, the second once, giving three.
    EXPECT_NEAR(Layout("a<size=60>b</size>\nc").height, 3 * LineHeight(), 0.01f);
    const TextLayout layout = Layout("a\nb");
    // The y axis points up, so the first baseline has the greater value.
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, LineHeight(), 0.01f);
    EXPECT_NEAR(layout.lines[0].top - layout.lines[0].baseline, 30.0f * normal->ascent(), 0.01f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheRectangle) {
    // Centred on the origin, so centred lines start at minus half their width. With y pointing up,
    // a middle line's top lies half a line above zero and a lower line's top one full line above
    // -100.
    const Rect rect{{-200, -100}, {200, 100}};
    const float width = Width("frame");
    const float height = LineHeight();
    const struct {
        TextAnchor alignment;
        float left;
        float top;
    } cases[] = {
        {TextAnchor::UpperLeft, -200, 100},
        {TextAnchor::UpperCenter, -width / 2, 100},
        {TextAnchor::UpperRight, 200 - width, 100},
        {TextAnchor::MiddleLeft, -200, height / 2},
        {TextAnchor::MiddleCenter, -width / 2, height / 2},
        {TextAnchor::MiddleRight, 200 - width, height / 2},
        {TextAnchor::LowerLeft, -200, -100 + height},
        {TextAnchor::LowerCenter, -width / 2, -100 + height},
        {TextAnchor::LowerRight, 200 - width, -100 + height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        settings.alignment = c.alignment;
        const TextLayout layout = Layout("frame", rect);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].left, c.left, 0.01f);
        EXPECT_NEAR(layout.lines[0].top, c.top, 0.01f);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.left, 0.01f);
        EXPECT_NEAR(layout.glyphs[0].pen.y, layout.lines[0].baseline, 0.01f);
    }
}

// Both lines must end at 500, so the wider one starts further left. Aligning the block as a whole
// would give them the same left edge.
TEST_F(TextLayoutTest, EachLineIsAlignedByItsOwnWidth) {
    settings.alignment = TextAnchor::UpperRight;
    const TextLayout layout = Layout("a\nwider line", {{0, 0}, {500, 500}});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].left + layout.lines[0].width, 500, 0.01f);
    EXPECT_NEAR(layout.lines[1].left + layout.lines[1].width, 500, 0.01f);
    EXPECT_LT(layout.lines[1].left, layout.lines[0].left);
}

// At 2.5 line heights the third line is cut, so two remain. At exactly 3.0 the third must still
// count, so rounding may not drop it. Overflow shows all four lines even in half a line's height.
TEST_F(TextLayoutTest, TruncationShowsOnlyTheLinesThatFitWhole) {
    const float height = LineHeight();
    const struct {
        float rectHeight;
        VerticalWrapMode mode;
        int visible;
    } cases[] = {
        {height * 2.5f, VerticalWrapMode::Truncate, 2},
        {height * 3.0f, VerticalWrapMode::Truncate, 3},
        {height * 0.5f, VerticalWrapMode::Truncate, 0},
        {height * 0.5f, VerticalWrapMode::Overflow, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rectHeight);
        settings.verticalOverflow = c.mode;
        const TextLayout layout = Layout("a\nb\nc\nd", {{0, 0}, {100, c.rectHeight}});
        EXPECT_EQ(layout.visibleLineCount, c.visible);
        EXPECT_NEAR(layout.height, 4 * height, 0.01f) << "the full height, shown or not";
    }
}

// With no font there is not even the one line an empty text gets, so the caret functions must
// answer 0 without reaching for a first line.
TEST_F(TextLayoutTest, NothingIsLaidOutWithoutALoadedFont) {
    const auto missing = engine::Font::Load("/nonexistent/font.ttf");
    settings.normal = missing.get();
    const TextLayout layout = Layout("Player 1");
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.width, 0.0f);
    EXPECT_EQ(layout.height, 0.0f);
    EXPECT_EQ(engine::CaretX(layout, 3), 0.0f);
    EXPECT_EQ(engine::CaretIndexAtX(layout, 50.0f), 0);
}

TEST_F(TextLayoutTest, BoldFallsBackToTheNormalFaceWhenItsFileIsMissing) {
    // Held in a local because the settings take only a raw pointer, which has to stay valid
    // through the layout call.
    const auto missing = engine::Font::Load("/nonexistent/bold.ttf");
    settings.bold = missing.get();
    EXPECT_FLOAT_EQ(Layout("<b>abc</b>").width, Width("abc"));
}

TEST_F(TextLayoutTest, CaretsRunLeftToRightAndTheIndexAtACaretsXIsThatCaret) {
    settings.alignment = TextAnchor::MiddleCenter;
    // Thirteen characters in fourteen bytes, with a two-byte letter, a kerned pair and a double
    // space, so carets counted in bytes or stalled on a space would show up.
    const std::string text = "Hi, W\xC3\xA9 AV  ii";
    const TextLayout layout = Layout(text, {{-300, -50}, {300, 50}});
    const int count = static_cast<int>(engine::DecodeUtf8(text).size());
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(engine::CaretX(layout, 0), layout.lines[0].left, 0.01f);
    for (int i = 0; i <= count; ++i) {
        SCOPED_TRACE(i);
        const float x = engine::CaretX(layout, i);
        if (i > 0) {
            EXPECT_GT(x, engine::CaretX(layout, i - 1));
        }
        // The index comes from the nearest caret, so a tenth of a unit to either side still finds
        // the same one.
        EXPECT_EQ(engine::CaretIndexAtX(layout, x), i);
        EXPECT_EQ(engine::CaretIndexAtX(layout, x + 0.1f), i);
        EXPECT_EQ(engine::CaretIndexAtX(layout, x - 0.1f), i);
    }
    EXPECT_NEAR(engine::CaretX(layout, count), layout.lines[0].left + Width(text), 0.01f);
    // An index past the end is held at the last caret, and an x outside the line gives the first
    // or last index.
    EXPECT_EQ(engine::CaretX(layout, count + 5), engine::CaretX(layout, count));
    EXPECT_EQ(engine::CaretIndexAtX(layout, -1000), 0);
    EXPECT_EQ(engine::CaretIndexAtX(layout, 1000), count);
}

TEST_F(TextLayoutTest, CaretsOnLaterLinesAndOnAnEmptyText) {
    const TextLayout layout = Layout("ab\ncd");
    // Indexes run through the whole text, newline included: the newline is 2, so caret 2 closes
    // the first line and caret 3 opens the second.
    EXPECT_EQ(engine::CaretX(layout, 3), layout.lines[1].left);
    EXPECT_GT(engine::CaretX(layout, 2), engine::CaretX(layout, 1)) << "the end of the first line";
    // The last argument picks the line; far to its right lies the end of the text, 5.
    EXPECT_EQ(engine::CaretIndexAtX(layout, 1000, 1), 5);
    settings.alignment = TextAnchor::UpperCenter;
    const TextLayout empty = Layout("", {{-100, 0}, {100, 50}});
    EXPECT_NEAR(engine::CaretX(empty, 0), 0.0f, 0.01f);
    EXPECT_EQ(engine::CaretIndexAtX(empty, 30.0f), 0);
}

}  // namespace
