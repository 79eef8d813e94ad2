// The table's look as the player chooses it: each choice steps round its list, says what it is on the
// Customize panel, dresses the shared materials, and comes back on the next launch from the save
// record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/BlurEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/ui/UiPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using support::GameHarness;

// Gives the shared material itself, so a reference taken once goes on showing what the game
// changes later. The object at the path must have a MeshRenderer with a material set.
engine::Material& MaterialOf(const GameHarness& game, const char* path) {
    return *game.Find(path).GetComponent<engine::MeshRenderer>()->sharedMaterial;
}

// Each test gets a game of its own, already at the main menu, so the choices start from their
// defaults.
class TableAppearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
        // resources still null.
        ASSERT_TRUE(game.RunUntilMainMenu());
        resources = game.Find("ResourcesObj").GetComponent<game::ResourcesTavrin>();
    }

    GameHarness game;
    // Not owned: it points into the game's scene and is valid only as long as the game above.
    game::ResourcesTavrin* resources = nullptr;
};

TEST_F(TableAppearanceTest, EachButtonStepsRoundItsChoicesAndDressesTheTable) {
    game::MainScript& main = game.Main();
    engine::Material& cloth = MaterialOf(game, "LevelParent/Table/tableTop");
    // One entry more than there are cloths, to see the list wrap. The start is GREEN at index 0;
    // press 0 selects 1, BLUE, press 5 selects 6 % 6 = 0, GREEN, and press 6 is back at BLUE.
    const std::vector<std::string> cloths = {"BLUE", "RED", "YELLOW", "GRAY", "GREEN DARK", "GREEN", "BLUE"};
    EXPECT_EQ(game.Text("Canvas/A/Customize/TableBtn/TextDyna"), "GREEN");
    for (std::size_t press = 0; press < cloths.size(); ++press) {
        main.OnClickTableSelection();
        const auto selected = static_cast<std::size_t>(game::SaveSystem::saveData.selectedTable);
        EXPECT_EQ(selected, (press + 1) % 6);
        EXPECT_EQ(game.Text("Canvas/A/Customize/TableBtn/TextDyna"), cloths[press]);
        // Pointers are compared, so the material must show the very texture held in the resources
        // at the selected index.
        EXPECT_EQ(cloth.mainTexture(), resources->tableTextures[selected].get());
    }

    // NONE is index 0 and comes last here because the first press moves on to 1. The sixth press
    // wraps back to it.
    const std::vector<std::string> patterns = {"1 of 5", "2 of 5", "3 of 5", "4 of 5", "5 of 5", "NONE"};
    EXPECT_EQ(game.Text("Canvas/A/Customize/PatternBtn/TextDyna"), "NONE");
    EXPECT_EQ(cloth.GetTexture("_Detail2"), nullptr);
    for (std::size_t press = 0; press < patterns.size(); ++press) {
        main.OnClickPatternSelection();
        const auto selected = static_cast<std::size_t>(game::SaveSystem::saveData.selectedPattern);
        EXPECT_EQ(game.Text("Canvas/A/Customize/PatternBtn/TextDyna"), patterns[press]);
        EXPECT_EQ(cloth.GetTexture("_Detail2"), resources->tablePatterns[selected].get());
        // Holds in both directions: NONE clears the detail texture, and each of the five patterns
        // has to set one. Without this, an empty slot in tablePatterns would match an empty
        // material unnoticed.
        EXPECT_EQ(selected == 0, cloth.GetTexture("_Detail2") == nullptr);
    }

    engine::Material& frame = MaterialOf(game, "LevelParent/Table/tableP1");
    engine::Material& legs = MaterialOf(game, "LevelParent/Table/tableP2");
    // In the order the presses reach them: DARK is index 0 and the starting choice, so the first
    // press gives LIGHT, index 1, and the second returns to DARK.
    const struct {
        const char* text;
        engine::Vec4 frameTint;
        engine::Vec4 legsTint;
        bool shadow;
    } borders[] = {{"LIGHT",
                    {26 / 255.0f, 24 / 255.0f, 19 / 255.0f, 1},
                    {11 / 255.0f, 11 / 255.0f, 11 / 255.0f, 1},
                    false},
                   {"DARK",
                    {70 / 255.0f, 66 / 255.0f, 61 / 255.0f, 1},
                    {40 / 255.0f, 30 / 255.0f, 25 / 255.0f, 1},
                    true}};
    for (const auto& border : borders) {
        main.OnClickBorderSelection();
        const auto selected = static_cast<std::size_t>(game::SaveSystem::saveData.selectedBorder);
        EXPECT_EQ(game.Text("Canvas/A/Customize/BorderBtn/TextDyna"), border.text);
        EXPECT_EQ(frame.mainTexture(), resources->borderTextures[selected].get());
        EXPECT_EQ(legs.mainTexture(), resources->borderTextures[selected].get());
        // Frame and legs share the border texture but take their reflections from separate cubemap
        // lists, both indexed by the same choice.
        EXPECT_EQ(frame.GetTexture("_Cube"), resources->borderCubemaps[selected].get());
        EXPECT_EQ(legs.GetTexture("_Cube"), resources->legsCubemaps[selected].get());
        // The tints are compared exactly, so they have to come from the same byte values divided
        // by 255.
        EXPECT_EQ(frame.GetColor("_ReflColor"), border.frameTint);
        EXPECT_EQ(legs.GetColor("_ReflColor"), border.legsTint);
        EXPECT_EQ(game.Find("LevelParent/Table/tableLegShadow").activeSelf(), border.shadow) << border.text;
    }
    // Every cloth is a picture of its own.
    for (std::size_t i = 0; i < resources->tableTextures.size(); ++i) {
        ASSERT_NE(resources->tableTextures[i], nullptr);
        // Looks only at earlier pictures, so each pair is compared once, and those were already
        // found not to be null.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(resources->tableTextures[i], resources->tableTextures[j]);
    }
    EXPECT_NE(resources->borderTextures[0], resources->borderTextures[1]);
}

