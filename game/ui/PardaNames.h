#pragma once
// The panels' scene-object names: each panel is the object of its Parda name under "Canvas/A/".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// Parda values 0 to 20 each have a slot in the panel table; Null (21) is no panel.
inline constexpr std::size_t kPardaSlots = static_cast<std::size_t>(Parda::Null);
constexpr std::size_t SlotOf(Parda panel) { return static_cast<std::size_t>(panel); }

// Indexed by slot; the unused value 2 has no name and no panel.
inline constexpr std::array<std::string_view, kPardaSlots> kPardaNames{
    "MainMenu", "Customize", "",           "ModeTypeSelect", "EnterName",   "SelectAvatar", "About",
    "Settings", "Stats",     "InGame",     "Pause",          "GameOver",    "GameOverSolo", "MessageBox",
    "Help",     "Rules",     "HighScores", "SelectCue",      "RateGameMsg", "Loading",      "Console"};

// The root every panel hangs under.
inline constexpr std::string_view kPanelRoot = "Canvas/A";

inline constexpr bool HasPanel(Parda panel) { return !kPardaNames.at(SlotOf(panel)).empty(); }
inline std::string PanelPath(Parda panel) {
    return std::string(kPanelRoot) + "/" + std::string(kPardaNames.at(SlotOf(panel)));
}

}  // namespace game
