// Every object the game looks up by path in the logo and main scenes is there, with the component
// it is looked up for; and every button the main menu shows can be tapped, nothing lying over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/text/Text.h"
#include "game/control/ControlPaths.h"
#include "game/core/Logo.h"
#include "game/core/MainScript.h"
#include "game/ui/PardaNames.h"
#include "game/ui/UIAnimatorSpinControl.h"
#include "game/ui/UiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using support::GameHarness;

// What a looked-up object must carry. `Object` asks for nothing beyond its being there; each other
// kind stands for one component type in `Carries`, so a new kind needs a case there too.
enum class Kind {
    Object,
    Canvas,
    Group,
    Image,
    Text,
    Button,
    Toggle,
    Particles,
    Controller,
    Logo,
    Mesh,
    Line,
    Rect,
    SpinAnimator
};

// The kind defaults to `Object`, so an entry with a bare path checks presence alone.
struct Lookup {
    std::string path;
    Kind kind = Kind::Object;
};

// Turns the result of `GetComponent` into a yes or no. The caller has already found the object, so
// there is no null to deal with here.
bool Carries(const engine::GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Object:
            // The object was found before this is called, and that is all this kind asks.
            return true;
        case Kind::Canvas:
            return object.GetComponent<engine::Canvas>();
        case Kind::Group:
            return object.GetComponent<engine::CanvasGroup>();
        case Kind::Image:
            return object.GetComponent<engine::Image>();
        case Kind::Text:
            return object.GetComponent<engine::Text>();
        case Kind::Button:
            return object.GetComponent<engine::Button>();
        case Kind::Toggle:
            return object.GetComponent<engine::Toggle>();
        case Kind::Particles:
            return object.GetComponent<engine::UiParticleSystem>();
        case Kind::Controller:
            return object.GetComponent<game::MainScript>();
        case Kind::Logo:
            return object.GetComponent<game::Logo>();
        case Kind::Mesh:
            return object.GetComponent<engine::MeshRenderer>();
        case Kind::Line:
            return object.GetComponent<engine::LineRenderer>();
        case Kind::Rect:
            return object.GetComponent<engine::RectTransform>();
        case Kind::SpinAnimator:
            return object.GetComponent<game::UIAnimatorSpinControl>();
    }
    // The switch has no default, which lets a compiler warn about a kind without a case. Such a
    // kind would end here and fail its lookup instead of passing unnoticed.
    return false;
}

// Goes through the whole list whatever fails, so one run names all the missing paths and
// components rather than the first.
void ExpectEveryLookup(const GameHarness& game, const std::vector<Lookup>& lookups) {
    for (const Lookup& lookup : lookups) {
        // `TryFind` gives null for a missing object, which is reported and skipped, as `Carries`
        // needs a real one.
        const engine::GameObject* object = game.TryFind(lookup.path);
        if (!object) {
            ADD_FAILURE() << "missing: " << lookup.path;
            continue;
        }
        EXPECT_TRUE(Carries(*object, lookup.kind))
            << lookup.path << " lacks the component it is looked up for";
    }
}

// A fixed list is enough for the logo scene; the main scene's is built by a function because part
// of it is generated in loops.
const std::vector<Lookup> kLogoLookups = {
    {"LogoController", Kind::Logo},
    {"Canvas/Parent/Logo", Kind::Group},
    {"Canvas/Parent/LoadingGroup"},
    {"Canvas/Parent/LoadingGroup/LoadingBack/LoadingProgress", Kind::Image},
    {"Canvas/Parent/BlackFade", Kind::Group},
};