TEST(TableAppearance, TheSavedLookIsAppliedAtStartUpAndAnOddValueLeavesTheTableAlone) {
    support::TempDir folder;
    {
        // The inner block ends the first game before the second is built on the same folder.
        GameHarness first({.dataFolder = folder.path()});
        ASSERT_TRUE(first.RunUntilMainMenu());
        // As leaving the Customize panel saves: the record in memory, written to the file.
        game::SaveSystem saves(folder.path());
        // Assigned after saves is built, because constructing a SaveSystem reads the file into
        // this static record and would overwrite the three values.
        game::SaveSystem::saveData.selectedTable = 3;
        game::SaveSystem::saveData.selectedPattern = 2;
        game::SaveSystem::saveData.selectedBorder = 1;
        saves.Save();
    }
    GameHarness second({.dataFolder = folder.path()});
    ASSERT_TRUE(second.RunUntilMainMenu());
    // The indices saved above, read back as text: cloth 3 is YELLOW, pattern 2 is "2 of 5" and
    // border 1 is LIGHT, which goes without the leg shadow.
    EXPECT_EQ(second.Text("Canvas/A/Customize/TableBtn/TextDyna"), "YELLOW");
    EXPECT_EQ(second.Text("Canvas/A/Customize/PatternBtn/TextDyna"), "2 of 5");
    EXPECT_EQ(second.Text("Canvas/A/Customize/BorderBtn/TextDyna"), "LIGHT");
    const auto& resources = *second.Find("ResourcesObj").GetComponent<game::ResourcesTavrin>();
    EXPECT_EQ(MaterialOf(second, "LevelParent/Table/tableTop").mainTexture(),
              resources.tableTextures[3].get());
    EXPECT_FALSE(second.Find("LevelParent/Table/tableLegShadow").activeSelf());

    // There are only borders 0 and 1. Given 7, ChangeTableBorder must leave both the text and the
    // texture of border 1 as they were.
    game::SaveSystem::saveData.selectedBorder = 7;
    second.Main().ChangeTableBorder();
    EXPECT_EQ(second.Text("Canvas/A/Customize/BorderBtn/TextDyna"), "LIGHT");
    EXPECT_EQ(MaterialOf(second, "LevelParent/Table/tableP1").mainTexture(),
              resources.borderTextures[1].get());
}

