// Interstitial adverts at their moments of play, shown by the desktop's house advert, and the
// rating prompt, in the real game headless. Real time is simulated headless (1/60 s a frame), so a
// minute is put behind the last advert by moving the moment it was shown.
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/online/AdMobScript.h"
#include "game/online/HouseAdSdk.h"
#include "game/online/OnlinePaths.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AdMobScript;
using game::MainScript;
using game::MODE_TYPE;
using game::Parda;
namespace online_paths = game::online_paths;

class AdvertLaunch {
public:
    explicit AdvertLaunch(int launch, bool adverts = true) {
        if (launch > 1) {
            engine::PreferenceStore(folder / "prefs.json")
                .SetInt(game::PreferenceKeys::STARTUP_COUNTER, launch - 1);
        }
        support::GameOptions options;
        options.start = support::StartAt::Menu;
        options.dataFolder = folder.path();
        if (adverts) options.settings.interstitialAdUnit = "house";
        game.emplace(options);
        // Straight into play, without the help panel of a first match.
        game::SaveSystem::saveData.bShowHelp = false;
    }

    MainScript& main() const { return game->Main(); }
    bool AdShowing() const { return game->Find(online_paths::kHouseAd).activeSelf(); }
    // Into a frame, or up to the advert at its start.
    void StartFrame(MODE_TYPE type) {
        main().StartMatchWith(game::MatchChoice(type, 3, 0));
        game->RunUntil([this] { return main().curScreen == Parda::InGame || AdShowing(); }, 600, "the frame");
    }
    // As if a minute had gone by since the last advert.
    void AMinuteLater() const { AdMobScript::instance->iLADT -= game::Config::AM_MDBA + 1.0; }
    void RunUntilCloseButton() {
        game->RunFrames(static_cast<int>(game::HouseAdPanel::kCloseAfterSeconds) *
                            support::GameHarness::kFramesPerSecond +
                        2);
    }
    void CloseAd() {
        RunUntilCloseButton();
        game->Click(online_paths::kHouseAdClose);
        game->RunFrames(2);
    }
    // To the result, or up to the advert before it.
    void EndFrame() {
        main().ScheduleGameOverWithNotif("Frame over");
        game->RunUntil([this] { return main().curScreen == Parda::GameOver || AdShowing(); }, 900,
                       "the result");
    }

    support::TempDir folder;
    std::optional<support::GameHarness> game;
};

TEST(AdvertsTest, TheFirstLaunchShowsNoAdvertAtItsFirstGame) {
    AdvertLaunch launch(1);
    ASSERT_TRUE(AdMobScript::instance->bIntersLoaded);
    launch.StartFrame(MODE_TYPE::VS_CPU);
    EXPECT_FALSE(launch.AdShowing());
    EXPECT_TRUE(launch.main().firstEntryAdShown);
}

TEST(AdvertsTest, AdvertsComeAtTheirMomentsAMinuteApart) {
    AdvertLaunch launch(2);
    AdMobScript& ads = *AdMobScript::instance;
    // The first game of the second launch.
    launch.StartFrame(MODE_TYPE::VS_CPU);
    ASSERT_TRUE(launch.AdShowing());
    EXPECT_FALSE(ads.bIntersLoaded);
    EXPECT_FALSE(launch.game->Find(online_paths::kHouseAdClose).activeSelf());
    // The app is paused behind it: the toss waits for it to close.
    const double shownAt = launch.game->GameSeconds();
    launch.RunUntilCloseButton();
    EXPECT_EQ(launch.game->GameSeconds(), shownAt);
    EXPECT_FALSE(launch.main().bTossDone);
    launch.CloseAd();
    EXPECT_FALSE(launch.AdShowing());
    EXPECT_TRUE(launch.game->RunUntil([&launch] { return launch.main().bTossDone; },
                                      4 * support::GameHarness::kFramesPerSecond, "the toss"));
    // Finishing that game within the minute shows nothing.
    launch.EndFrame();
    EXPECT_FALSE(launch.AdShowing());
    // A later game start only asks for the next advert; leaving that game unfinished shows it.
    launch.main().QuitToMainMenu();
    launch.StartFrame(MODE_TYPE::VS_HUMAN);
    EXPECT_FALSE(launch.AdShowing());
    EXPECT_TRUE(ads.bIntersLoaded);
    launch.AMinuteLater();
    // Left from the pause panel, where time stands still: the menu runs once the advert has gone.
    launch.main().PauseGameFunction();
    launch.game->RunFrames(2);
    launch.main().CallbackQuit();
    EXPECT_TRUE(launch.AdShowing());
    launch.CloseAd();
    const double menuAt = launch.game->GameSeconds();
    EXPECT_TRUE(launch.game->RunUntilShowing(Parda::MainMenu));
    EXPECT_GT(launch.game->GameSeconds(), menuAt);
    // A completed game shows one, a minute after the last.
    launch.StartFrame(MODE_TYPE::VS_HUMAN);
    launch.AMinuteLater();
    launch.EndFrame();
    EXPECT_TRUE(launch.AdShowing());
    launch.CloseAd();
    // Practice: after the first and third racks, not after the second.
    launch.main().QuitToMainMenu();
    launch.StartFrame(MODE_TYPE::PRACTICE);
    MainScript& main = launch.main();
    for (int rack = 0; rack < 3; ++rack) {
        launch.game->RunFrames(2);
        ads.RequestInterstitial();
        launch.AMinuteLater();
        main.ballsPottedCount = main.snookerRedCountVal + 6;
        main.PracticeOnBalStand();
        EXPECT_EQ(launch.AdShowing(), rack % 2 == 0) << "after rack " << rack + 1;
        if (launch.AdShowing()) launch.CloseAd();
    }
}

