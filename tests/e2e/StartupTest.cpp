// Start-up as the player meets it, headless in game time: the logo, the main scene with the game's
// name, the table behind it, then the main menu alone over an empty table; the consent gate; the
// screen metrics; and what the first and later launches leave in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/image/Image.h"
#include "game/core/MainScript.h"
#include "game/online/GDPRScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/PardaNames.h"
#include "game/ui/UiPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::MainScript;
using game::Parda;
using support::GameHarness;

// It is looked up with TryFind while start-up runs, since the panel may not be there yet, and it
// is also the prefix of the start button's path.
constexpr const char* kConsentGroup = "FirstLoadingParent/CanvasFirstLoading/ConsentGroup";

// The waits start-up is made of, in game seconds: the logo alone; the bar catching up with the held
// load (critically damped with smooth time 0.6 s until it reads 0.998 of the 0.999 it heads for:
// (1 + ωt)e^(−ωt) = 0.001 with ω = 2 / 0.6, t ≈ 2.77 s); the logo's fade before the main scene comes
// in; the game's name fading in before the table is asked for; the table standing behind the panel.
constexpr double kLogoSeconds = 2.5;
constexpr double kBarCatchUpSeconds = 2.77;
constexpr double kLogoFadeOutSeconds = 0.7;
constexpr double kNameFadeSeconds = 1.0;
constexpr double kTableSettleSeconds = 4.0;
// The waits run one after the other, so they add up: 2.5 + 2.77 + 0.7 + 1.0 + 4.0 = 10.97 s. With
// the tolerance, the menu has to arrive between 10.77 and 11.17 s of game time.
constexpr double kStartUpSeconds =
    kLogoSeconds + kBarCatchUpSeconds + kLogoFadeOutSeconds + kNameFadeSeconds + kTableSettleSeconds;
// Each hand-over between the steps costs a frame or two (a load finishes at the end of a frame).
constexpr double kStartUpTolerance = 0.2;

// A test that passes the same folder to several harnesses in turn plays several launches of one
// installation.
support::GameOptions InFolder(const std::filesystem::path& folder) {
    support::GameOptions options;
    options.dataFolder = folder;
    return options;
}

support::GameOptions OnScreen(engine::PixelSize screen) {
    support::GameOptions options;
    options.screen = screen;
    return options;
}

// Has to run before the harness is built on the same folder. The store is a temporary, gone at the
// end of the statement, so two stores never have the file open together.
void StoreConsent(const std::filesystem::path& folder) {
    engine::PreferenceStore(folder / "prefs.json").SetInt(game::PreferenceKeys::GDPR_CONSENT_DONE, 1);
}

TEST(StartupTest, TheMainMenuShowsAloneOverAnEmptyTableOnceTheWaitsAreOver) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());

    // The clock is read before any further frame is run, because extra frames would count as
    // start-up time.
    EXPECT_NEAR(game.GameSeconds(), kStartUpSeconds, kStartUpTolerance);
    MainScript& main = game.Main();
    for (const MainScript::Ball& ball : main.balls) {
        // A fatal check, as the next line goes through the pointer.
        ASSERT_NE(ball.gObj, nullptr);
        EXPECT_FALSE(ball.gObj->activeSelf()) << ball.gObj->Path();
    }
    // The array is indexed by the enum's value, so a slot and its Parda must stay in step. Values
    // without a panel have no path to look up and are passed over.
    for (std::size_t value = 0; value < main.screensObjArray.size(); ++value) {
        const auto panel = static_cast<Parda>(value);
        if (!game::HasPanel(panel)) continue;
        // Addresses are compared: the slot must hold the very object found at the path, not just
        // one that looks like it.
        EXPECT_EQ(main.screensObjArray[value], &game.Find(game::PanelPath(panel)));
        EXPECT_EQ(game.Find(game::PanelPath(panel)).activeSelf(), panel == Parda::MainMenu)
            << game::PanelPath(panel);
    }
    EXPECT_EQ(main.curScreen, Parda::MainMenu);
    EXPECT_FALSE(game.Find("FirstLoadingParent").activeSelf());
    EXPECT_TRUE(game.Find(game::ui_paths::kGameName).activeInHierarchy());
    EXPECT_FALSE(game.Find(game::ui_paths::kMainExitBtn).activeSelf());
    EXPECT_FALSE(game.Find(game::ui_paths::kSettingsResetBtn).activeSelf());
    EXPECT_EQ(game.Text(game::ui_paths::kAboutVersion), "v1.24");
    // The table is the active scene, so its lighting applies.
    EXPECT_EQ(game.engine.scenes.activeScene()->name(), "tavrin");
}

