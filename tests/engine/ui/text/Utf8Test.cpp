/*
 * Feeds valid and malformed byte strings to the UTF-8 decoder and compares the resulting code
 * points, with a replacement character standing in for what cannot be decoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text/Utf8.h"

namespace {

using engine::kReplacementCharacter;

// Replacement goes byte by byte, not sequence by sequence: a three-byte form cut after two bytes
// gives two replacements, and the four bytes past the last code point give four. A valid byte
// after a broken one survives, so C3 followed by A yields a replacement and then A.
TEST(Utf8Test, DecodesValidTextAndReplacesEachBrokenByte) {
    constexpr char32_t R = kReplacementCharacter;
    const struct {
        const char* name;
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"empty", "", U""},
        {"ascii", "Break 147", U"Break 147"},
        {"two-byte letters",
         "caf\xC3\xA9 \xC2\xA3"
         "5",
         U"caf\u00E9 \u00A35"},
        {"three-byte sign", "3 \xC3\x97 4 \xE2\x82\xAC", U"3 \u00D7 4 \u20AC"},
        {"four-byte", "\xF0\x9F\x8E\xB1", U"\U0001F3B1"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"invalid lead", "\xFF\xFE", {R, R}},
        {"cut short at the end", "ab\xE2\x82", {U'a', U'b', R, R}},
        {"cut short before ascii",
         "\xC3"
         "A",
         {R, U'A'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expected);
    }
}

}  // namespace