// Starts from the single paths and then appends the families that differ by a number or a name:
// player panels, result blocks, rules pages, statistics rows, buttons and panels. The order does
// not matter to the check.
std::vector<Lookup> MainLookups() {
    std::vector<Lookup> lookups = {
        {"MainScriptObj", Kind::Controller},
        {"FirstLoadingParent"},
        {"FirstLoadingParent/CanvasFirstLoading", Kind::Canvas},
        {"FirstLoadingParent/CanvasFirstLoading/LoadingGroup"},
        {"FirstLoadingParent/CanvasFirstLoading/ConsentGroup"},
        {"FirstLoadingParent/CanvasFirstLoading/ConsentGroup/StartBtn", Kind::Button},
        {"FirstLoadingParent/CanvasFirstLoading/ConsentGroup/PrivacyPolicyBtn", Kind::Button},
        {"FirstLoadingParent/CanvasFirstLoading/Name", Kind::Group},
        {"Canvas", Kind::Canvas},
        {"Canvas/A/GameName"},
        {"Canvas/A/TouchParticle"},
        {game::ui_paths::kTouchParticleSystem, Kind::Particles},
        {"Canvas/A/Keyboard"},
        {"Canvas/A/HighScores/HighScoresParent"},
        {"Canvas/A/MessageBox/Box"},
        {"Canvas/A/Help/ShowHelpEnabled", Kind::Toggle},
        {game::ui_paths::kHelpGroupPC},
        {"Canvas/A/ModeTypeSelect/ButtonsParent/Title", Kind::Text},
        {game::ui_paths::kAboutVersion, Kind::Text},
        {game::ui_paths::kMainLeaderboardBadge},
        {game::ui_paths::kInGameOkBtn, Kind::Button},
        {game::ui_paths::kEnterNamePlayer0Text, Kind::Text},
        {game::ui_paths::kEnterNamePlayer1Text, Kind::Text},
        {game::ui_paths::kEnterNameStartBtn, Kind::Button},
        {game::ui_paths::kEnterNameError},
        {game::ui_paths::kInGamePauseBtn, Kind::Button},
        {game::ui_paths::kNotification, Kind::Group},
        {game::ui_paths::kNotificationText, Kind::Text},
        {game::ui_paths::kMsgBoxMessage, Kind::Text},
        {game::ui_paths::kMsgBoxBtn1, Kind::Button},
        {game::ui_paths::kMsgBoxBtn2, Kind::Button},
        {game::ui_paths::kMsgBoxBtn1Text, Kind::Text},
        {game::ui_paths::kMsgBoxBtn2Text, Kind::Text},
        {game::ui_paths::kInGamePlayersParent},
        {game::ui_paths::kInGameTurnIndicator},
        {game::ui_paths::kInGameBallOn, Kind::Image},
        {game::ui_paths::kInGameBallOnNext, Kind::Image},
        {game::ui_paths::kInGameBottomText, Kind::Text},
        {game::ui_paths::kPauseStatsText, Kind::Text},
        {game::ui_paths::kGameOverTitle, Kind::Text},
        {game::ui_paths::kGameOverWinner},
        {game::ui_paths::kGameOverParticles, Kind::Particles},
        {game::ui_paths::kGameOverRackText, Kind::Text},
        {game::ui_paths::kGameOverPlayAgainBtn, Kind::Button},
        {game::ui_paths::kGameOverMainMenuBtn, Kind::Button},
        {std::string(game::ui_paths::kGameOverPlayAgainBtn) + "/Text", Kind::Text},
        {std::string(game::ui_paths::kGameOverMainMenuBtn) + "/Text", Kind::Text},
        {std::string(game::ui_paths::kGameOverPlayAgainBtn) + "/ImageAgain"},
        {std::string(game::ui_paths::kGameOverPlayAgainBtn) + "/ImageNext"},
    };
    // The number sits in the middle of the path: prefix, then 1 or 2, then the scaled parent that
    // holds name, score and avatar.
    for (const std::string player : {"1", "2"}) {
        const std::string panel =
            game::ui_paths::kInGamePlayerPrefix + player + game::ui_paths::kInGamePlayerScaleParent;
        lookups.push_back({panel});
        lookups.push_back({panel + "/Name", Kind::Text});
        lookups.push_back({panel + "/Score", Kind::Text});
        lookups.push_back({panel + "/Avatar", Kind::Image});
    }
    // The result blocks are numbered from 0, unlike the in-game panels above, which are numbered
    // from 1.
    for (const std::string block : {"0", "1"}) {
        const std::string path = game::ui_paths::kGameOverPlayer + block;
        lookups.push_back({path});
        lookups.push_back({path + "/Text", Kind::Text});
        lookups.push_back({path + "/ScoreText", Kind::Text});
    }
    // Taken from the game's own list, so a back button added there is checked here without a
    // change.
    for (const char* back : game::ui_paths::kBackButtons) lookups.push_back({back, Kind::Button});
    // Pages and tabs share their numbers, from 0 up to one below the count, so a page without its
    // tab button, or the reverse, is found.
    for (int i = 0; i < game::InfoPanelsState::T_RULES_SCR; ++i) {
        lookups.push_back({game::ui_paths::kRulesGroupPrefix + std::to_string(i)});
        lookups.push_back({game::ui_paths::kRulesTabBtnPrefix + std::to_string(i), Kind::Button});
    }
    // Two rows stand for the whole statistics list.
    for (const std::string row : {"0", "5"}) {
        const std::string title =
            std::string(game::ui_paths::kStatsContent) + "/" + game::ui_paths::kStatsRowPrefix + row;
        // The row object carries its title text itself, and the value is a child beneath it. Both
        // need a `Text`.
        lookups.push_back({title, Kind::Text});
        lookups.push_back({title + "/" + game::ui_paths::kStatsRowValue, Kind::Text});
    }
    // The two console fields are checked for presence alone, the two buttons for their component
    // too.
    lookups.push_back({game::ui_paths::kConsoleInputCmdField});
    lookups.push_back({game::ui_paths::kConsoleDebugDataField});
    lookups.push_back({game::ui_paths::kConsoleEnterBtn, Kind::Button});
    lookups.push_back({game::ui_paths::kConsoleBackBtn, Kind::Button});
    lookups.push_back({game::ui_paths::kFps, Kind::Text});
    // These paths are relative to "Canvas/A/", which the loop puts in front: "Pause/HelpBtn" is
    // looked up as "Canvas/A/Pause/HelpBtn".
    for (const char* button : {"MainMenu/CustomizeBtn",
                               "MainMenu/SettingsBtn",
                               "MainMenu/ExitBtn",
                               "MainMenu/IconsGroup/AboutBtn",
                               "MainMenu/IconsGroup/GMGBtn",
                               "MainMenu/IconsGroup/StatsBtn",
                               "MainMenu/ButtonsParent/Contents/SnookerBtn",
                               "MainMenu/ButtonsParent/Contents/LeaderboardBtn",
                               "MainMenu/ButtonsParent/Contents/PracticeBtn",
                               "MainMenu/ButtonsParent/Contents/RulesBtn",
                               "ModeTypeSelect/ButtonsParent/1PlayerBtn",
                               "ModeTypeSelect/ButtonsParent/2PlayerBtn",
                               "About/RateThisGame",
                               "About/TextGroup/Version",
                               "About/TextGroup/KVWebsite",
                               "About/TextGroup/PrivacyPolicy",
                               "About/FacebookBtn",
                               "About/TwitterBtn",
                               "About/YouTubeBtn",
                               "Pause/ButtonsParent/ResumeBtn",
                               "Pause/ButtonsParent/RestartBtn",
                               "Pause/ButtonsParent/SettingsBtn",
                               "Pause/ButtonsParent/QuitBtn",
                               "Pause/SelectCueBtn",
                               "Pause/CustomizeBtn",
                               "Pause/RulesBtn",
                               "Pause/HelpBtn",
                               "Pause/ConcedeBtn",
                               "Settings/ResetGameBtn"}) {
        lookups.push_back({std::string("Canvas/A/") + button, Kind::Button});
    }
    // Each index is used as the enum's value, so the names must stand in the enum's order. Values
    // that have no panel are passed over, and a panel added to the table is covered without a
    // change here.
    for (std::size_t value = 0; value < game::kPardaNames.size(); ++value) {
        const auto panel = static_cast<game::Parda>(value);
        if (game::HasPanel(panel)) lookups.push_back({game::PanelPath(panel)});
    }
    return lookups;
}

