/*
 * Turns markup into styled runs in one pass from left to right. ParseRichText finds each candidate
 * tag and has ApplyTag try it on a copy of the current Style. If the tag is taken, the text before
 * it goes to RunBuilder under the old style and the copy becomes current. A refused tag stays in
 * the pending literal text, so it comes out as written.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

struct NamedColour {
    std::string_view name;
    Vec4 colour;
};

constexpr float Byte(int value) { return static_cast<float>(value) / 255.0f; }

const NamedColour kNamedColours[] = {
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, Byte(128), 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, Byte(165), 0.0f, 1.0f}},
    {"grey", {Byte(128), Byte(128), Byte(128), 1.0f}},
    {"gray", {Byte(128), Byte(128), Byte(128), 1.0f}},
    {"silver", {Byte(192), Byte(192), Byte(192), 1.0f}},
    {"brown", {Byte(165), Byte(42), Byte(42), 1.0f}},
    {"purple", {Byte(128), 0.0f, Byte(128), 1.0f}},
    {"maroon", {Byte(128), 0.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, Byte(128), 1.0f}},
    {"olive", {Byte(128), Byte(128), 0.0f, 1.0f}},
    {"teal", {0.0f, Byte(128), Byte(128), 1.0f}},
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Giving both ends makes names of different length unequal, so "gre" does not match "green".
    // The casts are needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<int> HexByte(std::string_view digits) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // from_chars would accept a minus sign, so "-1" has to be refused here before it becomes a
    // negative channel.
    if (!std::all_of(digits.begin(), digits.end(), isHex)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Vec4> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays there with six digits: "FF8000" gives 1, 128/255 (about 0.502),
    // 0 and 1. Eight digits overwrite it.
    Vec4 colour{1.0f};
    for (std::size_t channel = 0; channel * 2 < hex.size(); ++channel) {
        const std::optional<int> value = HexByte(hex.substr(channel * 2, 2));
        if (!value) return std::nullopt;
        colour[static_cast<int>(channel)] = Byte(*value);
    }
    return colour;
}

// A tag's value, with the quotes it may be written in taken off.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// What the markup says is in force at a point of the text.
struct Style {
    // The last entry is in force, and popping it brings back the enclosing value. Colour, bold and
    // size are tracked apart, so their tags may overlap without closing in reverse order.
    std::vector<Vec4> colours;
    int boldDepth = 0;
    std::vector<float> sizes;

    Vec4 colour() const { return colours.empty() ? Vec4(1.0f) : colours.back(); }
    std::optional<float> size() const {
        if (sizes.empty()) return std::nullopt;
        return sizes.back();
    }
};

// Applies the tag written between '<' and '>'; false when it is no tag we know, or closes nothing.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "/color") {
        if (style.colours.empty()) return false;
        style.colours.pop_back();
        return true;
    }
    if (tag == "b") {
        ++style.boldDepth;
        return true;
    }
    if (tag == "/b") {
        if (style.boldDepth == 0) return false;
        --style.boldDepth;
        return true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) return false;
        style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const std::optional<Vec4> colour = ParseMarkupColour(Unquoted(tag.substr(6)));
        if (colour) style.colours.push_back(*colour);
        return colour.has_value();
    }
    if (tag.starts_with("size=")) {
        const std::string_view digits = Unquoted(tag.substr(5));
        int size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // The whole value must be a positive integer: "12.5" stops at the point, "0" and "-3" fail
        // the last test, and a number too big for int sets the error.
        if (error != std::errc() || end != digits.data() + digits.size() || size <= 0) return false;
        style.sizes.push_back(static_cast<float>(size));
        return true;
    }
    return false;
}

// Collects text under the style in force, starting a new run where the style changes.
class RunBuilder {
public:
    void Append(std::string_view text, const Style& style) {
        if (text.empty()) return;
        TextRun styled;
        styled.colour = style.colour();
        styled.bold = style.boldDepth > 0;
        styled.size = style.size();
        // Compares with the last run rather than the last tag, so a bold pair with nothing inside
        // leaves the text around it in one run.
        if (runs_.empty() || !SameStyle(runs_.back(), styled)) runs_.push_back(std::move(styled));
        // Decoding piece by piece is sound because the cuts fall at '<' and '>', bytes that never
        // occur inside a multi-byte UTF-8 sequence.
        runs_.back().text += DecodeUtf8(text);
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.colour == b.colour && a.bold == b.bold && a.size == b.size;
    }
    std::vector<TextRun> runs_;
};

}  // namespace

std::optional<Vec4> ParseMarkupColour(std::string_view value) {
    if (value.starts_with('#')) return ParseHexColour(value.substr(1));
    for (const NamedColour& named : kNamedColours) {
        if (EqualsIgnoringCase(named.name, value)) return named.colour;
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    RunBuilder builder;
    Style style;
    std::size_t literalStart = 0;
    std::size_t at = 0;
    while ((at = markup.find('<', at)) != std::string_view::npos) {
        const std::size_t close = markup.find('>', at + 1);
        // With no '>' ahead, no later '<' can be closed either, so the rest goes out as literal
        // text after the loop.
        if (close == std::string_view::npos) break;
        // A '<' inside the would-be tag means this one is literal and the next may be a tag.
        const std::size_t nextOpen = markup.find('<', at + 1);
        Style next = style;
        if (nextOpen < close || !ApplyTag(markup.substr(at + 1, close - at - 1), next)) {
            // Steps past this '<' only; literalStart stays put, so the refused markup joins the
            // next literal piece.
            ++at;
            continue;
        }
        // With the tag b opening at index 1, close is 3: the text before index 1 goes out plain
        // and the next literal starts at 4.
        builder.Append(markup.substr(literalStart, at - literalStart), style);
        style = std::move(next);
        at = literalStart = close + 1;
    }
    // Also covers markup without tags, where literalStart is still 0, and empty markup, for which
    // Append adds no run.
    builder.Append(markup.substr(literalStart), style);
    return builder.Take();
}

std::vector<TextRun> PlainTextRuns(std::string_view text) {
    if (text.empty()) return {};
    TextRun run;
    run.text = DecodeUtf8(text);
    return {run};
}

}  // namespace engine