// A player opens the panel from the main menu, taps each choice once and leaves; the next launch
// finds the table as he left it, and he taps on. Six launches take each choice once round its list.
TEST(TableAppearance, EachChoiceMadeOnThePanelSurvivesARestart) {
    const char* cloths[] = {"BLUE", "RED", "YELLOW", "GRAY", "GREEN DARK", "GREEN"};
    const char* patterns[] = {"1 of 5", "2 of 5", "3 of 5", "4 of 5", "5 of 5", "NONE"};
    const char* borders[] = {"LIGHT", "DARK"};
    support::TempDir folder;
    // Seven launches for six rounds of taps: the first has nothing to check yet, and the seventh
    // only checks what the sixth left.
    for (int launch = 0; launch <= 6; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch + 1));
        GameHarness game({.start = support::StartAt::Menu, .dataFolder = folder.path()});
        // Looked up anew on each launch, as the scene and its textures belong to that launch's
        // game.
        const auto& resources = *game.Find("ResourcesObj").GetComponent<game::ResourcesTavrin>();
        if (launch > 0) {
            // The index of the tap made in the launch before. On launch = 4 it is 3: GRAY with
            // texture 4, "4 of 5" with pattern 4, and DARK with border texture (3 + 1) % 2 = 0. On
            // launch = 6 the cloth and the pattern are back at index 0.
            const auto last = static_cast<std::size_t>(launch - 1);
            EXPECT_EQ(game.Text(std::string(game::ui_paths::kCustomizeTableBtn) +
                                game::ui_paths::kCustomizeValueText),
                      cloths[last]);
            EXPECT_EQ(game.Text(std::string(game::ui_paths::kCustomizePatternBtn) +
                                game::ui_paths::kCustomizeValueText),
                      patterns[last]);
            EXPECT_EQ(game.Text(std::string(game::ui_paths::kCustomizeBorderBtn) +
                                game::ui_paths::kCustomizeValueText),
                      borders[last % 2]);
            EXPECT_EQ(MaterialOf(game, "LevelParent/Table/tableTop").mainTexture(),
                      resources.tableTextures[(last + 1) % 6].get());
            EXPECT_EQ(MaterialOf(game, "LevelParent/Table/tableTop").GetTexture("_Detail2"),
                      resources.tablePatterns[(last + 1) % 6].get());
            EXPECT_EQ(MaterialOf(game, "LevelParent/Table/tableP1").mainTexture(),
                      resources.borderTextures[(last + 1) % 2].get());
        }
        // Placed after the checks so that the last round of taps is still verified.
        if (launch == 6) break;
        ASSERT_TRUE(game.RunUntilShowing(game::Parda::MainMenu));
        game.Click(game::ui_paths::kMainCustomizeBtn);
        ASSERT_TRUE(game.RunUntilShowing(game::Parda::Customize));
        // The view is changed by hanging the camera under another parent, so the parent tells
        // which view is in use.
        EXPECT_EQ(game.Main().camObjTrans->parent(), game.Main().camParentObjCustomizeTransform);
        for (const char* button : {game::ui_paths::kCustomizeTableBtn, game::ui_paths::kCustomizePatternBtn,
                                   game::ui_paths::kCustomizeBorderBtn})
            game.Click(button);
        // Leaving by the back button is what saves the choices; the next launch reads them from
        // the folder.
        game.Click("Canvas/A/Customize/BackBtn");
        ASSERT_TRUE(game.RunUntilShowing(game::Parda::MainMenu));
        EXPECT_EQ(game.Main().camObjTrans->parent(), game.Main().camParentObjMainMenuTransform);
    }
}

// From a paused frame the panel shows the table sharp from the customisation view; leaving it
// goes back to the pause panel, blurred again, with the camera back on the player's view.
TEST(TableAppearance, FromThePausePanelTheTableIsSeenSharpAndBlurredAgainOnLeaving) {
    GameHarness game(support::AtMenu());
    game::MainScript& main = game.Main();
    game::SaveSystem::saveData.bShowHelp = false;
    ASSERT_TRUE(game.StartMatch(game::MatchChoice(game::MODE_TYPE::VS_HUMAN)));
    game.Click(game::ui_paths::kInGamePauseBtn);
    ASSERT_TRUE(game.RunUntilShowing(game::Parda::Pause));
    game.RunFrames(60);
    // Fatal, because finding the blur off later proves nothing unless it was on here.
    ASSERT_TRUE(main.camBlurComp->enabled());
    // Kept to compare after the visit, which must not change the player's camera mode.
    const game::CAMERA_MODE playing = main.cameraMode;

    game.Click(game::ui_paths::kPauseCustomizeBtn);
    ASSERT_TRUE(game.RunUntilShowing(game::Parda::Customize));
    game.RunFrames(60);
    EXPECT_FALSE(main.camBlurComp->enabled()) << "the table is seen sharply";
    EXPECT_EQ(main.camObjTrans->parent(), main.camParentObjCustomizeTransform);
    // Customising is a detour within the pause: the frame must not start running behind the panel.
    EXPECT_TRUE(main.bGamePaused);

    game.Click(game::ui_paths::kCustomizeTableBtn);
    // The record started at cloth 0, so a single tap gives 1.
    EXPECT_EQ(game::SaveSystem::saveData.selectedTable, 1);
    game.Click("Canvas/A/Customize/BackBtn");
    ASSERT_TRUE(game.RunUntilShowing(game::Parda::Pause));
    game.RunFrames(60);
    EXPECT_TRUE(main.camBlurComp->enabled()) << "the paused game is blurred again";
    EXPECT_NE(main.camObjTrans->parent(), main.camParentObjCustomizeTransform);
    EXPECT_EQ(main.cameraMode, playing);
    EXPECT_TRUE(main.bGamePaused);
    // Leaving the panel wrote the record.
    game::SaveSystem::saveData.selectedTable = 0;
    // Constructing a SaveSystem loads the file into the static record. With 0 just put in memory,
    // the 1 expected below can only come from the file.
    game::SaveSystem reread(game.dataFolder());
    EXPECT_EQ(game::SaveSystem::saveData.selectedTable, 1);
}

}  // namespace
