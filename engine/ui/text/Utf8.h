#pragma once
// UTF-8 to code points for the text renderer. Broken input never stops a text from showing: each
// byte that starts no valid sequence (stray continuation bytes, overlong forms, surrogates, values
// past U+10FFFF, a sequence cut short) becomes one U+FFFD, and decoding goes on with the next byte.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
