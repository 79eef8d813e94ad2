// The settings with the real game headless and real touches: the tabs, each setting changing what
// it names in a frame (the guide drawn, the meters' side, the sound, the music, the control scheme),
// and every setting read back after a restart from the save file leaving the panel wrote.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/ui/SetupPaths.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using game::MainScript;
using game::Parda;
using game::SaveSystem;
using support::AtMenu;
using support::GameHarness;
namespace setup_paths = game::setup_paths;

// Goes in by the menu's button, as a player would, and returns with the panel fully in, so that
// callers can click its controls at once.
void OpenSettingsFromTheMenu(GameHarness& game) {
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    game.Click(game::ui_paths::kMainSettingsBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Settings));
}

// Tabs are numbered from 0, and the number is appended to the common path of the tab buttons.
void ShowTab(GameHarness& game, int tab) {
    game.Click(setup_paths::kSettingsTabBtn + std::to_string(tab));
    // The page fades in over a few frames.
    game.RunFrames(30);
}

// A press on the slider at `fraction` of its track.
void TouchSliderAt(GameHarness& game, const char* path, float fraction) {
    // The fraction is measured along the travel, centred on the slider, and not along its full
    // width. With a width of 228 the travel is 200, so a fraction of 0.25 presses 50 to the left
    // of the centre and 0.5 presses the centre itself.
    const engine::Vec2 centre = game.ScreenCentre(path);
    const float travel = game.Find(path).GetComponent<engine::RectTransform>()->size().x - 28.0f;
    // The finger is held for one frame and lifted in the next, so the slider sees both a press and
    // a release.
    game.input.Press(0, {centre.x - travel / 2 + fraction * travel, centre.y});
    game.RunFrames(1);
    game.input.Release(0);
    game.RunFrames(1);
}

// The path must name an object that carries a toggle, as the component is dereferenced directly.
engine::Toggle& ToggleAt(const GameHarness& game, const char* path) {
    return *game.Find(path).GetComponent<engine::Toggle>();
}

engine::Slider& SliderAt(const GameHarness& game, const char* path) {
    return *game.Find(path).GetComponent<engine::Slider>();
}

// True only if the wanted page is active, all the other pages are inactive and the marker hangs
// under the wanted tab's button. Checking the other pages catches two of them being shown at once.
bool ActiveGroupIs(const GameHarness& game, int tab) {
    for (int i = 0; i < game::PlayerSetupState::T_SETTINGS_GROUPS; ++i) {
        if (game.Find(setup_paths::kSettingsGroup + std::to_string(i)).activeSelf() != (i == tab))
            return false;
    }
    // The marker is a single object that moves between tabs by changing its parent, so the parent
    // tells which tab is marked.
    const engine::GameObject& marker = game.Main().settSelTabArowTrans->gameObject();
    return marker.parent() == &game.Find(setup_paths::kSettingsTabBtn + std::to_string(tab));
}

// There are three pages, numbered 0 to 2. The test steps back from 0 to 2 and forward to 0 again,
// then picks a page directly and finds it still chosen after a trip to the menu.
TEST(SettingsTest, TheTabsAndTheirStepsWrapRoundWithTheMarkerUnderTheTabShown) {
    GameHarness game(AtMenu());
    OpenSettingsFromTheMenu(game);
    EXPECT_TRUE(ActiveGroupIs(game, 0));
    game.Click(setup_paths::kSettingsPrev);
    EXPECT_TRUE(ActiveGroupIs(game, 2)) << "before the first comes the last";
    game.Click(setup_paths::kSettingsNext);
    EXPECT_TRUE(ActiveGroupIs(game, 0)) << "after the last comes the first";
    ShowTab(game, 1);
    EXPECT_TRUE(ActiveGroupIs(game, 1));
    // Drawn beneath the tab's caption.
    EXPECT_EQ(&game.Find(std::string(setup_paths::kSettingsTabBtn) + "1").child(0),
              &game.Main().settSelTabArowTrans->gameObject());
    // The tab shown survives leaving and coming back.
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    game.Click(game::ui_paths::kMainSettingsBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Settings));
    EXPECT_TRUE(ActiveGroupIs(game, 1));
}

// The guide starts at LONG, the last type, so the first click wraps round to NO GUIDE and the
// fourth arrives back at LONG.
TEST(SettingsTest, TheGuideButtonCyclesItsFourTypesWithTheirPictures) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenSettingsFromTheMenu(game);
    EXPECT_EQ(game.Text(setup_paths::kGuideText), "LONG");
    for (const char* name : {"NO GUIDE", "SHORT", "MEDIUM", "LONG"}) {
        game.Click(setup_paths::kGuideBtn);
        EXPECT_EQ(game.Text(setup_paths::kGuideText), name);
        // The saved type is also the index of its picture, so the order of the pictures must
        // follow the order of the types.
        const auto type = static_cast<std::size_t>(SaveSystem::saveData.guideType);
        EXPECT_EQ(main.settingsGuideImg->sprite, &main.resourcesComp->guideSelectionTex[type]);
    }
}

