// The statistics, rules and help panels with the real game headless and real taps: the rows after
// two frames played to their end, the rules' tabs and a page scrolled by a drag and by the wheel,
// and the help's switch and keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/StatsRows.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using game::Parda;
using support::GameHarness;

using e2e::Scenario;

// Builds the scene path of one statistics row, counting from 0. The row's title sits on this
// object itself, and its value on a child whose name the caller appends.
std::string Row(int row) {
    return std::string(game::ui_paths::kStatsContent) + "/" + game::ui_paths::kStatsRowPrefix +
           std::to_string(row);
}

// From the main menu, a frame from a position whose one shot pots the last black, to the result
// panel and back to the menu.
void PlayToTheEnd(GameHarness& game, const std::string& position) {
    // A failed ASSERT returns only from this helper, not from the test that called it, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop there too.
    ASSERT_TRUE(game.StartScenario(Scenario(position)));
    ASSERT_TRUE(game.RunUntil([&game] { return game.Main().curScreen == Parda::GameOver; },
                              20 * GameHarness::kFramesPerSecond, "the result panel"));
    // A click on something that is not showing fails, so after the change of screen the panel
    // itself is waited for before its button is clicked.
    ASSERT_TRUE(game.RunUntilShowing(Parda::GameOver));
    game.Click(game::ui_paths::kGameOverMainMenuBtn);
    ASSERT_TRUE(game.RunUntil([&game] { return game.Main().curScreen == Parda::MainMenu; },
                              10 * GameHarness::kFramesPerSecond, "the main menu"));
    // Ends with the menu showing, so that the next frame, or a click on a menu button, can follow
    // at once.
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
}

TEST(InfoPanels, TheStatisticsRowsShowTheRecordAfterTwoFrames) {
    GameHarness game(support::AtMenu());
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // Two identical frames tell totals from records: the wins add up to 2 of 2, while the highest
    // break stays at the 7 of a single black instead of growing to 14.
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game, "last-black-to-win"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game, "last-black-to-win"));

    game.Click(game::ui_paths::kMainStatsBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Stats));
    const game::SaveBlock& save = game::SaveSystem::saveData;
    // Without this, the time row could pass by showing the zero of a record that was never
    // written.
    ASSERT_GT(save.timePlayed, 0);
    // Listed in the order of the panel, as the position in this table is the row number. It needs
    // an entry for each of the kStatsRowCount rows, because the loop below indexes it that far.
    const struct {
        const char* title;
        std::string value;
    } rows[] = {
        {"GAMES WON <color=orange>[ vs CPU ]</color> :", "0 of 0"},
        {"GAMES WON <color=orange>[ PASS n PLAY ]</color> :", "2 of 2"},
        {"BALLS POCKETED :", std::to_string(save.ballsPotted)},
        {"HIGHEST BREAK :", "7"},
        {"BEST FRAME SCORE :", "37"},
        {"TOTAL TIME PLAYED :", game::FormatTime(save.timePlayed)},
    };
    for (int row = 0; row < game::kStatsRowCount; ++row) {
        SCOPED_TRACE(row);
        engine::GameObject& object = game.Find(Row(row));
        // Titles are compared as stored in the text component, colour tags included.
        EXPECT_EQ(object.GetComponent<engine::Text>()->text, rows[row].title);
        EXPECT_EQ(game.Text(Row(row) + "/" + game::ui_paths::kStatsRowValue), rows[row].value);
        // Rows hang down from the top in steps of 62: row 0 at 0, row 1 at -62, row 5 at -310.
        EXPECT_FLOAT_EQ(object.GetComponent<engine::RectTransform>()->anchoredPosition.y, -62.0f * row);
    }
    // Six rows of 62 take 372, and the content is 40 taller than that.
    EXPECT_FLOAT_EQ(
        game.Find(game::ui_paths::kStatsContent).GetComponent<engine::RectTransform>()->rect().height(),
        412.0f);
    EXPECT_EQ(game.Find(game::ui_paths::kStatsContent).childCount(), 12u) << "six bands and six rows";
}

