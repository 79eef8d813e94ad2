#pragma once
// The controller's online fields.
#include <string>

namespace game {

struct OnlineState {
    // The estimated rank of a player off the board grows by this for each win short of its last row.
    static constexpr int HS_OUT_RANK_MUL = 123;

    // The player's identifier, copied from the save record at start-up.
    static inline std::string kvPSID;
    // The first game of the run has been through its advert step.
    bool firstEntryAdShown = false;
    // The rating prompt has been shown in this run.
    bool alreadyAskedToRate = false;
};

}  // namespace game