TEST(SettingsTest, SensitivityNearOneSnapsToOneAndElsewhereStays) {
    GameHarness game(AtMenu());
    OpenSettingsFromTheMenu(game);
    ShowTab(game, 1);
    const engine::Slider& slider = SliderAt(game, setup_paths::kSensitivitySlider);
    // 0.4 … 1.6: a press just off the middle lands within the snap.
    TouchSliderAt(game, setup_paths::kSensitivitySlider, 0.53f);
    // The press stands for about 0.4 + 0.53 x 1.2 = 1.036. Exact equality is right here, because
    // the snap replaces that value with 1 itself.
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(SaveSystem::saveData.sensitivityValue, 1.0f);
    // Well away from the middle, 0.4 + 0.9 x 1.2 = 1.48 must be left as it is.
    TouchSliderAt(game, setup_paths::kSensitivitySlider, 0.9f);
    EXPECT_GT(SaveSystem::saveData.sensitivityValue, 1.4f);
    EXPECT_EQ(slider.value(), SaveSystem::saveData.sensitivityValue);
}

// Counts what the silent backend has recorded. Casting to a reference throws if another backend is
// in use, so a wrong set-up cannot pass for silence.
std::size_t SoundsPlayed(const GameHarness& game) {
    return dynamic_cast<const engine::NullAudioBackend&>(game.engine.audio.backend()).played().size();
}

// Changes settings from a paused frame, then resumes and looks at the table itself: the guide's
// parts, the side of the meters, the control scheme and the sounds of a shot.
TEST(SettingsTest, EachSettingChangedFromThePausedFrameActsWhereTheGameReadsIt) {
    e2e::TableInPlay table;
    ASSERT_TRUE(table.started);
    GameHarness& game = table.game;
    MainScript& main = table.main();
    game.RunFrames(30);
    ASSERT_TRUE(game.Find(game::control_paths::kGuideDirTarget).activeSelf()) << "a LONG guide to begin with";
    // A reference, so the check after resuming sees where the meters have moved to.
    const engine::RectTransform& meters = *main.powerMetersParentRectTrans;
    EXPECT_EQ(meters.anchorMin.x, 1.0f) << "the meters start on the right";

    game.Click(game::ui_paths::kInGamePauseBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    game.Click(game::ui_paths::kPauseSettingsBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Settings));
    // Two clicks on from LONG: first NO GUIDE, then SHORT.
    game.Click(setup_paths::kGuideBtn);
    game.Click(setup_paths::kGuideBtn);
    EXPECT_EQ(game.Text(setup_paths::kGuideText), "SHORT");
    ShowTab(game, 1);
    game.Click(setup_paths::kHandModeBtn);
    EXPECT_EQ(game.Text(setup_paths::kHandModeText), "LEFT SIDE");
    EXPECT_EQ(SaveSystem::saveData.handMode[1], game::HAND_MODE::LEFT) << "both players change side";
    // Both players' schemes are changed, so the one in play is new whoever is to move.
    game.Click(std::string(setup_paths::kControlsBtn) + "0");
    game.Click(std::string(setup_paths::kControlsBtn) + "1");
    EXPECT_EQ(game.Text(std::string(setup_paths::kControlsBtn) + "0/Text"), "SET POWER");
    EXPECT_EQ(game.Text(std::string(setup_paths::kControlsBtn) + "0/Line"),
              "Set the power on the gauge, then press SHOOT.");
    ShowTab(game, 2);
    game.Click(setup_paths::kSoundToggle);
    EXPECT_FALSE(SaveSystem::saveData.soundEnabled);
    // Half way along the track is a volume of about 0.5, which the pause turns into about 0.4 at
    // the source. The source is compared with the saved value, so the small error of the touch
    // does not matter.
    TouchSliderAt(game, setup_paths::kMusicSlider, 0.5f);
    // Paused, the music plays at four fifths of the chosen volume.
    EXPECT_NEAR(main.musicAudioSource->volume, 0.8f * SaveSystem::saveData.musicVolVal, 1e-5f);
    EXPECT_NEAR(SaveSystem::saveData.musicVolVal, 0.5f, 0.02f);

    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause)) << "the settings return to the pause they came from";
    // From the pause panel itself Escape resumes the frame.
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntil([&main] { return !main.bGamePaused; }, 120, "the frame to resume"));
    // A few frames for the table to put up the guide and the meters by the new settings.
    game.RunFrames(5);
    EXPECT_TRUE(game.Find(game::control_paths::kGuideMainLine).activeSelf());
    EXPECT_TRUE(game.Find(game::control_paths::kGuideColRing).activeSelf());
    EXPECT_FALSE(game.Find(game::control_paths::kGuideDirTarget).activeSelf())
        << "a SHORT guide has no paths";
    EXPECT_EQ(meters.anchorMin.x, 0.0f) << "the meters moved to the left";
    EXPECT_TRUE(main.powerMeterSetPowerObj->activeSelf()) << "the player's new scheme is in play";
    EXPECT_FALSE(main.powerMeterDragReleaseObj->activeSelf());
    // Counted after the last click and just before the strike, so that only the shot could add to
    // it.
    const std::size_t before = SoundsPlayed(game);
    game.Strike(0.0f, 0.8f);
    ASSERT_TRUE(game.RunUntilRest());
    EXPECT_EQ(SoundsPlayed(game), before) << "no sound while sound is off";
}

