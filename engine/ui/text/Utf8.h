#pragma once
// UTF-8 to code points for the text renderer. Broken input never stops a text from showing: each
// byte that starts no valid sequence (stray continuation bytes, overlong forms, surrogates, values
// past U+10FFFF, a sequence cut short) becomes one U+FFFD, and decoding goes on with the next byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// One character of UTF-8: its code point and bytes, or, for a byte that starts no valid sequence,
// U+FFFD for that byte alone.
struct Utf8Character {
    char32_t codePoint = kReplacementCharacter;
    std::size_t length = 1;
    bool wellFormed = false;
};

// The character that starts at `offset`, which must lie inside the text.
Utf8Character DecodeUtf8At(std::string_view text, std::size_t offset);
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
