/*
 * Builds the help panel's keyboard rows, reading the aim steps from the constants kFineNudge and
 * kCoarseNudge, so the text changes along with them.
 */
#include "game/ui/HelpTexts.h"

#include <charconv>

#include "game/control/DesktopKeys.h"

namespace game {
namespace {

// As short as the number allows: 0.1, 1.
std::string Degrees(float value) {
    // to_chars writes no terminating zero, so the string is cut at its returned end.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end) + "\u00B0";
}

}  // namespace

std::array<KeyHelp, 5> DesktopKeysHelp() {
    return {{{"ESC", "Back: pause, close a panel"},
             {"SPACE", "Pause and resume"},
             {"TAB", "Switch the camera view"},
             {"\u2190 \u2192", "Nudge the aim " + Degrees(kFineNudge) + ", SHIFT " + Degrees(kCoarseNudge)},
             {"RETURN", "Strike at the set power"}}};
}

}  // namespace game
