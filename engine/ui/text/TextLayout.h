#pragma once
// Lays styled runs out in a rectangle: lines broken at "\n" and, when wrapping, at the last space
// that keeps the line inside the width (a word wider than the line breaks between characters);
// lines placed by alignment; with vertical truncation only the lines that fit whole are shown.
// Units are canvas units, y up, in the rectangle's own space. Every character, markup taken out,
// keeps its index, which is what caret positions are counted in.
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    // Runs not in bold use `normal`; bold runs use `bold`, or `normal` if that is not loaded.
    // Nothing is laid out without a loaded normal face.
    const Font* normal = nullptr;
    const Font* bold = nullptr;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // A multiple of the font's own line height.
    float lineSpacing = 1.0f;
};

// One character placed: the pen's point on the baseline and how far it moves the pen. A newline or
// other control character is placed with no glyph (font nullptr) and no advance.
struct PlacedGlyph {
    const Font* font = nullptr;
    int glyph = 0;
    float fontSize = 0.0f;
    Vec2 pen{0.0f};
    float advance = 0.0f;
    Vec4 colour{1.0f};
};

// The characters [begin, end) (a newline ending the line is not among them), the line's left edge
// and its width without trailing spaces, and its band from top to top - height.
struct TextLine {
    int begin = 0;
    int end = 0;
    float left = 0.0f;
    float width = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;
};

struct TextLayout {
    // One per character, by index.
    std::vector<PlacedGlyph> glyphs;
    // At least one line (an empty text has one empty line) when a face is loaded; none otherwise.
    std::vector<TextLine> lines;
    // The first lines that are shown; the rest were cut off by vertical truncation.
    int visibleLineCount = 0;
    // The widest line and the height of all the lines, shown or not.
    float width = 0.0f;
    float height = 0.0f;
};

TextLayout LayoutText(std::span<const TextRun> runs, const TextLayoutSettings& settings, const Rect& rect);

}  // namespace engine
