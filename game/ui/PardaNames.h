#pragma once
// The panels' scene-object names: each panel is the object of its Parda name under "Canvas/A/".
#include <array>
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// Indexed by Parda value; the unused value 2 has no name and no panel.
inline constexpr std::array<std::string_view, Index(Parda::Null)> kPardaNames{
    "MainMenu", "Customize", "",           "ModeTypeSelect", "EnterName",   "SelectAvatar", "About",
    "Settings", "Stats",     "InGame",     "Pause",          "GameOver",    "GameOverSolo", "MessageBox",
    "Help",     "Rules",     "HighScores", "SelectCue",      "RateGameMsg", "Loading",      "Console"};

// The root every panel hangs under.
inline constexpr std::string_view kPanelRoot = "Canvas/A";

inline constexpr bool HasPanel(Parda panel) { return !kPardaNames.at(Index(panel)).empty(); }
inline std::string PanelPath(Parda panel) {
    return std::string(kPanelRoot) + "/" + std::string(kPardaNames.at(Index(panel)));
}

}  // namespace game
