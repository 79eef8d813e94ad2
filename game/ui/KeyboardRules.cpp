/*
 * Stateless text rules for the keyboard: each call returns a new value and leaves its input alone,
 * so the caller must store the result.
 */
#include "game/ui/KeyboardRules.h"

#include "engine/ui/controls/Utf8Steps.h"

namespace game {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

bool InSets(char c) {
    for (std::string_view set :
         {KeyboardLetters::lettersCaps, KeyboardLetters::lettersSmall, KeyboardLetters::lettersNum}) {
        if (set.find(c) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

// `k` is not checked and must stay below 26. In number mode key 0 gives '1', while key 10 is past
// the digits and still gives 'A' or 'a'.
char KeyCharacter(std::size_t k, bool capsOn, bool numOn) {
    if (numOn && k < KeyboardLetters::kDigitKeys) return KeyboardLetters::lettersNum[k];
    return (capsOn ? KeyboardLetters::lettersCaps : KeyboardLetters::lettersSmall)[k];
}

std::string WithTyped(std::string_view text, std::string_view typed, std::size_t maxLength) {
    std::string result(text);
    // The limit is tested before appending, so `typed` should be a single character.
    if (engine::utf8::CountCharacters(text) < maxLength) result.append(typed);
    return result;
}

bool AcceptsBlank(std::string_view text) { return !text.empty() && text.back() != ' '; }

std::string WithoutLastCharacter(std::string_view text) {
    return std::string(text.substr(0, engine::utf8::PreviousCharacterStart(text, text.size())));
}

std::optional<char> HardwareCharacter(std::string_view typedThisFrame) {
    const auto first = typedThisFrame.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = typedThisFrame.find_last_not_of(kWhiteSpace);
    // Equal positions mean one byte is left after trimming: " a\n" gives 'a', "ab" gives nothing.
    if (last != first || !InSets(typedThisFrame[first])) return std::nullopt;
    return typedThisFrame[first];
}

}  // namespace game
