// The promotion popup at start-up, against the real tavrin-server and against replies that offer
// nothing plainly.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/PreferenceStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/image/RawImage.h"
#include "game/core/MainScript.h"
#include "game/online/NewGamePromo.h"
#include "game/online/OnlinePaths.h"
#include "game/persistence/PreferenceKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerProcess.h"

namespace {

using game::NewGamePromo;
namespace online_paths = game::online_paths;

// One start of the game in a temporary data folder of its own, served from `base`. Tests build it,
// run it to the menu and then read the popup's state.
class PromoLaunch {
public:
    PromoLaunch(const std::string& base, int launch) {
        // The stored counter holds the launches before this one: launch 2 writes 1, while launch 1
        // leaves the key unset, as in a new folder.
        if (launch > 1) {
            engine::PreferenceStore(folder / "prefs.json")
                .SetInt(game::PreferenceKeys::STARTUP_COUNTER, launch - 1);
        }
        // Both preferences are set before the harness is built on the same folder, so the game
        // starts with them in place.
        engine::PreferenceStore(folder / "prefs.json").SetInt(game::PreferenceKeys::GDPR_CONSENT_DONE, 1);
        support::GameOptions options;
        options.dataFolder = folder.path();
        options.settings.serverBaseAddress = base;
        game.emplace(options);
    }
    // The limit is 20 seconds of real time, not a number of frames, because the replies come over
    // HTTP at their own pace. False means the time ran out, so callers assert the result.
    bool RunUntilMenu() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(game::MainScript::instance && game::MainScript::instance->levelLoadingDone)) {
            if (std::chrono::steady_clock::now() > until) return false;
            game->RunFrames(1);
        }
        return true;
    }
    bool PopupShowing() const { return game->Find(online_paths::kPromoPicture).activeSelf(); }

    // Declared before `game` and so destroyed after it: the folder outlives the game that uses it.
    support::TempDir folder;
    // Optional, since the constructor must write the preferences before the harness comes to life.
    std::optional<support::GameHarness> game;
};

// The reference server's settings, its promotion linking to kOfferLink.
constexpr const char* kOfferLink = "https://example.org/more";
support::ServerSettings OfferingServer() {
    support::ServerSettings settings;
    settings.promoLink = kOfferLink;
    return settings;
}

TEST(PromoTest, FromTheSecondLaunchThePictureShowsAtTheEndOfStartUp) {
    support::ServerProcess server(OfferingServer());
    {
        // The inner block ends the first game before the second is built, as `instance` and `a`
        // are static and shared by both.
        PromoLaunch first(server.base(), 1);
        ASSERT_TRUE(first.RunUntilMenu());
        // Thirty more frames give a popup that comes late the chance to show.
        first.game->RunFrames(30);
        EXPECT_FALSE(first.PopupShowing());
        EXPECT_FALSE(NewGamePromo::instance->wwwMoreGamesData.valid());
    }
    PromoLaunch second(server.base(), 2);
    ASSERT_TRUE(second.RunUntilMenu());
    // No frames are run in between: the popup has to be up by the moment loading is reported done.
    ASSERT_TRUE(second.PopupShowing());
    EXPECT_TRUE(NewGamePromo::a);
    EXPECT_EQ(second.game->engine.clock.time().timeScale, 0.0f);
    const auto& image = *second.game->Find(std::string(online_paths::kPromoPicture) + "/ImagePlace/Image")
                             .GetComponent<engine::RawImage>();
    ASSERT_TRUE(image.texture);
    // The offer is one line of comma-separated fields, picture, name and link, so index 2 is the
    // link.
    EXPECT_EQ(NewGamePromo::instance->mgDataArray.at(2), kOfferLink);
    EXPECT_FALSE(second.game->Find(std::string(online_paths::kPromo) + "/GoToStore").activeSelf());
    // The back key closes it, and time runs again.
    second.game->Main().BackButtonFunctions();
    EXPECT_FALSE(second.PopupShowing());
    EXPECT_FALSE(NewGamePromo::a);
    EXPECT_EQ(second.game->engine.clock.time().timeScale, 1.0f);
}