// The cue, the guide and the spin control, in the table and main scenes.
std::vector<Lookup> ControlLookups() {
    namespace paths = game::control_paths;
    // The drawn parts are asked for their renderer, a line for the cue's shadow and a mesh for the
    // guide, while entries such as `kGuideMainLine` itself need only be there.
    std::vector<Lookup> lookups = {
        {paths::kCueParent},
        {paths::kCueObj},
        {paths::kCueGroup},
        {paths::kCueSetPos},
        {paths::kCueSetPosHoldingParent},
        {paths::kCueSetPosHoldingRotator},
        {paths::kCueShadow},
        {paths::kCueShadowMesh, Kind::Line},
        {paths::kGuideMainLine},
        {paths::kGuideMainLineMesh, Kind::Mesh},
        {paths::kGuideColRing},
        {paths::kGuideColRingMesh, Kind::Mesh},
        {paths::kGuideDirCueBall},
        {paths::kGuideDirCueBallScaler},
        {paths::kGuideDirCueBallMesh, Kind::Mesh},
        {paths::kGuideDirTarget},
        {paths::kGuideDirTargetScaler},
        {paths::kGuideDirTargetMesh, Kind::Mesh},
        {paths::kPlaceCueBtn, Kind::Button},
        {paths::kSpinBtn, Kind::Button},
        {paths::kSpinThumbInsideBtn, Kind::Rect},
        {paths::kSpinControlGroup, Kind::SpinAnimator},
        {paths::kSpinSetThumb, Kind::Rect},
        {paths::kSpinControlOkBtn, Kind::Button},
        {paths::kCueTouch},
        {paths::kLsb, Kind::Rect},
        {paths::kOkBtnParent, Kind::Rect},
        {paths::kCameraBtn, Kind::Button},
        {paths::kPowerMeters, Kind::Group},
        {paths::kSetPower},
        {paths::kSetPowerSlider},
        {paths::kSetPowerFill, Kind::Image},
        {paths::kSetPowerStrikeBtn, Kind::Button},
        {paths::kDragRelease},
        {paths::kDragReleaseSlider},
        {paths::kDragReleaseFill, Kind::Image},
        {paths::kPowerFlick},
        {paths::kPowerFlickSlider},
        {paths::kPowerFlickFill, Kind::Image},
        {paths::kHelpHandParent},
        {paths::kHelpHandFlipper, Kind::Rect},
        {paths::kHelpHand, Kind::Group},
        {paths::kHelpTextRight, Kind::Text},
        {paths::kHelpTextLeft, Kind::Text},
        {paths::kPowerValDisplay, Kind::Group},
        {paths::kPowerValDisplayText, Kind::Text},
        {paths::kBallInHandUI, Kind::Group},
        {paths::kBallInHandForCamRotate, Kind::Button},
        {paths::kBallInHandIndicator},
        {paths::kBallInHandIndicatorParent},
        {paths::kBallInHandIndicatorMeshPool, Kind::Mesh},
    };
    // Each stick in the list must carry a mesh renderer on the object the path names, not merely
    // exist.
    for (const char* stick : paths::kCueSticks) lookups.push_back({stick, Kind::Mesh});
    // Balls are named by their number from 1, so the bound is included: ball 7's touch area is
    // looked for under "BallsParent/pool/7/". The cue ball is not part of this range.
    for (int number = 1; number <= game::SharedConstants::T_SB_COUNT; ++number)
        lookups.push_back({"BallsParent/pool/" + std::to_string(number) + "/" + paths::kBallTouchName});
    return lookups;
}

