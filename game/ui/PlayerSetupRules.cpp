/*
 * Decides what the options screen shows and suggests, from the arguments alone; the controller
 * applies the answers to the scene.
 */
#include "game/ui/PlayerSetupRules.h"

namespace game {

EnterNameLayout EnterNameLayoutFor(MODE_TYPE modeType, std::string_view gameName) {
    EnterNameLayout layout;
    const bool practice = modeType == MODE_TYPE::PRACTICE;
    layout.singlePlayer = modeType == MODE_TYPE::VS_CPU;
    // The snooker group is not set here and keeps its default, shown.
    layout.player1 = layout.avatarTitle = layout.common = !practice;
    layout.practice = practice;
    layout.title = "GAME OPTIONS";
    if (practice) layout.title += " - " + std::string(gameName) + " PRACTICE";
    return layout;
}

std::size_t NamedPlayers(MODE_TYPE modeType) { return modeType == MODE_TYPE::PRACTICE ? 1 : 2; }

std::optional<std::string> AvatarSuggestedName(std::string_view name, std::string_view previousAvatarName,
                                               std::string_view newAvatarName) {
    // An empty result means the name stays as it is, not that it is cleared.
    if (!name.empty() && name != previousAvatarName) return std::nullopt;
    return std::string(newAvatarName);
}

}  // namespace game
