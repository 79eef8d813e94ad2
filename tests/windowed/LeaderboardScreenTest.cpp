// The online screens in a real window, fed by the real tavrin-server: the leaderboard with the
// player's own row highlighted and scrolled to, then with the player off the board and the row below
// the list; the rating prompt, the promotion popup and the house advert. One start-up serves them
// all. The pictures are written to the test's temporary folder to be looked at.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConfigFile.h"
#include "game/core/MainScript.h"
#include "game/online/HighScoresScript.h"
#include "game/online/NewGamePromo.h"
#include "game/online/OnlinePaths.h"
#include "game/persistence/SaveSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ServerProcess.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using game::Parda;

class LeaderboardScreenTest : public GameWindowTest {
protected:
    // The tests after this one in the program find no server and show no advert.
    void TearDown() override {
        if (engine) game::ApplyGameSettings(support::GameOptions::OfflineSettings());
        GameWindowTest::TearDown();
    }
    bool RunUntilBoardShown() {
        return RunUntil([this] {
            const game::MainScript& main = *game::MainScript::instance;
            return main.curScreen == Parda::HighScores && main.screenToGoAfterMenuAnim == Parda::Null &&
                   game::MainScript::btnAnimValue == 0.0f &&
                   !engine->scenes.Find(game::online_paths::kHighScoresLoading).activeSelf();
        });
    }

    support::ServerProcess server{PromoSettings()};

    static support::ServerSettings PromoSettings() {
        support::ServerSettings settings;
        settings.promoLink = "https://example.org/more";
        return settings;
    }
};

TEST_F(LeaderboardScreenTest, TheBoardTheRatingPromptThePromotionAndTheHouseAdvert) {
    ASSERT_NO_FATAL_FAILURE(OpenGame({1280, 720}, "Tavrin leaderboard test"));
    game::GameSettings settings;
    settings.serverBaseAddress = server.base();
    game::ApplyGameSettings(settings);
    ASSERT_TRUE(
        RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    const char* names[] = {"Ronnie", "Judd",    "Mark",  "Neil", "Kyren", "Shaun",   "Ding", "Zhao", "Luca",
                           "Barry",  "Jack",    "Kyren", "Ali",  "Gary",  "Hossein", "Mark", "Tom",  "Stuart",
                           "Ryan",   "Anthony", "Ricky", "Joe",  "Matt",  "Xiao",    "Lei"};
    for (int i = 0; i < 25; ++i) {
        std::string uid = "S";
        ASSERT_EQ(server.Submit(uid.append(std::to_string(i)), names[i], 140 - 5 * i), 200);
    }
    ASSERT_EQ(server.Submit(game::SaveSystem::saveData.kvPlayerID, "You", 112), 200);
    game::MainScript& main = *game::MainScript::instance;
    main.GoToHighScores();
    ASSERT_TRUE(RunUntilBoardShown());
    RunFrames(20);
    Picture("tavrin_leaderboard_own_row.png");

    game::SaveSystem::saveData.kvPlayerID = "NOBODY";
    game::HighScoresScript::instance->sTS = 12;
    main.GoToHighScores();
    ASSERT_TRUE(RunUntilBoardShown());
    RunFrames(20);
    Picture("tavrin_leaderboard_off_board.png");

    main.SwitchScreen(Parda::RateGameMsg);
    ASSERT_TRUE(RunUntil([&main] {
        return main.curScreen == Parda::RateGameMsg && main.screenToGoAfterMenuAnim == Parda::Null &&
               game::MainScript::btnAnimValue == 0.0f;
    }));
    RunFrames(10);
    Picture("tavrin_rate_prompt.png");

    game::NewGamePromo& promo = *game::NewGamePromo::instance;
    engine->routines.Start(&promo, promo.LoadPromoImage());
    ASSERT_TRUE(RunUntil([&promo] { return promo.wwwMoreGamesImg.done(); }));
    promo.ShowLoadedImage();
    RunFrames(5);
    Picture("tavrin_promotion.png");
    promo.OnClickMoreGamesClose();

    main.AMShowInters();
    ASSERT_TRUE(engine->scenes.Find(game::online_paths::kHouseAd).activeSelf());
    RunFrames(5);
    Picture("tavrin_house_advert.png");
}

}  // namespace
