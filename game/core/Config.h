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

    // The maker's server and the advertising network's consent configuration; set from the
    // settings at start-up.
    static inline std::string SERVER_BASE_URL;
    static inline std::string CONSENT_CONFIG_URL;
    // Sent with every score; never logged or shown.
    static inline std::string SHARED_KEY;
    // The interstitial ad unit.
    static inline std::string AM_AND_AD_ID_INTERS;
    // Seconds that must pass between two interstitials.
    static constexpr float AM_MDBA = 60.0f;
    // This game's store page, and the store's list of the maker's games.
    static inline std::string URL_GAME;
    static inline std::string URL_GMG_STORE;
    static inline std::string URL_PRIVACY_POLICY;
    static inline std::string URL_KV_WEBSITE;
    static inline std::string URL_FB_PAGE;
    static inline std::string URL_TWITTER;
    static inline std::string URL_YOUTUBE;
};

}  // namespace game