TEST(AdvertsTest, BehindTheAdvertTheComputersVisitAndTheShotInPlayStandStill) {
    AdvertLaunch launch(1);
    support::GameHarness& game = *launch.game;
    ASSERT_TRUE(game.StartScenario(e2e::Scenario("computer-straight-red")));
    MainScript& main = launch.main();
    const auto standsStillBehindAnAdvert = [&](const char* what) {
        SCOPED_TRACE(what);
        launch.AMinuteLater();
        AdMobScript::instance->RequestInterstitial();
        main.AMShowInters();
        ASSERT_TRUE(launch.AdShowing());
        const double at = game.GameSeconds();
        const int strikes = main.strikeCount;
        const support::GameHarness::TablePosition table = game.SaveTable();
        const float yaw = main.cueRotValueX;
        // Keys reach nothing either: Space would pause the frame, Tab change the view.
        game.PressKey(engine::Key::Space);
        game.PressKey(engine::Key::Tab);
        launch.RunUntilCloseButton();
        EXPECT_EQ(game.GameSeconds(), at);
        EXPECT_EQ(main.strikeCount, strikes);
        EXPECT_EQ(main.cueRotValueX, yaw);
        EXPECT_FALSE(main.bGamePaused);
        const support::GameHarness::TablePosition now = game.SaveTable();
        for (std::size_t ball = 0; ball < table.balls.size(); ++ball)
            EXPECT_EQ(now.balls[ball], table.balls[ball]) << ball;
        launch.CloseAd();
    };

    // The computer's visit, before its strike.
    ASSERT_TRUE(game.RunUntil([&] { return main.dmgKhelatHai; }, 120, "the computer's visit"));
    standsStillBehindAnAdvert("the visit");
    const int strikesBefore = main.strikeCount;
    ASSERT_TRUE(game.RunUntil([&] { return main.strikeCount > strikesBefore; },
                              30 * support::GameHarness::kFramesPerSecond, "the computer's strike"));
    // Its shot, rolling.
    game.RunFrames(10);
    ASSERT_FALSE(main.bBallIsStanding);
    standsStillBehindAnAdvert("the shot");
    ASSERT_TRUE(game.RunUntilRest());
    EXPECT_FALSE(game.BallOnTable(1));
    EXPECT_EQ(main.snookerScoresVal, (std::array<int, 2>{0, 1}));
}

TEST(AdvertsTest, ASecondAdvertisingComponentIsRefused) {
    AdvertLaunch launch(1);
    support::LogCapture log;
    AdMobScript* first = AdMobScript::instance;
    engine::GameObject& other = launch.game->Find(online_paths::kAdsObject);
    auto& second = other.AddComponent<AdMobScript>(nullptr);
    second.Init(&launch.main(), 0.5f);
    EXPECT_EQ(AdMobScript::instance, first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KV Error: Ye ek hi hona chahiye"));
    EXPECT_EQ(second.mSC, nullptr);
}

TEST(AdvertsTest, WithoutAnAdUnitNothingLoadsAndNothingShows) {
    support::GameOptions options;
    options.start = support::StartAt::Menu;
    support::GameHarness game(options);
    EXPECT_FALSE(AdMobScript::instance->bIntersLoaded);
    game.Main().AMShowInters();
    EXPECT_FALSE(game.Find(online_paths::kHouseAd).activeSelf());
}

TEST(RatingPromptTest, ComesOnceARunFromTheThirdLaunchUntilThePlayerRates) {
    for (int launchNumber : {1, 2}) {
        AdvertLaunch launch(launchNumber, false);
        launch.main().QuitToMainMenu();
        EXPECT_FALSE(launch.main().alreadyAskedToRate) << launchNumber;
    }
    AdvertLaunch launch(3, false);
    MainScript& main = launch.main();
    main.QuitToMainMenu();
    ASSERT_TRUE(launch.game->RunUntilShowing(Parda::RateGameMsg));
    EXPECT_EQ(launch.game->Text(online_paths::kRateMessage),
              "LOVE TAVRIN?\nPLEASE RATE IT IN THE APP STORE!");
    launch.game->Click(online_paths::kRateLater);
    ASSERT_TRUE(launch.game->RunUntilShowing(Parda::MainMenu));
    main.QuitToMainMenu();
    launch.game->RunFrames(30);
    EXPECT_EQ(main.curScreen, Parda::MainMenu);

    // Another run: rating now stores both keys, and the prompt never returns.
    main.alreadyAskedToRate = false;
    main.QuitToMainMenu();
    ASSERT_TRUE(launch.game->RunUntilShowing(Parda::RateGameMsg));
    launch.game->Click(online_paths::kRateNow);
    EXPECT_TRUE(launch.game->engine.prefs.HasKey("userRated"));
    EXPECT_TRUE(launch.game->engine.prefs.HasKey("userRated1.24"));
    main.alreadyAskedToRate = false;
    main.QuitToMainMenu();
    EXPECT_FALSE(main.alreadyAskedToRate);
}

}  // namespace