TEST(ScenePathsTest, EveryObjectTheLogoSceneLooksUpIsThere) {
    const GameHarness game;
    // No frames are run first: the logo scene has to be complete as soon as the harness is built.
    ExpectEveryLookup(game, kLogoLookups);
}

TEST(ScenePathsTest, EveryObjectTheMainSceneLooksUpIsThere) {
    GameHarness game;
    // The main scene's objects are looked up once the menu has been reached, so the run has to get
    // there before either list means anything.
    ASSERT_TRUE(game.RunUntilMainMenu());
    // Checked before the cue is brought out, so these paths are tested as start-up leaves them.
    ExpectEveryLookup(game, MainLookups());
    // Put away at start-up, the cue rests off its pivot: it is looked up where it stands in play.
    game.Main().ToggleSelectedCue(true);
    ExpectEveryLookup(game, ControlLookups());
}

TEST(ScenePathsTest, EveryTextOfTheMainSceneCanBeRead) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());
    // Hidden panels too: a label sized from an empty place would be there and draw nothing.
    for (const engine::Text* text : game.Find("Canvas").GetComponentsInChildren<engine::Text>(true)) {
        // Not fatal, so one run lists each label with a size of zero, named by its path.
        EXPECT_GT(text->fontSize, 0.0f) << text->gameObject().Path();
    }
}

TEST(ScenePathsTest, EveryButtonTheMainMenuShowsAnswersATap) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilMainMenu());
    // Called without the `true` used for the texts above, so hidden buttons are left out: no tap
    // could reach them. The list is taken once, and the loop goes on using its pointers while
    // screens change.
    const std::vector<engine::Button*> buttons =
        game.Find("Canvas/A/MainMenu").GetComponentsInChildren<engine::Button>();
    // Keeps the loop from passing on an empty or nearly empty menu. `MainLookups` names ten menu
    // buttons, so this leaves room for two that are hidden.
    ASSERT_GE(buttons.size(), 8u);
    // The menu must be showing before the first tap; the end of the loop sees to the same for the
    // taps after it.
    ASSERT_TRUE(game.RunUntilShowing(game::Parda::MainMenu));
    for (engine::Button* button : buttons) {
        const std::string path = button->gameObject().Path();
        SCOPED_TRACE(path);
        // A fresh counter for each button, so a tap that landed on the wrong one cannot be made up
        // for by another.
        int taps = 0;
        button->onClick.AddListener(button, [&] { ++taps; });
        // The tap goes through the interface at the button's place, so something lying over it
        // would take the tap and leave the count at 0.
        game.Click(path);
        // Exactly one: 0 means that the tap did not arrive, 2 that it was delivered twice.
        EXPECT_EQ(taps, 1);
        // The listener refers to `taps`, which ends with this pass of the loop, so it must not
        // stay on the button. This clears the button's other listeners too, which does no harm
        // here as each button is tapped once.
        button->onClick.RemoveAllListeners();
        // The button's own action may have taken the menu away; the next is tapped on it again.
        game.Main().SwitchScreen(game::Parda::MainMenu);
        // Fatal, because with the menu still away the remaining buttons would all fail for a
        // reason that is not their own.
        ASSERT_TRUE(game.RunUntilShowing(game::Parda::MainMenu));
    }
}

}  // namespace
