/*
 * Turns ball numbers and the ball on into names, and names back into values, with kColourNames as
 * the one table that both directions index by value less 2.
 */
#include "game/rules/BallNames.h"

#include <algorithm>

#include "game/core/BallNumbering.h"
#include "game/rules/SnookerRules.h"

namespace game {

std::string_view BallName(int number) {
    if (number == 0) return "cue";
    if (IsRedNumber(number)) return "red";
    return kColourNames[static_cast<std::size_t>(BallValue(number) - kYellowValue)];
}

std::optional<int> BallOnNamed(std::string_view name) {
    if (name == "red") return kRedOn;
    if (name == "colour") return kAnyColourOn;
    const auto found = std::find(kColourNames.begin(), kColourNames.end(), name);
    if (found == kColourNames.end()) return std::nullopt;
    return kYellowValue + static_cast<int>(found - kColourNames.begin());
}

// Apart from the two special values, ballOn must be a colour's value, 2 to 7, since it becomes a
// table index: 5 gives index 3, blue.
std::string_view BallOnName(int ballOn) {
    if (ballOn == kRedOn) return "red";
    if (ballOn == kAnyColourOn) return "colour";
    return kColourNames[static_cast<std::size_t>(ballOn - kYellowValue)];
}

}  // namespace game
