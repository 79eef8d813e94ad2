/*
 * Checks how marked-up text is split into runs that each have one colour, weight and optional
 * size. A table pairs each piece of markup with the runs expected from it, and the results are
 * compared whole, so an extra empty run or a wrong style fails. Tags that are not understood stay
 * in the text as they were written. The plain variant does no parsing and gives the whole text as
 * one run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

// Failures name the runs rather than dumping their bytes.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{\"";
    // Code points from 128 up do not fit in a plain `char`, so each prints as one question mark.
    for (const char32_t c : run.text) *out << (c < 128 ? static_cast<char>(c) : '?');
    *out << "\" rgba(" << run.colour.r << ", " << run.colour.g << ", " << run.colour.b << ", " << run.colour.a
         << ")" << (run.bold ? " bold" : "");
    if (run.size) *out << " size " << *run.size;
    *out << "}";
}

}  // namespace engine

namespace {

using engine::TextRun;
using engine::Vec4;

const Vec4 kWhite{1.0f};
// The same colour as #FFE000 in the table, where the hex pair E0 is 224.
const Vec4 kHighlight{1.0f, 224.0f / 255.0f, 0.0f, 1.0f};
const Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Vec4 kOrange{1.0f, 165.0f / 255.0f, 0.0f, 1.0f};

TextRun Styled(const char* text, Vec4 colour = kWhite, bool bold = false,
               std::optional<float> size = std::nullopt) {
    // Runs hold decoded code points, so the expected text goes through the same UTF-8 decoding
    // before the two are compared.
    return {engine::DecodeUtf8(text), colour, bold, size};
}

TEST(RichTextTest, SplitsMarkupIntoStyledRunsAndShowsWhatIsNoTagAsText) {
    // A closing tag brings back the style outside it: in "nested" the c is red again after the
    // green b. A tag with a bad value opens nothing, so its closing tag is a stray one and stays
    // as text too. No run is made for an empty stretch, as the tags at the very end show. In the
    // last case the literals are split before the 5 because a hex escape would otherwise take that
    // digit in as its own.
    const struct {
        const char* name;
        const char* markup;
        std::vector<TextRun> expected;
    } cases[] = {
        {"empty", "", {}},
        {"plain", "Player 1", {Styled("Player 1")}},
        {"one colour",
         "Rack: <color=#FFE000>3</color>\n",
         {Styled("Rack: "), Styled("3", kHighlight), Styled("\n")}},
        {"nested",
         "<color=red>a<color=#00FF00>b</color>c</color>d",
         {Styled("a", kRed), Styled("b", {0, 1, 0, 1}), Styled("c", kRed), Styled("d")}},
        {"with alpha",
         "<color=#FF2D2DFF>Unknown Command!</color>",
         {Styled("Unknown Command!", {1, 45 / 255.0f, 45 / 255.0f, 1})}},
        {"half alpha", "<color=#0000FF80>x</color>", {Styled("x", {0, 0, 1, 128 / 255.0f})}},
        {"lower-case hex", "<color=#ffe000>x</color>", {Styled("x", kHighlight)}},
        {"named",
         "WON <color=orange>[ vs CPU ]</color> :",
         {Styled("WON "), Styled("[ vs CPU ]", kOrange), Styled(" :")}},
        {"named, any case", "<color=Grey>x", {Styled("x", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1})}},
        {"quoted name", "<color=\"red\">x</color>", {Styled("x", kRed)}},
        {"unclosed runs to the end", "a<color=red>bc", {Styled("a"), Styled("bc", kRed)}},
        {"stray close", "a</color>b", {Styled("a</color>b")}},
        {"bad hex", "<color=#GG0000>x</color>", {Styled("<color=#GG0000>x</color>")}},
        {"signed hex", "<color=#-F0000>x", {Styled("<color=#-F0000>x")}},
        {"short hex", "<color=#FFF>x", {Styled("<color=#FFF>x")}},
        {"unknown name", "<color=bronze>x</color>", {Styled("<color=bronze>x</color>")}},
        {"lone <", "3 < 4", {Styled("3 < 4")}},
        {"< before a tag", "a<<color=red>b", {Styled("a<"), Styled("b", kRed)}},
        {"unfinished tag", "a<color=red", {Styled("a<color=red")}},
        {"tag at the very end", "abc<color=red>", {Styled("abc")}},
        {"close at the very end", "<color=red>abc</color>", {Styled("abc", kRed)}},
        {"bold", "a<b>b</b>c", {Styled("a"), Styled("b", kWhite, true), Styled("c")}},
        {"bold in colour", "<color=red><b>x</b></color>", {Styled("x", kRed, true)}},
        {"stray bold close", "x</b>", {Styled("x</b>")}},
        {"size", "a<size=40>b</size>", {Styled("a"), Styled("b", kWhite, false, 40.0f)}},
        {"bad size", "<size=big>b", {Styled("<size=big>b")}},
        {"unknown tag", "<i>x</i>", {Styled("<i>x</i>")}},
        {"empty tag", "<>x", {Styled("<>x")}},
        {"utf-8 inside",
         "<color=red>\xC2\xA3"
         "5 \xC3\x97 2</color>",
         {Styled("\xC2\xA3"
                 "5 \xC3\x97 2",
                 kRed)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ParseRichText(c.markup), c.expected);
    }
}

TEST(RichTextTest, PlainRunsKeepTheMarkupAsText) {
    EXPECT_EQ(engine::PlainTextRuns("<color=red>x</color>"),
              std::vector<TextRun>{Styled("<color=red>x</color>")});
    // Empty text gives no runs at all, not one empty run, just as the parser does.
    EXPECT_TRUE(engine::PlainTextRuns("").empty());
}

}  // namespace