TEST(InfoPanels, TheRulesShowOneTabAtATimeKeepTheLastChosenAndScrollTheirPage) {
    GameHarness game(support::AtMenu());
    game::MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    const auto group = [](int i) {
        return std::string(game::ui_paths::kRulesGroupPrefix) + std::to_string(i);
    };
    const auto tab = [](int i) {
        return std::string(game::ui_paths::kRulesTabBtnPrefix) + std::to_string(i);
    };
    // Checks every group and not only the chosen one, so a page left open under another is caught
    // as well.
    const auto expectShowing = [&](int shown) {
        for (int i = 0; i < game::InfoPanelsState::T_RULES_SCR; ++i)
            EXPECT_EQ(game.Find(group(i)).activeSelf(), i == shown) << "group " << i;
        const engine::GameObject& marker = main.rulesSelectedTabArrowTrans->gameObject();
        // One marker serves all the tabs by moving into the chosen button, so its parent tells
        // which tab is selected.
        EXPECT_EQ(marker.parent(), &game.Find(tab(shown)));
        EXPECT_EQ(marker.siblingIndex(), 0u) << "drawn beneath the button's label";
        EXPECT_TRUE(marker.activeSelf());
    };

    game.Click(game::ui_paths::kMainRulesBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Rules));
    // Before any tab has been tapped, the panel opens on group 3.
    expectShowing(3);
    game.Click(tab(0));
    expectShowing(0);
    game.Click(tab(5));
    expectShowing(5);
    // Leaving and coming back is what tests the memory: the panel must reopen on 5, the last tab
    // tapped, and not on the 3 it first showed.
    game.Click("Canvas/A/Rules/BackBtn");
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    game.Click(game::ui_paths::kMainRulesBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Rules));
    expectShowing(5);

    // The first page is longer than its window: a drag up shows its end, the wheel its start again.
    game.Click(tab(0));
    auto& scroll = *game.Find(group(0) + "/Scroll").GetComponent<engine::ScrollView>();
    // A page that fits its window could not scroll, and the positions checked below would mean
    // nothing.
    ASSERT_GT(scroll.scrollRange().y, 0.0f);
    // The position is 1 at the top of the page and 0 at its end.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    // Ten steps of 60 pixels pull the page 600 up, and the position has to stop at exactly 0.
    game.Drag(game.ScreenCentre(group(0)), engine::Vec2(0.0f, 60.0f), 10);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
    // The pointer is put over the page before the wheel turns, so that the page is what the wheel
    // scrolls.
    game.input.MoveMouse(game.ScreenCentre(group(0)));
    game.input.Scroll({0.0f, 20.0f});
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST(InfoPanels, TheHelpListsTheDesktopKeysAndItsSwitchDecidesWhetherItOpensBeforeAGame) {
    GameHarness game(support::AtMenu());
    game::MainScript& main = game.Main();
    // Opened through the script instead of a button, as only the panel's content and its switch
    // matter here.
    main.SwitchScreen(Parda::Help);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Help));
    EXPECT_FALSE(game.Find(game::ui_paths::kHelpGroupPC).activeSelf());
    // Each pair holds the text on the key cap and what the key does, in the order of the panel's
    // lines, Line0 to Line4.
    const char* keys[][2] = {{"ESC", "Back: pause, close a panel"},
                             {"SPACE", "Pause and resume"},
                             {"TAB", "Switch the camera view"},
                             {"\u2190 \u2192", "Nudge the aim 0.1\u00B0, SHIFT 1\u00B0"},
                             {"RETURN", "Strike at the set power"}};
    for (int i = 0; i < 5; ++i) {
        const std::string line = "Canvas/A/Help/KEYBOARD/Line" + std::to_string(i);
        EXPECT_EQ(game.Text(line + "/Cap/Key"), keys[i][0]);
        EXPECT_EQ(game.Text(line + "/Does"), keys[i][1]);
    }
    // The switch has to start on, because the first click below is expected to turn it off.
    ASSERT_TRUE(game::SaveSystem::saveData.bShowHelp);
    game.Click(game::ui_paths::kHelpShowToggle);
    EXPECT_FALSE(game::SaveSystem::saveData.bShowHelp);
    // The toggle is checked along with the saved flag, so the two cannot drift apart; the second
    // click then proves the way back.
    EXPECT_FALSE(game.Find(game::ui_paths::kHelpShowToggle).GetComponent<engine::Toggle>()->isOn());
    game.Click(game::ui_paths::kHelpShowToggle);
    EXPECT_TRUE(game::SaveSystem::saveData.bShowHelp);
}

}  // namespace
