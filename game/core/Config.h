#pragma once
// Fixed facts about this build of the game. Addresses, keys and links are settings, not here.
namespace game {

struct Config {
    static const char* const APP_VERSION;
    // The build's update date, as the console shows it.
    static const char* const UPDT_DT;
    // This game's number on the maker's server.
    static const int THIS_GAME_ID;
};

}  // namespace game
