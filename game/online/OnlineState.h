#pragma once
// The controller's online fields.
#include <string>

namespace game {

struct OnlineState {
    // The player's identifier, copied from the save record at start-up.
    static inline std::string kvPSID;
};

}  // namespace game
