#pragma once
// What the on-screen keyboard types, as plain functions over its text: the character each key
// gives in each mode, the length limit counted in characters (a name is UTF-8, and a letter of two
// bytes is still one letter), the blank that never starts a name nor doubles, the backspace that
// takes a whole character, and the one character a hardware key may type.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct KeyboardLetters {
    static constexpr std::string_view lettersCaps = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static constexpr std::string_view lettersSmall = "qwertyuiopasdfghjklzxcvbnm";
    static constexpr std::string_view lettersNum = "1234567890";
    static constexpr std::size_t kLetterKeys = lettersCaps.size();
    // Keys 0-9 are the top row, which number mode turns into digits.
    static constexpr std::size_t kDigitKeys = lettersNum.size();
};

// The character key `k` (0-25) types.
char KeyCharacter(std::size_t k, bool capsOn, bool numOn);
// The label key `k` shows.
inline std::string KeyLabel(std::size_t k, bool capsOn, bool numOn) {
    return std::string(1, KeyCharacter(k, capsOn, numOn));
}
// `text` with `typed` appended, or unchanged when it already holds `maxLength` characters.
std::string WithTyped(std::string_view text, std::string_view typed, std::size_t maxLength);
// A blank is typed only after something that is not a blank.
bool AcceptsBlank(std::string_view text);
// `text` without its last character (all of its bytes).
std::string WithoutLastCharacter(std::string_view text);
// The character a hardware keyboard typed this frame: the frame's text, trimmed, when it is exactly
// one letter or digit of the keyboard's sets.
std::optional<char> HardwareCharacter(std::string_view typedThisFrame);

}  // namespace game
