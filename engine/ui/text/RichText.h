#pragma once
// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> … </color>, <b> … </b> and
// <size=N> … </size>, nested. Markup that is not one of these well-formed tags (an unknown colour,
// bad hex, a close with nothing open, a '<' with no '>') shows as the text it is; a tag left open
// runs to the end. Colours are display (sRGB) values with straight alpha, white where none is set,
// so they multiply with the text's own colour.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct TextRun {
    std::u32string text;
    Vec4 colour{1.0f};
    bool bold = false;
    // The font size in canvas units set by <size>; none: the text's own size.
    std::optional<float> size;

    bool operator==(const TextRun&) const = default;
};

// The text as runs of one style, in order; adjacent runs differ in style. Empty text gives none.
std::vector<TextRun> ParseRichText(std::string_view markup);
// The whole text as one run, markup and all.
std::vector<TextRun> PlainTextRuns(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan, magenta,
// orange, grey/gray, …), any case.
std::optional<Vec4> ParseMarkupColour(std::string_view value);

}  // namespace engine