TEST(StartupTest, TheControllerHoldsTheTableItFoundAndTheMasksOfItsLayers) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();

    EXPECT_EQ(main.currentCueBallTrans, &game.Find("cueBall").transform());
    EXPECT_NE(main.currentCueBallRBody, nullptr);
    EXPECT_EQ(main.cueBallTypesArray[1], &game.Find("cueBall/parent/meshParent/type1"));
    // The first index counts from 0 while the objects are numbered from 1, so [14] is ball 15. The
    // second index is the type's own number, so [2] is type2.
    EXPECT_EQ(main.ballsTypesArray[14][2], &game.Find("BallsParent/pool/15/in/r/type2"));
    EXPECT_EQ(main.balls[20].gObj, &game.Find("BallsParent/pool/21"));
    // Marker names count from 1 as well: balls[0] starts at marker "1". The positions are compared
    // exactly, so startPos has to be the marker's world position unchanged.
    for (int i = 0; i < MainScript::T_SB_COUNT; ++i) {
        EXPECT_EQ(main.balls[i].startPos,
                  game.Find("BallSnookerPositions/" + std::to_string(i + 1)).transform().position());
        EXPECT_NE(main.balls[i].rb, nullptr);
    }
    // Unlike the balls, the holes are not shifted by one: index 5 belongs to holePos5.
    EXPECT_EQ(main.holesTriggerPos[5], game.Find("holePoses/holePos5").transform().position());
    EXPECT_NE(main.resourcesComp, nullptr);
    EXPECT_NE(main.thisAudioSource, nullptr);
    EXPECT_NE(main.musicAudioSource, nullptr);
    EXPECT_NE(main.railHitAudioComponent, nullptr);

    const struct {
        engine::LayerMask mask;
        std::initializer_list<std::string_view> layers;
    } masks[] = {{main.cueBallLayerMask, {"cueBall"}},
                 {main.cueLayerMask, {"cueLayer"}},
                 {main.ballReSpotLayerMask, {"cueBall", "ballsLayer"}},
                 {main.igTouchableLayerMask, {"igTouchableLayer"}}};
    for (const auto& m : masks) {
        // The expected mask is built from the layer names, one bit for each layer. If two layers
        // had the numbers 8 and 9, the mask would be 256 + 512 = 768. Equality also catches a bit
        // too many.
        engine::LayerMask expected = 0;
        for (std::string_view layer : m.layers) {
            // An unknown name gives a negative number, and shifting by that is undefined, so the
            // test stops here first.
            ASSERT_GE(engine::Layers::NameToLayer(layer), 0) << layer;
            expected |= engine::LayerMask{1} << engine::Layers::NameToLayer(layer);
        }
        EXPECT_EQ(m.mask, expected);
    }
    EXPECT_EQ(main.inputToRotTarget, engine::Vec2(0.0f, 30.0f));
}

TEST(StartupTest, AStoredConsentSkipsTheConsentCheck) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "consent stored" : "no consent stored");
        // A new folder on each pass keeps the consent stored in the first from reaching the
        // second. It is declared before the game, so it is removed only after the game has been
        // destroyed.
        support::TempDir folder;
        if (stored) StoreConsent(folder.path());
        // Set up ahead of the game so that messages from its construction are caught too.
        support::LogCapture log;
        GameHarness game(InFolder(folder.path()));
        // Settled consent is never asked again, whatever a check would say.
        if (stored) game::GDPRScript::isApplicable = game::GDPRScript::State::True;
        ASSERT_TRUE(game.RunUntilMainMenu());
        // Comparing with the flag tests both ways: the message must appear when consent is stored
        // and must be missing when it is not.
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "KV Debug: Consent already saved"), stored);
        // Without an answer from the check there is nothing to ask.
        EXPECT_EQ(game.engine.prefs.HasKey(game::PreferenceKeys::GDPR_CONSENT_DONE), stored);
    }
}

