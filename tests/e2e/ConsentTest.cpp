// The consent check at start-up, against the real tavrin-server's consent configuration and against
// replies that do not say what they mean.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/PreferenceStore.h"
#include "game/core/MainScript.h"
#include "game/online/GDPRScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerProcess.h"

namespace {

using game::GDPRScript;
using State = GDPRScript::State;

// Holds copies of what the launch left behind, because the game it is read from is gone once
// LaunchWith returns.
struct Outcome {
    State state;
    // Tells whether the consent key exists in the preferences, whatever its value.
    bool stored;
    // The consent screen waits for its start button instead of the menu.
    bool consentScreen;
};

// Launch number `launch` with the consent configuration at `address`, up to the end of start-up.
Outcome LaunchWith(const std::string& address, int launch) {
    // Each launch has its own empty folder, so an answer stored by one cannot affect the next. The
    // launch number is imitated through the start-up counter alone: for launch 4 it is preset to
    // 3, and for launch 1 nothing is written.
    support::TempDir folder;
    if (launch > 1) {
        engine::PreferenceStore(folder / "prefs.json")
            .SetInt(game::PreferenceKeys::STARTUP_COUNTER, launch - 1);
    }
    support::GameOptions options;
    options.dataFolder = folder.path();
    options.settings.consentConfigAddress = address;
    support::GameHarness game(options);
    // The limit is in real time because the reply comes over a real connection, while simulated
    // frames can run far faster than the clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Start-up ends in one of two ways, with the level loaded or with the consent group shown. The
    // instance may still be null in the first frames.
    const auto over = [&] {
        const game::MainScript* main = game::MainScript::instance;
        return main && (main->levelLoadingDone || main->firstLoadingConsentGroup->activeSelf());
    };
    while (!over() && std::chrono::steady_clock::now() < until) game.RunFrames(1);
    EXPECT_TRUE(over()) << "start-up did not end";
    // Since start-up has ended in one of those two ways, a level that is not loaded means the
    // consent screen is up.
    return {GDPRScript::isApplicable, game.engine.prefs.HasKey(game::PreferenceKeys::GDPR_CONSENT_DONE),
            !game.Main().levelLoadingDone};
}

TEST(ConsentTest, TheAnswerCountsOnTheFirstThreeLaunchesOnly) {
    support::ServerSettings required;
    required.consentRequired = true;
    support::ServerProcess server(required);
    const std::string address = server.base() + "/consent/config";
    for (int launch = 1; launch <= 3; ++launch) {
        const Outcome outcome = LaunchWith(address, launch);
        EXPECT_EQ(outcome.state, State::True) << launch;
        EXPECT_FALSE(outcome.stored) << launch;
        EXPECT_TRUE(outcome.consentScreen) << launch;
    }
    // The same server still answers that consent is required, yet from launch 4 the state is False
    // and is stored, so the launch number outweighs the answer.
    for (int launch : {4, 5}) {
        const Outcome outcome = LaunchWith(address, launch);
        EXPECT_EQ(outcome.state, State::False) << launch;
        EXPECT_TRUE(outcome.stored) << launch;
        EXPECT_FALSE(outcome.consentScreen) << launch;
    }
    support::ServerProcess notRequired;
    const Outcome outcome = LaunchWith(notRequired.base() + "/consent/config", 1);
    EXPECT_EQ(outcome.state, State::False);
    EXPECT_TRUE(outcome.stored);
    EXPECT_FALSE(outcome.consentScreen);
}

// An unclear reply must leave the state at Null and store nothing, so the question stays open, and
// the game must still reach the menu. The 500 case shows that the status is judged before the
// body, and the quoted "false" that a string is not taken for a boolean.
TEST(ConsentTest, OnlyAClearAnswerSettlesAnything) {
    using support::HttpReply;
    const struct {
        const char* what;
        support::TestReply reply;
        const char* logged;
    } cases[] = {
        {"a server error that says true", {HttpReply(500, R"({"consentRequired":true})")}, "No connection"},
        {"true somewhere else", {HttpReply(200, R"({"note":"true"})")}, "does not say"},
        {"a word, not JSON", {HttpReply(200, "true")}, "does not say"},
        {"an answer that is no boolean", {HttpReply(200, R"({"consentRequired":"false"})")}, "does not say"},
        {"a page of HTML", {HttpReply(200, "<html>login</html>")}, "does not say"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::HttpTestServer server([&](const support::TestRequest&) { return c.reply; });
        support::LogCapture log;
        const Outcome outcome = LaunchWith(server.Url("/consent"), 1);
        EXPECT_EQ(outcome.state, State::Null);
        EXPECT_FALSE(outcome.stored);
        EXPECT_FALSE(outcome.consentScreen);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
    }
    support::LogCapture log;
    // Nothing listens on this port, so the connection itself fails. The outcome must match that of
    // an unclear reply.
    const Outcome refused = LaunchWith("http://127.0.0.1:" + std::to_string(support::ClosedPort()), 1);
    EXPECT_EQ(refused.state, State::Null);
    EXPECT_FALSE(refused.stored);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "KV Debug: No connection, going with null. Error: "));
}

}  // namespace