TEST(PromoTest, EveryCloseButtonTakesTheWholeOverlayAway) {
    support::ServerProcess server(OfferingServer());
    PromoLaunch launch(server.base(), 2);
    ASSERT_TRUE(launch.RunUntilMenu());
    ASSERT_TRUE(launch.PopupShowing());
    NewGamePromo& promo = *NewGamePromo::instance;
    struct Case {
        const char* button;
        // The loading card shows, as for a slow fetch, or with its error, as for a failed one.
        bool loading;
        bool failed;
    };
    // The order matters. The first case closes the popup that start-up left open; the other two
    // raise the loading card by hand in the same game.
    const Case cases[] = {
        {"BGBlack/CloseBtn", false, false},
        {"Loading/TimeoutAbortBtn", true, false},
        {"Loading/ErrorText/CloseBtn", true, true},
    };
    const std::string overlay = std::string(online_paths::kPromo) + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        promo.mgLoadingParent->SetActive(c.loading);
        // The round and the abort button give way to the error text: {true, false} shows the card
        // with the first two, {true, true} the card with the error.
        promo.mgLoadingRound->SetActive(!c.failed);
        promo.mgLoadingTABtn->SetActive(!c.failed);
        promo.mgLoadingError->SetActive(c.failed);
        launch.game->RunFrames(1);
        launch.game->Click(overlay + c.button);
        // All three parts are checked after each tap, whichever of them the case had shown.
        for (const char* part : {"Loading", "BGBlack", "GoToStore"})
            EXPECT_FALSE(launch.game->Find(overlay + part).activeSelf()) << part;
        EXPECT_FALSE(NewGamePromo::a);
        EXPECT_EQ(launch.game->engine.clock.time().timeScale, 1.0f);
    }
}

TEST(PromoTest, AnOfferThatIsNotPlainShowsNothingAndLeavesTimeAlone) {
    using support::HttpReply;
    struct Case {
        const char* what;
        std::string offer;
        std::string picture;
    };
    // The broken picture begins with the PNG signature, so its first bytes look right and only
    // decoding it can fail. Any other address answers 404.
    support::HttpTestServer pictures([](const support::TestRequest& r) {
        if (r.target == "/broken.png")
            return support::TestReply{HttpReply(200, "\x89PNG\r\n\x1a\nbroken", "image/png")};
        return support::TestReply{HttpReply(404, "")};
    });
    const std::string broken = pictures.Url("/broken.png");
    const Case cases[] = {
        {"two fields", broken + ",Tavrin", ""},
        {"an empty link", broken + ",Tavrin,", ""},
        {"a link that is no web address", broken + ",Tavrin,javascript:alert(1)", ""},
        {"a picture that is no web address", "file:///etc/passwd,Tavrin,https://example.org", ""},
        {"a broken picture", broken + ",Tavrin,https://example.org", ""},
        {"a missing picture", pictures.Url("/none.png") + ",Tavrin,https://example.org", ""},
        {"an empty reply", "   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the launch, so the game is gone before its server is. It gives the same
        // offer to whatever address is asked for.
        support::HttpTestServer server(
            [&](const support::TestRequest&) { return support::TestReply{HttpReply(200, c.offer)}; });
        // Launch 2, because the first launch shows no popup even for a good offer.
        PromoLaunch launch(server.Url(""), 2);
        ASSERT_TRUE(launch.RunUntilMenu());
        launch.game->RunFrames(30);
        EXPECT_FALSE(launch.PopupShowing());
        EXPECT_FALSE(NewGamePromo::a);
        EXPECT_EQ(launch.game->engine.clock.time().timeScale, 1.0f);
    }
}

TEST(PromoTest, ALateOrEmptyReplyNeverChangesTheTimeScale) {
    support::ServerProcess real(OfferingServer());
    for (const char* reply : {"", "late"}) {
        SCOPED_TRACE(reply);
        // The offer comes only once start-up is over and the game has stopped time itself.
        std::atomic<bool> release{false};
        // The handler holds its reply until `release`, which is atomic because another thread may
        // set it. The ten-second cap keeps a failed test from hanging on a held request.
        support::HttpTestServer server([&](const support::TestRequest&) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!release && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // "late" sends a complete offer with a picture the real server has, so its lateness
            // alone has to keep the popup away. The empty string sends an empty body.
            const std::string offer = *reply ? real.base() + "/gmg/promo.png,Tavrin,https://example.org" : "";
            return support::TestReply{support::HttpReply(200, offer)};
        });
        PromoLaunch launch(server.Url(""), 2);
        ASSERT_TRUE(launch.RunUntilMenu());
        // The reply is still held here, which shows that start-up ended without waiting for it.
        EXPECT_FALSE(NewGamePromo::instance->wwwMoreGamesData.done());
        // Time is stopped before the release. A promotion that set the scale back to 1 on closing
        // or giving up would be caught below.
        launch.game->engine.clock.SetTimeScale(0.0f);
        release = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // An empty reply leaves no fields, so no picture is waited for; with an offer the
        // picture's fetch must be done as well.
        const auto arrived = [] {
            const NewGamePromo& promo = *NewGamePromo::instance;
            return promo.wwwMoreGamesData.done() &&
                   (promo.mgDataArray.empty() || promo.wwwMoreGamesImg.done());
        };
        while (!arrived() && std::chrono::steady_clock::now() < until) launch.game->RunFrames(1);
        // Without this, a reply that never came would pass the checks below.
        ASSERT_TRUE(arrived());
        launch.game->RunFrames(5);
        EXPECT_FALSE(launch.PopupShowing());
        EXPECT_EQ(launch.game->engine.clock.time().timeScale, 0.0f);
    }
}

}  // namespace