// Two games run one after the other on the same folder. The first changes settings and leaves the
// panel, which writes them; the second has to start up with them.
TEST(SettingsTest, SettingsChangedAreReadBackAfterARestart) {
    const support::TempDir folder;
    support::GameOptions options = AtMenu();
    // A folder of its own keeps other saves out of the test, and sharing it is what lets the
    // second game find the first one's file.
    options.dataFolder = folder.path();
    {
        // The inner scope ends this game completely before the second one starts.
        GameHarness game(options);
        OpenSettingsFromTheMenu(game);
        game.Click(setup_paths::kGuideBtn);
        game.Click(setup_paths::kAutoAimToggle);
        game.Click(setup_paths::kTapToAimToggle);
        ShowTab(game, 1);
        game.Click(setup_paths::kHandModeBtn);
        TouchSliderAt(game, setup_paths::kSensitivitySlider, 0.1f);
        // Only the second player's scheme is stepped on, three times, while the first player's
        // stays at its default; the checks below thus show that the two are stored separately.
        for (int i = 0; i < 3; ++i) game.Click(std::string(setup_paths::kControlsBtn) + "1");
        ShowTab(game, 2);
        game.Click(setup_paths::kSoundToggle);
        TouchSliderAt(game, setup_paths::kMusicSlider, 0.25f);
        // Leaving the panel is what writes the file, so the game must not end before this.
        game.PressKey(engine::Key::Escape);
        ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    }
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilMainMenu());
    const game::SaveBlock& save = SaveSystem::saveData;
    EXPECT_EQ(save.guideType, game::GUIDE_TYPE::NO);
    EXPECT_FALSE(save.autoAimEnabled);
    EXPECT_FALSE(save.tapToAimEnabled);
    EXPECT_EQ(save.handMode[0], game::HAND_MODE::LEFT);
    // A press at 0.1 of the track gives 0.4 + 0.1 x 1.2 = 0.52; the margin allows for the touch
    // not landing exactly.
    EXPECT_NEAR(save.sensitivityValue, 0.52f, 0.02f);
    EXPECT_EQ(save.controlMode[0], game::CONTROLS::DRAG_N_RELEASE);
    EXPECT_EQ(save.controlMode[1], game::CONTROLS::POWER_FLICK);
    EXPECT_FALSE(save.soundEnabled);
    EXPECT_NEAR(save.musicVolVal, 0.25f, 0.02f);
    // And the panel shows them.
    EXPECT_EQ(game.Text(setup_paths::kGuideText), "NO GUIDE");
    EXPECT_FALSE(ToggleAt(game, setup_paths::kAutoAimToggle).isOn());
    EXPECT_FALSE(ToggleAt(game, setup_paths::kTapToAimToggle).isOn());
    EXPECT_EQ(game.Text(setup_paths::kHandModeText), "LEFT SIDE");
    // Exact, unlike the check on the saved number: the slider is set from that value and must show
    // just the same.
    EXPECT_EQ(SliderAt(game, setup_paths::kSensitivitySlider).value(), save.sensitivityValue);
    EXPECT_EQ(game.Text(std::string(setup_paths::kControlsBtn) + "1/Text"), "POWER FLICK");
    EXPECT_FALSE(ToggleAt(game, setup_paths::kSoundToggle).isOn());
    EXPECT_EQ(SliderAt(game, setup_paths::kMusicSlider).value(), save.musicVolVal);
    // At the menu the music plays at the full chosen volume, without the reduction that applies in
    // a pause.
    EXPECT_NEAR(game.Main().musicAudioSource->volume, save.musicVolVal, 1e-5f);
}

}  // namespace
