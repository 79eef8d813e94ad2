#pragma once
// The keys the game keeps in the engine's preference store rather than in the save file: flags that
// must survive a damaged or replaced save. All integers; for most only their existence counts.
#include <string>

#include "game/core/Config.h"

namespace game {

struct PreferenceKeys {
    // Launches so far; absent before the first.
    static constexpr const char* STARTUP_COUNTER = "startupCounter";
    // Consent is settled.
    static constexpr const char* GDPR_CONSENT_DONE = "gdprConsentDone";
    // The player chose to rate the game; the rating prompt stops for good.
    static constexpr const char* USER_RATED = "userRated";
    static constexpr const char* CONSOLE_ACTIVATED = "consoleActivated";
    // 1: draw the aiming guide on the computer's turns.
    static constexpr const char* SHOW_GUIDE_FOR_AI = "showGuideForAI";

    // Written beside USER_RATED, naming the version that was rated; never read.
    static std::string UserRatedVersion() { return std::string(USER_RATED) + Config::APP_VERSION; }
};

}  // namespace game
