#pragma once
// Fixed facts about this build of the game, and the links, which are settings: empty until the
// configuration supplies them, and an empty link opens nothing.
#include <string>

namespace game {

struct Config {
    static const char* const APP_VERSION;
    // The build's update date, as the console shows it.
    static const char* const UPDT_DT;
    // This game's number on the maker's server.
    static const int THIS_GAME_ID;

    static inline std::string URL_PRIVACY_POLICY;
    static inline std::string URL_KV_WEBSITE;
    static inline std::string URL_FB_PAGE;
    static inline std::string URL_TWITTER;
    static inline std::string URL_YOUTUBE;
};

}  // namespace game
