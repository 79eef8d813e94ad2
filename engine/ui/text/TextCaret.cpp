/*
 * Converts between caret indices and x positions by reading the pens and advances of a finished
 * layout. Those pens are already aligned, so x is in the rectangle's space both ways.
 */
#include "engine/ui/text/TextCaret.h"

#include <algorithm>

namespace engine {

namespace {

float CaretXOnLine(const TextLayout& layout, const TextLine& line, int index) {
    if (index < line.end) return layout.glyphs[static_cast<std::size_t>(index)].pen.x;
    // An empty line has no last character; line.end - 1 would belong to an earlier line or be -1.
    if (line.begin == line.end) return line.left;
    const PlacedGlyph& last = layout.glyphs[static_cast<std::size_t>(line.end - 1)];
    return last.pen.x + last.advance;
}

}  // namespace

float CaretX(const TextLayout& layout, int index) {
    if (layout.lines.empty()) return 0.0f;
    index = std::clamp(index, 0, static_cast<int>(layout.glyphs.size()));
    // With lines [0,5) and [5,9), caret 5 stops at the first.
    const auto holder = std::find_if(layout.lines.begin(), layout.lines.end(),
                                     [&](const TextLine& line) { return index <= line.end; });
    const TextLine& line = holder != layout.lines.end() ? *holder : layout.lines.back();
    return CaretXOnLine(layout, line, std::max(index, line.begin));
}

int CaretIndexAtX(const TextLayout& layout, float x, int line) {
    if (layout.lines.empty()) return 0;
    const TextLine& chosen =
        layout
            .lines[static_cast<std::size_t>(std::clamp(line, 0, static_cast<int>(layout.lines.size()) - 1))];
    for (int i = chosen.begin; i < chosen.end; ++i) {
        const PlacedGlyph& glyph = layout.glyphs[static_cast<std::size_t>(i)];
        // A glyph with pen 10 and advance 8 splits at 14: x 13 gives i, x 14 goes on.
        if (x < glyph.pen.x + glyph.advance * 0.5f) return i;
    }
    return chosen.end;
}

}  // namespace engine
