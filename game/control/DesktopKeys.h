#pragma once
// The keys of a player at a desktop, as the help lists them: the key, then what it does. The mouse is
// one finger and its wheel zooms, so these only add what a finger has no gesture for.
#include <array>
#include <string_view>

namespace game {

struct DesktopKeyHelp {
    std::string_view keys;
    std::string_view does;
};

inline constexpr std::array<DesktopKeyHelp, 5> kDesktopKeysHelp{{
    {"Escape", "Back: pauses the frame or closes the panel"},
    {"Space", "Pauses and resumes the frame"},
    {"Tab", "Changes the camera view"},
    {"Left, Right", "Nudge the aim by 0.1°, with Shift by 1°"},
    {"Return", "Strikes at the set power (SET POWER)"},
}};

}  // namespace game
