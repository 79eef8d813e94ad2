#pragma once
// The settings a run can be given with --config FILE: one JSON object whose keys are all optional.
// Without a file, or for a key it leaves out, the defaults below hold: no server (scripts/run gives
// the address of the tavrin-server it starts), so the online screens show their error texts and no
// request is sent. The shared key is only ever sent to the server; nothing logs or shows it.
#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct GameSettings {
    // Empty: none.
    std::string serverBaseAddress;
    // Empty: the consent configuration of the server above, if there is one.
    std::string consentConfigAddress;
    std::string sharedKey;
    std::string interstitialAdUnit = "house-interstitial";
    std::string gameStoreLink;
    std::string makerGamesStoreLink;
    std::string websiteLink;
    std::string privacyPolicyLink;
    std::string facebookLink;
    std::string twitterLink;
    std::string youtubeLink;
    // Empty: the engine's default fonts.
    std::string fontPath;
    std::string boldFontPath;
    double httpConnectTimeoutSeconds = 10.0;
    double httpTimeoutSeconds = 30.0;
    double httpMaxReplyBytes = 1024.0 * 1024.0;
};

struct GameSettingsRead {
    std::optional<GameSettings> settings;
    // "FILE: field: problem" when the file cannot be used.
    std::string error;
};

GameSettingsRead ParseGameSettings(const std::string& text, const std::string& fileName);
GameSettingsRead ReadGameSettings(const std::filesystem::path& file);
// Hands the settings to the game's configuration, the HTTP client and the fonts.
void ApplyGameSettings(const GameSettings& settings);

}  // namespace game
