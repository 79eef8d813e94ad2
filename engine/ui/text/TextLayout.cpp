/*
 * Turns styled runs into glyphs placed line by line in a rectangle. LayoutText first measures the
 * characters, then LineBreaker cuts their index range into spans. Lines are built from x 0 and
 * stacked downward from a top of 0, and Align finally shifts them to the anchor. Characters and
 * glyphs run parallel, so one index must mean the same character in both.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Rounding in the advances must not push a line that was measured to fit onto two lines.
constexpr float kFitSlack = 0.001f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\t'; }
bool IsControl(char32_t c) { return c < U' ' || c == U'\u007F'; }

// Gives one glyph for each character, with advances scaled from em units to canvas units. Pens
// stay at zero until PlaceAlongLine sets them. The normal face must not be null, which LayoutText
// checks first.
std::vector<PlacedGlyph> Measure(std::span<const TextRun> runs, const TextLayoutSettings& settings) {
    const bool boldLoaded = settings.bold != nullptr && settings.bold->loaded();
    std::vector<PlacedGlyph> glyphs;
    for (const TextRun& run : runs) {
        const Font* face = run.bold && boldLoaded ? settings.bold : settings.normal;
        const float size = run.size.value_or(settings.fontSize);
        for (const char32_t c : run.text) {
            PlacedGlyph placed{.fontSize = size, .colour = run.colour};
            if (!IsControl(c)) {
                placed.font = face;
                placed.glyph = face->GlyphIndex(c == U'\t' ? U' ' : c);
                placed.advance = face->Advance(placed.glyph) * size;
            }
            // Control characters are pushed too, without a font or advance; skipping them would
            // shift the indices of what follows.
            glyphs.push_back(placed);
        }
    }
    return glyphs;
}

// Pairs are kerned only within one face and size. A control character has a null font, so it gets
// no kerning on either side.
float KerningBetween(const PlacedGlyph& left, const PlacedGlyph& right) {
    if (left.font == nullptr || left.font != right.font || left.fontSize != right.fontSize) return 0.0f;
    return left.font->Kerning(left.glyph, right.glyph) * left.fontSize;
}

struct LineSpan {
    int begin;
    int end;
};

// Breaks greedily, remembering where the line began, where its latest word began and the pen's x
// so far. It refers to the caller's characters and glyphs, which must outlive it, and Break moves
// the result out, so an instance serves once.
class LineBreaker {
public:
    LineBreaker(const std::u32string& characters, const std::vector<PlacedGlyph>& glyphs,
                std::optional<float> wrapWidth)
        : characters_(characters), glyphs_(glyphs), wrapWidth_(wrapWidth) {}

    std::vector<LineSpan> Break() {
        const int count = static_cast<int>(characters_.size());
        // Step may return an index before i: a wrapped word is measured again from its first
        // character on the new line.
        for (int i = 0; i < count;) i = Step(i);
        // The last line is added even when empty, so "" gives [0,0) and "a\n" gives [0,1) and
        // [2,2).
        lines_.push_back({begin_, count});
        return std::move(lines_);
    }

private:
    // Takes character i onto the current line or ends the line before it; the next to look at.
    int Step(int i) {
        const char32_t c = characters_[static_cast<std::size_t>(i)];
        if (c == U'\n') return EndLine(i, i + 1);
        if (!IsSpace(c) && i > begin_ && IsSpace(characters_[static_cast<std::size_t>(i - 1)]))
            wordStart_ = i;
        // The first character of a line is not kerned against the one before it, which stands on
        // another line.
        const float step = (i > begin_ ? KerningBetween(Glyph(i - 1), Glyph(i)) : 0.0f) + Glyph(i).advance;
        // Spaces never force a break, so they may hang past the width. Requiring i > begin_ keeps
        // at least one character on a line, so a very narrow width still ends. With advances of 10
        // and width 45, "ab cd" overflows at d (50) and breaks at c, index 3; "abcdef" has no
        // later word start and breaks at e, index 4.
        if (wrapWidth_ && !IsSpace(c) && i > begin_ && x_ + step > *wrapWidth_ + kFitSlack) {
            const int breakAt = wordStart_ > begin_ ? wordStart_ : i;
            return EndLine(breakAt, breakAt);
        }
        x_ += step;
        return i + 1;
    }

    // A newline passes i and i + 1, which leaves it out of both lines; a wrap passes the same
    // index twice, so no character is lost.
    int EndLine(int end, int nextBegin) {
        lines_.push_back({begin_, end});
        begin_ = nextBegin;
        wordStart_ = nextBegin;
        x_ = 0.0f;
        return nextBegin;
    }

    const PlacedGlyph& Glyph(int i) const { return glyphs_[static_cast<std::size_t>(i)]; }

    const std::u32string& characters_;
    const std::vector<PlacedGlyph>& glyphs_;
    std::optional<float> wrapWidth_;
    std::vector<LineSpan> lines_;
    int begin_ = 0;
    int wordStart_ = 0;
    float x_ = 0.0f;
};

// Puts the pens of one line at x from 0 and gives its width without trailing spaces.
float PlaceAlongLine(const std::u32string& characters, std::vector<PlacedGlyph>& glyphs,
                     const LineSpan& span) {
    float x = 0.0f;
    float width = 0.0f;
    for (int i = span.begin; i < span.end; ++i) {
        PlacedGlyph& glyph = glyphs[static_cast<std::size_t>(i)];
        if (i > span.begin) x += KerningBetween(glyphs[static_cast<std::size_t>(i - 1)], glyph);
        glyph.pen.x = x;
        x += glyph.advance;
        // Spaces move the pen but not the width until something follows them: "a b " with advances
        // of 10 has width 30, though x ends at 40.
        if (!IsSpace(characters[static_cast<std::size_t>(i)])) width = x;
    }
    return width;
}

// The biggest size on the line; an empty line takes the size its newline (or the text) is in.
float LineFontSize(const std::vector<PlacedGlyph>& glyphs, const LineSpan& span, float fallback) {
    if (span.begin == span.end) {
        // The glyph at span.end is the newline that closed this empty line. After a final newline
        // there is none, so the one before is used; an empty text has neither and takes the
        // fallback.
        if (static_cast<std::size_t>(span.end) < glyphs.size())
            return glyphs[static_cast<std::size_t>(span.end)].fontSize;
        return span.begin > 0 ? glyphs[static_cast<std::size_t>(span.begin - 1)].fontSize : fallback;
    }
    float size = 0.0f;
    for (int i = span.begin; i < span.end; ++i)
        size = std::max(size, glyphs[static_cast<std::size_t>(i)].fontSize);
    return size;
}

float AlignedLeft(TextAnchor alignment, const Rect& rect, float width) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return rect.center().x - width * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return rect.max.x - width;
        default:
            return rect.min.x;
    }
}

// Gives the block's upper edge, with y up. For a rectangle from 0 to 100 and a block 40 high, the
// top is at 100 for upper, 70 for middle and 40 for lower.
float AlignedTop(TextAnchor alignment, const Rect& rect, float blockHeight) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return rect.center().y + blockHeight * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return rect.min.y + blockHeight;
        default:
            return rect.max.y;
    }
}

// Counting stops at the first line that does not fit, even if a later, smaller one would. Three
// lines of 20 in a height of 50 give 2; a first line that is too tall gives 0.
int VisibleLines(const std::vector<TextLine>& lines, const TextLayoutSettings& settings, const Rect& rect) {
    if (settings.verticalOverflow == VerticalWrapMode::Overflow) return static_cast<int>(lines.size());
    int visible = 0;
    float height = 0.0f;
    for (const TextLine& line : lines) {
        height += line.height;
        if (height > rect.height() + kFitSlack) break;
        ++visible;
    }
    return visible;
}

// Moves the lines, measured from a top at 0 and a left at 0, to where the alignment puts them.
void Align(TextLayout& layout, const TextLayoutSettings& settings, const Rect& rect) {
    layout.visibleLineCount = VisibleLines(layout.lines, settings, rect);
    // Only the shown lines count, so truncated text is centred or bottom-aligned by what is
    // visible.
    float blockHeight = 0.0f;
    for (int i = 0; i < layout.visibleLineCount; ++i)
        blockHeight += layout.lines[static_cast<std::size_t>(i)].height;
    const float top = AlignedTop(settings.alignment, rect, blockHeight);
    // Hidden lines are moved as well, so caret lookups on them use the same space.
    for (TextLine& line : layout.lines) {
        line.left = AlignedLeft(settings.alignment, rect, line.width);
        line.top += top;
        line.baseline += top;
        for (int i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = layout.glyphs[static_cast<std::size_t>(i)];
            // The pen's x is still relative to its line here. Running this twice on a layout would
            // shift it twice.
            glyph.pen = {glyph.pen.x + line.left, line.baseline};
        }
    }
}

}  // namespace

TextLayout LayoutText(std::span<const TextRun> runs, const TextLayoutSettings& settings, const Rect& rect) {
    TextLayout layout;
    if (settings.normal == nullptr || !settings.normal->loaded()) return layout;
    std::u32string characters;
    for (const TextRun& run : runs) characters += run.text;
    layout.glyphs = Measure(runs, settings);
    // Left unset, it makes the breaker end lines at newlines alone.
    std::optional<float> wrapWidth;
    if (settings.horizontalOverflow == HorizontalWrapMode::Wrap) wrapWidth = rect.width();
    const Font& face = *settings.normal;
    float top = 0.0f;
    // Break has finished with the glyphs before the loop body starts to change their pens.
    for (const LineSpan& span : LineBreaker(characters, layout.glyphs, wrapWidth).Break()) {
        const float size = LineFontSize(layout.glyphs, span, settings.fontSize);
        TextLine line{.begin = span.begin, .end = span.end, .top = top};
        line.width = PlaceAlongLine(characters, layout.glyphs, span);
        line.height = size * face.lineHeight() * settings.lineSpacing;
        // Spacing stretches the height but not the ascent. With size 20, ascent 0.8, line height
        // 1.2 and spacing 1.5, a top of 0 gives a baseline of -16 and a next top of -36.
        line.baseline = top - size * face.ascent();
        top -= line.height;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(line);
    }
    layout.height = -top;
    Align(layout, settings, rect);
    return layout;
}

}  // namespace engine