TEST(StartupTest, WhenConsentMustBeAskedStartUpWaitsForTheStartButton) {
    GameHarness game;
    game::GDPRScript::isApplicable = game::GDPRScript::State::True;
    // The predicate runs while scenes are still loading, so a missing panel means "not yet" and
    // must not fail the test.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const engine::GameObject* consent = game.TryFind(kConsentGroup);
            return consent && consent->activeInHierarchy();
        },
        20 * GameHarness::kFramesPerSecond, "the consent panel"));
    EXPECT_FALSE(game.Find("FirstLoadingParent/CanvasFirstLoading/LoadingGroup").activeSelf());
    // Ten game seconds without a touch: if the panel gave way to a timer, loading would be done by
    // the next check.
    game.RunFrames(10 * GameHarness::kFramesPerSecond);
    EXPECT_FALSE(game.Main().levelLoadingDone);

    // The test runs no frames of its own after the click, so storing the answer, finishing the
    // load and hiding the loading screen must all be done when Click returns.
    game.Click(std::string(kConsentGroup) + "/StartBtn");
    EXPECT_TRUE(game.Main().levelLoadingDone);
    EXPECT_EQ(game.engine.prefs.GetInt(game::PreferenceKeys::GDPR_CONSENT_DONE), 1);
    EXPECT_FALSE(game.Find("FirstLoadingParent").activeSelf());
}

// floor(width / height × 100) below 145: 4:3 gives 133, 16:9 gives 177.
TEST(StartupTest, OnlyScreensCloseToFourByThreeCountAsIPadShaped) {
    // 1600x1100 is the close case: 1600 / 1100 × 100 = 145.45, floored to 145, which is not below
    // 145 and so does not count as an iPad.
    const struct {
        engine::PixelSize screen;
        bool iPad;
    } cases[] = {{{2048, 1536}, true}, {{1920, 1080}, false}, {{1600, 1100}, false}, {{1024, 768}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        GameHarness game(OnScreen(c.screen));
        ASSERT_TRUE(game.RunUntilMainMenu());
        const MainScript& main = game.Main();
        EXPECT_EQ(main.iPadRatioDevice, c.iPad);
        EXPECT_FLOAT_EQ(main.screenWidth, static_cast<float>(c.screen.width));
        // A width of 1920 gives a multiplier of 4, and 1024 gives about 2.13.
        EXPECT_FLOAT_EQ(main.screenMul, static_cast<float>(c.screen.width) / 480.0f);
        // The canvas is 720 units high and as wide as the screen's shape makes it.
        EXPECT_FLOAT_EQ(main.canvasSize.y, 720.0f);
        // The product is a float before the division, so no fraction is cut off: 1920x1080 gives
        // 1280 units, 1024x768 gives 960.
        EXPECT_NEAR(main.canvasSize.x, 720.0f * c.screen.width / c.screen.height, 0.01f);
    }
}

TEST(StartupTest, TheFirstLaunchWritesTheSaveAndEachLaunchIsCounted) {
    // The folder outlives the loop and each game ends with its pass, so every launch finds what
    // the ones before it left.
    support::TempDir folder;
    for (const int launch : {1, 2, 3}) {
        SCOPED_TRACE(launch);
        GameHarness game(InFolder(folder.path()));
        ASSERT_TRUE(game.RunUntilMainMenu());
        EXPECT_TRUE(std::filesystem::exists(folder / "save.dat"));
        // The counter in memory and the stored preference must agree, with the first launch
        // counted as 1.
        EXPECT_EQ(game::SaveSystem::startupCounter, launch);
        EXPECT_EQ(game.engine.prefs.GetInt(game::PreferenceKeys::STARTUP_COUNTER), launch);
        // The maker's other games are offered from the third launch on.
        EXPECT_EQ(game.Find(game::ui_paths::kMainMoreGamesBtn).activeSelf(), launch >= 3);
    }
}

TEST(StartupTest, TheLeaderboardBadgeShowsOnlyForANamedPlayer) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "no name");
        support::TempDir folder;
        // The stream is a temporary, so the file is flushed and closed before the game is built
        // and reads it. In the unnamed pass there is no save file at all.
        if (named)
            std::ofstream(folder / "save.dat") << R"({"kvPlayerID":"ABCDEFGHKL","playerNames":["Ann",""]})";
        GameHarness game(InFolder(folder.path()));
        ASSERT_TRUE(game.RunUntilMainMenu());
        EXPECT_EQ(game.Find("Canvas/A/MainMenu/ButtonsParent/Contents/LeaderboardBtn/Badge").activeSelf(),
                  named);
        // An unnamed second player is called after his avatar.
        EXPECT_EQ(game::SaveSystem::saveData.playerNames[1], "Jack");
    }
}

