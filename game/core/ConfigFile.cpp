/*
 * Turns a JSON text into checked settings and hands them to the rest of the game. ReadGameSettings
 * loads the text and ParseGameSettings starts from the defaults, giving each key to Apply, which
 * finds it in one of two tables, checks the value and stores it through a member pointer. The
 * first problem ends the read with an error and no settings, so a file is taken whole or not at
 * all. Nothing outside the result changes until ApplyGameSettings is called.
 */
#include "game/core/ConfigFile.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Engine.h"
#include "engine/platform/WebAddress.h"
#include "engine/ui/text/FontLibrary.h"
#include "game/core/Config.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Only Link gets an extra check; Path is checked just like Text, so a font file that does not
// exist goes unnoticed here.
enum class Kind { Link, Text, Path };

// A new text setting needs a row in the table below and, to have any effect, a line in
// ApplyGameSettings.
struct TextSetting {
    const char* key;
    std::string GameSettings::*field;
    Kind kind;
};

// Both bounds are themselves allowed. Every number is a double so that one member pointer type
// fits all rows.
struct NumberSetting {
    const char* key;
    double GameSettings::*field;
    double min;
    double max;
};

constexpr TextSetting kTexts[] = {
    {"serverBaseAddress", &GameSettings::serverBaseAddress, Kind::Link},
    {"consentConfigAddress", &GameSettings::consentConfigAddress, Kind::Link},
    {"sharedKey", &GameSettings::sharedKey, Kind::Text},
    {"interstitialAdUnit", &GameSettings::interstitialAdUnit, Kind::Text},
    {"gameStoreLink", &GameSettings::gameStoreLink, Kind::Link},
    {"makerGamesStoreLink", &GameSettings::makerGamesStoreLink, Kind::Link},
    {"websiteLink", &GameSettings::websiteLink, Kind::Link},
    {"privacyPolicyLink", &GameSettings::privacyPolicyLink, Kind::Link},
    {"facebookLink", &GameSettings::facebookLink, Kind::Link},
    {"twitterLink", &GameSettings::twitterLink, Kind::Link},
    {"youtubeLink", &GameSettings::youtubeLink, Kind::Link},
    {"fontPath", &GameSettings::fontPath, Kind::Path},
    {"boldFontPath", &GameSettings::boldFontPath, Kind::Path},
};

// The floors keep both timeouts above zero, and the byte ceiling, 64 * 1024 * 1024 = 67,108,864,
// fits the later cast to std::size_t.
constexpr NumberSetting kNumbers[] = {
    {"httpConnectTimeoutSeconds", &GameSettings::httpConnectTimeoutSeconds, 0.01, 300.0},
    {"httpTimeoutSeconds", &GameSettings::httpTimeoutSeconds, 0.01, 300.0},
    {"httpMaxReplyBytes", &GameSettings::httpMaxReplyBytes, 1024.0, 64.0 * 1024.0 * 1024.0},
};

// Why the value cannot stand for this setting, or "".
std::string TextProblem(const Json& value, Kind kind) {
    // Must come first, since get would throw on a value of another type.
    if (!value.is_string()) return "expected a string";
    const auto text = value.get<std::string>();
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "holds a control character";
    }
    if (kind == Kind::Link && !text.empty() && engine::WebAddressProblem(text)) {
        return "expected an http:// or https:// address, or \"\"";
    }
    return "";
}

// The value for `key`, or an error text.
std::string Apply(GameSettings& settings, const std::string& key, const Json& value) {
    for (const TextSetting& s : kTexts) {
        if (key != s.key) continue;
        const std::string problem = TextProblem(value, s.kind);
        if (problem.empty()) settings.*s.field = value.get<std::string>();
        return problem;
    }
    for (const NumberSetting& s : kNumbers) {
        if (key != s.key) continue;
        if (!value.is_number()) return "expected a number";
        const double number = value.get<double>();
        // Stated as "not inside the range" so that a NaN, which fails both comparisons, would be
        // refused too. For a timeout, 0 is refused and 300 accepted.
        if (!(number >= s.min && number <= s.max)) {
            std::ostringstream range;
            range << "expected a number from " << s.min << " to " << s.max;
            return range.str();
        }
        settings.*s.field = number;
        return "";
    }
    // A misspelt key is therefore reported instead of silently leaving its default in force.
    return "unknown key";
}

}  // namespace

GameSettingsRead ParseGameSettings(const std::string& text, const std::string& fileName) {
    // With exceptions turned off, a syntax error gives a discarded value; the object test also
    // refuses valid JSON such as [] or 5.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return {std::nullopt, fileName + ": expected one JSON object"};
    GameSettings settings;
    // The parsed object is a sorted map: of several bad keys, the alphabetically first is
    // reported, and a key given twice counts with its last value.
    for (const auto& [key, value] : json.items()) {
        // A key's name is the file's own text: shown escaped, as JSON writes it.
        if (const std::string problem = Apply(settings, key, value); !problem.empty()) {
            return {std::nullopt, fileName + ": " + Json(key).dump() + ": " + problem};
        }
    }
    return {settings, ""};
}

GameSettingsRead ReadGameSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    if (!text) return {std::nullopt, file.string() + ": cannot be read"};
    return ParseGameSettings(*text, file.string());
}

void ApplyGameSettings(const GameSettings& settings) {
    Config::SERVER_BASE_URL = settings.serverBaseAddress;
    // With server address S and no consent address this gives S + "/consent/config"; with neither
    // it stays empty.
    Config::CONSENT_CONFIG_URL = settings.consentConfigAddress.empty() && !settings.serverBaseAddress.empty()
                                     ? settings.serverBaseAddress + "/consent/config"
                                     : settings.consentConfigAddress;
    Config::SHARED_KEY = settings.sharedKey;
    Config::AM_AND_AD_ID_INTERS = settings.interstitialAdUnit;
    Config::URL_GAME = settings.gameStoreLink;
    Config::URL_GMG_STORE = settings.makerGamesStoreLink;
    Config::URL_KV_WEBSITE = settings.websiteLink;
    Config::URL_PRIVACY_POLICY = settings.privacyPolicyLink;
    Config::URL_FB_PAGE = settings.facebookLink;
    Config::URL_TWITTER = settings.twitterLink;
    Config::URL_YOUTUBE = settings.youtubeLink;
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    // An empty path makes no call, so the library keeps the font it has.
    if (!settings.fontPath.empty()) fonts.SetFontPath(engine::FontStyle::Normal, settings.fontPath);
    if (!settings.boldFontPath.empty()) fonts.SetFontPath(engine::FontStyle::Bold, settings.boldFontPath);
    engine::HttpLimits& limits = engine::Engine::Require().http.limits;
    limits.connectTimeoutSeconds = settings.httpConnectTimeoutSeconds;
    limits.totalTimeoutSeconds = settings.httpTimeoutSeconds;
    // The cast drops any fraction, 2048.5 becoming 2048, and relies on the range check made in
    // Apply.
    limits.maxReplyBytes = static_cast<std::size_t>(settings.httpMaxReplyBytes);
}

}  // namespace game
