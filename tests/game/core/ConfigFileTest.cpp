// The settings file --config reads.
#include <gtest/gtest.h>

#include "engine/platform/Engine.h"
#include "engine/ui/text/FontLibrary.h"
#include "game/core/Config.h"
#include "game/core/ConfigFile.h"

namespace {

using game::ParseGameSettings;

// Parsing and applying are separate steps: ParseGameSettings only returns settings or an error,
// and ApplyGameSettings spreads them over the static Config fields, the shared font library and
// the HTTP limits of the live engine. The engine is therefore created before the settings are
// applied.
TEST(ConfigFileTest, EverySettingIsReadAndApplied) {
    const game::GameSettingsRead read = ParseGameSettings(R"({
        "serverBaseAddress": "https://scores.example.org",
        "consentConfigAddress": "https://ads.example.org/consent",
        "sharedKey": "0123456789abcdefghi",
        "interstitialAdUnit": "unit-7",
        "gameStoreLink": "https://store.example.org/tavrin",
        "makerGamesStoreLink": "https://store.example.org/maker",
        "websiteLink": "https://example.org",
        "privacyPolicyLink": "https://example.org/privacy",
        "facebookLink": "https://example.org/f",
        "twitterLink": "https://example.org/t",
        "youtubeLink": "https://example.org/y",
        "fontPath": "/fonts/a.ttf",
        "boldFontPath": "/fonts/b.ttf",
        "httpConnectTimeoutSeconds": 2.5,
        "httpTimeoutSeconds": 4,
        "httpMaxReplyBytes": 2048
    })",
                                                          "online.json");
    // This must stop the test on failure, because the settings are dereferenced below.
    ASSERT_TRUE(read.settings) << read.error;
    engine::Engine engine;
    // The font library is shared by the whole process, so its paths are kept here and put back at
    // the end; otherwise later tests would look for fonts that do not exist.
    const auto normalFont = engine::FontLibrary::Shared().fontPath(engine::FontStyle::Normal);
    const auto boldFont = engine::FontLibrary::Shared().fontPath(engine::FontStyle::Bold);
    game::ApplyGameSettings(*read.settings);
    EXPECT_EQ(game::Config::SERVER_BASE_URL, "https://scores.example.org");
    EXPECT_EQ(game::Config::CONSENT_CONFIG_URL, "https://ads.example.org/consent");
    EXPECT_EQ(game::Config::SHARED_KEY, "0123456789abcdefghi");
    EXPECT_EQ(game::Config::AM_AND_AD_ID_INTERS, "unit-7");
    EXPECT_EQ(game::Config::URL_GAME, "https://store.example.org/tavrin");
    EXPECT_EQ(game::Config::URL_GMG_STORE, "https://store.example.org/maker");
    EXPECT_EQ(game::Config::URL_PRIVACY_POLICY, "https://example.org/privacy");
    EXPECT_EQ(game::Config::URL_YOUTUBE, "https://example.org/y");
    EXPECT_EQ(engine::FontLibrary::Shared().fontPath(engine::FontStyle::Bold), "/fonts/b.ttf");
    EXPECT_DOUBLE_EQ(engine.http.limits.connectTimeoutSeconds, 2.5);
    EXPECT_DOUBLE_EQ(engine.http.limits.totalTimeoutSeconds, 4.0);
    EXPECT_EQ(engine.http.limits.maxReplyBytes, 2048u);
    engine::FontLibrary::Shared().SetFontPath(engine::FontStyle::Normal, normalFont);
    engine::FontLibrary::Shared().SetFontPath(engine::FontStyle::Bold, boldFont);
    // Config's fields are static and outlive this test, so empty settings are applied to clear the
    // sample values.
    game::ApplyGameSettings({});
}

// A missing server address and a blank one mean the same, and neither may produce a consent
// address: that one is derived only when there is a server to derive it from.
TEST(ConfigFileTest, TheDefaultsNameNoServer) {
    engine::Engine engine;
    for (const char* text : {"{}", R"({"serverBaseAddress": ""})"}) {
        const game::GameSettingsRead read = ParseGameSettings(text, "empty.json");
        ASSERT_TRUE(read.settings) << read.error;
        game::ApplyGameSettings(*read.settings);
        EXPECT_EQ(game::Config::SERVER_BASE_URL, "") << text;
        EXPECT_EQ(game::Config::CONSENT_CONFIG_URL, "") << text;
        EXPECT_EQ(game::Config::SHARED_KEY, "");
        EXPECT_EQ(game::Config::URL_PRIVACY_POLICY, "");
    }
    // With a server but no consentConfigAddress, the consent address is the server's with
    // /consent/config added. An address given in the file takes precedence, as the first test
    // shows.
    game::ApplyGameSettings(
        *ParseGameSettings(R"({"serverBaseAddress": "http://127.0.0.1:28470"})", "local.json").settings);
    EXPECT_EQ(game::Config::CONSENT_CONFIG_URL, "http://127.0.0.1:28470/consent/config");
    game::ApplyGameSettings({});
}

// One bad field rejects the whole file, so settings are never half applied. Unknown keys are
// errors too, which catches a misspelling such as serverBaseAdress instead of silently leaving the
// server unset.
TEST(ConfigFileTest, ABadFileNamesTheFileTheFieldAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "cfg.json: expected one JSON object"},
        {"[1]", "cfg.json: expected one JSON object"},
        {R"({"serverBaseAddress": 5})", R"(cfg.json: "serverBaseAddress": expected a string)"},
        {R"({"serverBaseAddress": "ftp://x"})", "expected an http:// or https:// address"},
        {R"({"serverBaseAddress": "http://"})", "expected an http:// or https:// address"},
        {R"x({"privacyPolicyLink": "javascript:alert(1)"})x", R"("privacyPolicyLink": expected an http://)"},
        {R"({"sharedKey": "a\nb"})", R"("sharedKey": holds a control character)"},
        {R"({"httpTimeoutSeconds": 0})", R"("httpTimeoutSeconds": expected a number from 0.01 to 300)"},
        {R"({"httpMaxReplyBytes": "big"})", R"("httpMaxReplyBytes": expected a number)"},
        {R"({"serverBaseAdress": "http://x"})", R"(cfg.json: "serverBaseAdress": unknown key)"},
        {"{\"\\u001b[2J\": 1}", R"("\u001b[2J": unknown key)"},
    };
    for (const Case& c : cases) {
        const game::GameSettingsRead read = ParseGameSettings(c.text, "cfg.json");
        EXPECT_FALSE(read.settings) << c.text;
        // Only a part of the message is searched for, so the expected texts may leave out the file
        // name or the end.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << " gave " << read.error;
    }
}

}  // namespace
