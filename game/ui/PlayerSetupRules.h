#pragma once
// The options screen's decisions as plain functions: which groups each play type shows and the
// title it gets, how many names it asks for, and the name an avatar suggests for the second player.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// What the options screen shows for a play type.
struct EnterNameLayout {
    bool singlePlayer = false;  // the computer's level
    bool player1 = false;       // the second player's name, avatar and cue
    bool avatarTitle = false;   // the first player's caption over his avatar
    bool common = false;        // the match length
    bool practice = false;      // the re-spot option
    bool snooker = true;        // the red count
    std::string title;
};

EnterNameLayout EnterNameLayoutFor(MODE_TYPE modeType, std::string_view gameName);
// The players whose names the screen shows, and so asks for: one in practice, else two.
std::size_t NamedPlayers(MODE_TYPE modeType);
// The second player's new name when he picks an avatar: the avatar's, while his name is still the
// one his previous avatar suggested, or is empty; otherwise his own name stays.
std::optional<std::string> AvatarSuggestedName(std::string_view name, std::string_view previousAvatarName,
                                               std::string_view newAvatarName);

}  // namespace game