TEST(StartupTest, TheLogoRisesOutOfBlackAndItsBarFillsBeforeTheMainSceneComes) {
    GameHarness game;
    // The image is looked up on every call, so no pointer is kept past the life of its scene.
    auto fill = [&] {
        return game.Find("Canvas/Parent/LoadingGroup/LoadingBack/LoadingProgress")
            .GetComponent<engine::Image>();
    };
    // Two seconds fall within the 2.5 s for which the logo stands alone: its fades are over, but
    // the bar has not begun to fill.
    game.RunFrames(2 * GameHarness::kFramesPerSecond);
    EXPECT_LT(game.Find("Canvas/Parent/BlackFade").GetComponent<engine::CanvasGroup>()->alpha, 0.05f);
    EXPECT_GT(game.Find("Canvas/Parent/Logo").GetComponent<engine::CanvasGroup>()->alpha, 0.95f);
    EXPECT_EQ(fill()->fillAmount(), 0.0f);

    float lastFill = 0.0f;
    // About 5.97 s pass before the main scene is asked for, two of them already run, so the
    // ten-second limit leaves ample room.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Tested first because the next line uses the logo scene's objects without a null
            // check, and those go when the main scene takes over.
            if (game.engine.scenes.GetSceneByName("main")) return true;
            // Sampled only while the bar's group is active, so lastFill keeps the last value the
            // player could see.
            if (game.TryFind("Canvas/Parent/LoadingGroup")->activeSelf()) lastFill = fill()->fillAmount();
            return false;
        },
        10 * GameHarness::kFramesPerSecond, "the main scene"));
    EXPECT_GE(lastFill, 0.99f);
    // The main scene has replaced the logo's scene, not been added beside it.
    EXPECT_EQ(game.engine.scenes.sceneCount(), 1u);
}

TEST(StartupTest, AClickIsARealTouchThatReachesTheButtonUnderIt) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());
    // Clicks are sent only once the panel counts as showing.
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    int clicks = 0;
    game.Find("Canvas/A/MainMenu/ButtonsParent/Contents/SnookerBtn")
        .GetComponent<engine::Button>()
        ->onClick.AddListener(this, [&] { ++clicks; });
    game.Click("Canvas/A/MainMenu/ButtonsParent/Contents/SnookerBtn");
    // A second click, on another button, must leave the count at 1. This shows that a touch is
    // routed by position and does not reach every listener.
    game.Click("Canvas/A/MainMenu/ButtonsParent/Contents/PracticeBtn");
    EXPECT_EQ(clicks, 1);
}

TEST(StartupTest, RackingPutsTheFramesBallsOnTheirMarkersAndTakingThemOffEmptiesTheTable) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());
    MainScript& main = game.Main();
    // Set before ActivateBalls, which takes the number of reds to rack from it.
    main.snookerRedCountVal = 10;
    main.ActivateBalls(true);
    for (int i = 0; i < MainScript::T_SB_COUNT; ++i) {
        SCOPED_TRACE(i + 1);
        // With ten reds, indices 0 to 9 are in play, 10 to 14 are the reds left out, and from 15
        // on come the balls that are racked whatever the count.
        EXPECT_EQ(main.balls[i].gObj->activeSelf(), i < 10 || i >= 15);
        // A ball does not simply stand on the marker of its own number: snkrPSA maps its index to
        // the marker's. The check covers the hidden reds too.
        EXPECT_EQ(main.balls[i].trans->position(), main.balls[MainScript::snkrPSA[i]].startPos);
        // Other axes may be frozen as well; only the bit for Y is tested.
        EXPECT_TRUE(main.balls[i].rb->constraints() & engine::kFreezePositionY);
    }
    main.ActivateBalls(false);
    for (const MainScript::Ball& ball : main.balls) EXPECT_FALSE(ball.gObj->activeSelf());
}

}  // namespace
