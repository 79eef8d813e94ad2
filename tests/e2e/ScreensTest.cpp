// The screens with the real game headless and real taps: the way from the main menu into a frame
// and back, every panel's back key, the transition on real time, the message box, the toast, the
// player panels, the pause text and the result panel.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/render/BlurEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/PardaNames.h"
#include "game/ui/UiPaths.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using game::MainScript;
using game::MatchChoice;
using game::MODE_TYPE;
using game::Parda;
using game::TURN;
using support::AtMenu;
using support::GameHarness;

// Brings `panel` in as the game would and waits until it has flown in.
void Show(GameHarness& game, Parda panel) {
    // Asking for the switch does not finish it: frames have to run before the panel is usable, so
    // the wait belongs here and callers can press keys straight after. The helper returns void
    // because gtest's fatal assertions need that.
    game.Main().SwitchScreen(panel);
    ASSERT_TRUE(game.RunUntilShowing(panel));
}

// Looks the name up by the panel's slot and copies it into a string, so that a caller can append
// to it when labelling a failure.
std::string PanelName(Parda panel) { return std::string(game::kPardaNames[game::SlotOf(panel)]); }

// Walks two routes in one game. The first picks one player and retreats, once by Escape and once
// by the panel's own button. The second picks two players, goes on into the frame and leaves it
// through the pause and its question.
TEST(ScreensTest, FromTheMainMenuIntoAFrameAndBackByTouchAndByTheBackKey) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    // The second route expects to reach InGame straight from the names, so the help flag is
    // cleared before anything is clicked.
    game::SaveSystem::saveData.bShowHelp = false;
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    game.Click(game::ui_paths::kMainSnookerBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::ModeTypeSelect));
    EXPECT_EQ(game.Text(game::ui_paths::kModeTypeTitle), "SNOOKER");
    game.Click(game::ui_paths::kModeType1PlayerBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
    EXPECT_EQ(main.modeType, MODE_TYPE::VS_CPU);
    // A target of 1 sends the title away and 0 brings it back; the title's own test further down
    // follows the same scale through gameNamePos.
    EXPECT_EQ(main.gameNameTargetPos, 1.0f);

    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::ModeTypeSelect));
    EXPECT_EQ(main.gameNameTargetPos, 0.0f);
    // The play-type choice's own back button.
    game.Click(game::ui_paths::kBackButtons[0]);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));

    game.Click(game::ui_paths::kMainSnookerBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::ModeTypeSelect));
    game.Click(game::ui_paths::kModeType2PlayerBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
    // The names go straight into the text components, so no typing has to be simulated before the
    // start button is pressed.
    main.enterNamePlayerBtnTexts[0]->text = "Ann";
    main.enterNamePlayerBtnTexts[1]->text = "Bob";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    // The screen alone is not enough here: the toss must be done too. Ten seconds of frames is the
    // limit, not the expected time.
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::InGame && main.bTossDone; },
                              10 * GameHarness::kFramesPerSecond, "the frame"));
    EXPECT_EQ(main.modeType, MODE_TYPE::VS_HUMAN);

    // curScreen already names InGame, but the pause button can be tapped reliably only once the
    // panel has flown in, hence a second wait.
    ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
    game.Click(game::ui_paths::kInGamePauseBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    game.Click(game::ui_paths::kPauseQuitBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MessageBox));
    // The second button confirms and the first one cancels, so this tap is what really leaves the
    // frame.
    game.Click(game::ui_paths::kMsgBoxBtn2);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // The paused flag must go with the frame. The back key reads it to choose between Pause and
    // MainMenu, so a flag left set would misdirect Settings, Rules and others opened later from
    // the menu.
    EXPECT_FALSE(main.bGamePaused);
}

// One row of the back key's table: the panel it is pressed on, the two pieces of state that can
// change the route, and the panel expected afterwards.
struct BackCase {
    Parda from;
    bool paused;
    MODE_TYPE modeType;
    Parda to;
};

// Runs the table through a single game. Each row therefore sets its own state, presses Escape once
// the panel is in, and finishes on the main menu so that the next row starts from the same place.
TEST(ScreensTest, TheBackKeyLeadsFromEachPanelWhereItsActionSays) {
    // Some panels appear twice because their way back depends on state. EnterName returns to
    // MainMenu in PRACTICE, which has no play type to choose, but to ModeTypeSelect in VS_CPU.
    // Settings returns to MainMenu normally and to Pause when paused. Loading has the same panel
    // on both sides because the key must do nothing there.
    const BackCase cases[] = {
        {Parda::ModeTypeSelect, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::About, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::RateGameMsg, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::EnterName, false, MODE_TYPE::PRACTICE, Parda::MainMenu},
        {Parda::EnterName, false, MODE_TYPE::VS_CPU, Parda::ModeTypeSelect},
        {Parda::SelectAvatar, false, MODE_TYPE::VS_CPU, Parda::EnterName},
        {Parda::Settings, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::Settings, true, MODE_TYPE::VS_CPU, Parda::Pause},
        {Parda::Rules, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::Rules, true, MODE_TYPE::VS_CPU, Parda::Pause},
        {Parda::Customize, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::Customize, true, MODE_TYPE::VS_CPU, Parda::Pause},
        {Parda::Stats, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::HighScores, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::Console, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::SelectCue, false, MODE_TYPE::VS_CPU, Parda::EnterName},
        {Parda::SelectCue, true, MODE_TYPE::VS_CPU, Parda::Pause},
        {Parda::Help, true, MODE_TYPE::VS_CPU, Parda::Pause},
        {Parda::MainMenu, false, MODE_TYPE::VS_CPU, Parda::MessageBox},
        {Parda::GameOver, false, MODE_TYPE::VS_CPU, Parda::MainMenu},
        {Parda::Loading, false, MODE_TYPE::VS_CPU, Parda::Loading},
    };
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    for (const BackCase& c : cases) {
        // Names the row in any failure below; the suffix tells a panel's paused row from its
        // unpaused one.
        SCOPED_TRACE(PanelName(c.from) + (c.paused ? ", paused" : ""));
        // Mode and pause are set before the panel comes in, so the row's values hold both while it
        // opens and when the key is pressed.
        main.modeType = c.modeType;
        main.bGamePaused = c.paused;
        Show(game, c.from);
        game.PressKey(engine::Key::Escape);
        ASSERT_TRUE(game.RunUntilShowing(c.to));
        // Cleared before going back to the menu, so that a paused row leaves nothing behind for
        // the next one.
        main.bGamePaused = false;
        Show(game, Parda::MainMenu);
    }
}

// Escape is pressed twice: on the menu it raises the closing question, and on the question it acts
// as CANCEL. The second press must therefore lead back to the menu and not confirm the closing.
TEST(ScreensTest, TheBackKeyOnAMessageBoxIsItsFirstButtonAndReturnsWhereItCameFrom) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MessageBox));
    EXPECT_EQ(main.msgBoxMessageText->text, "ARE YOU SURE YOU WANT TO CLOSE THE GAME?");
    EXPECT_EQ(main.msgBoxBtnTexts[0]->text, "CANCEL");
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
}

TEST(ScreensTest, APanelTransitionRunsOnRealTimeWhileTheGameIsPaused) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // With a time scale of zero scaled time stands still. A transition driven by it would never
    // end, and the wait below would run out.
    engine::SetTimeScale(0.0f);
    game.Main().SwitchScreen(Parda::About);
    // A switch takes about 0.3 s each way of smoothing: well within a second of real frames.
    ASSERT_TRUE(game.RunUntilShowing(Parda::About));
    // The value rises towards 1 while a panel leaves and falls back to 0 as the next one arrives,
    // so near zero means the switch is complete.
    EXPECT_LT(game::MainScript::btnAnimValue, 0.01f);
}

// Samples the switch in the middle as well as at its ends, since a panel that merely popped out
// and in would pass a check of the resting states alone.
TEST(ScreensTest, ThePanelsElementsFollowTheTransitionOutAndBackIn) {
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // Both are references, so the checks after the switch read the current alpha and scale and not
    // the values of this moment.
    const auto& buttons = *game.Find("Canvas/A/MainMenu/ButtonsParent").GetComponent<engine::CanvasGroup>();
    const auto& scale = game.Find("Canvas/A/MainMenu/ButtonsParent").transform().localScale;
    EXPECT_NEAR(buttons.alpha, 1.0f, 0.01f);
    game.Main().SwitchScreen(Parda::About);
    // Part way out, the menu's buttons have shrunk and faded as far as the transition had gone a
    // frame before (they move before the controller does).
    game.RunFrames(5);
    // Copied, because the static value goes on changing with each frame that runs.
    const float out = MainScript::btnAnimValue;
    // These bounds prove that the sample was taken mid-flight. Near 0 or 1 the comparison of alpha
    // with the transition would say little.
    EXPECT_GT(out, 0.2f);
    EXPECT_LT(out, 0.9f);
    // The tolerance covers the one frame by which the buttons lag. With the transition at 0.6, for
    // example, an alpha from 0.28 to 0.52 passes.
    EXPECT_NEAR(buttons.alpha, 1.0f - out, 0.12f);
    // Scale is compared with alpha and not with the transition: both are set from the same frame's
    // value, so the lag cancels out and the tolerance can be tiny.
    EXPECT_NEAR(scale.x, buttons.alpha, 1e-5f);
    ASSERT_TRUE(game.RunUntilShowing(Parda::About));
    // The incoming panel's card grows by the same transition and must end at full size.
    const auto& card = game.Find("Canvas/A/About/Card").transform().localScale;
    EXPECT_NEAR(card.x, 1.0f, 0.01f);
}

TEST(ScreensTest, TheTitleSlidesAwayForAPanelThatHidesItAndBackForTheMenu) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    engine::GameObject& title = game.Find(game::ui_paths::kGameName);
    // Kept from before the title leaves, as the position it has to come back to.
    const float shownY = title.GetComponent<engine::RectTransform>()->anchoredPosition.y;
    game.Click(game::ui_paths::kMainStatsBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::Stats));
    // Sliding away is not the end of it: once hidden, the title object is switched off as well.
    EXPECT_FALSE(title.activeSelf());
    // The position is smoothed and need not land exactly on its target, so this and the later
    // checks use limits near 1 and 0 instead of equality.
    EXPECT_GT(MainScript::gameNamePos, 0.95f);
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    EXPECT_TRUE(title.activeSelf());
    EXPECT_LT(MainScript::gameNamePos, 0.01f);
    EXPECT_NEAR(title.GetComponent<engine::RectTransform>()->anchoredPosition.y, shownY, 1.0f);
    EXPECT_FALSE(main.bGameNameHidden);
}

TEST(ScreensTest, ATouchSparklesWhereItLandsInTheMenusButNotOverTheTable) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // Press and release each get a frame of their own, so the game sees the finger go down before
    // it sees it lift.
    const auto touch = [&game](engine::Vec2 at) {
        game.input.Press(0, at);
        game.RunFrames(1);
        game.input.Release(0);
        game.RunFrames(1);
    };
    // Stopped first, so that if the sparkle is playing afterwards it can only be this touch that
    // started it.
    main.uiTouchParticleSystem->Stop();
    // The window is the canvas's own size, so a pixel is a canvas unit.
    touch({200.0f, 150.0f});
    EXPECT_TRUE(main.uiTouchParticleSystem->isPlaying());
    EXPECT_EQ(main.uiTouchParticleRectTrans->anchoredPosition, engine::Vec2(200.0f, 150.0f));

    ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 0)));
    ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
    // The menu's touch may have left the sparkle playing, which would look like a failure here, so
    // it is stopped again before the table is touched.
    main.uiTouchParticleSystem->Stop();
    touch({640.0f, 300.0f});
    EXPECT_FALSE(main.uiTouchParticleSystem->isPlaying());
}

TEST(ScreensTest, TheMessageBoxRunsTheChosenCallbackOnceEvenOnADoubleTap) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    int yes = 0;
    // The list holds one callback per button in order. The first is null, as that button is not
    // used here; the second counts its calls.
    main.MessageBoxShow(2, "SURE?", {nullptr, [&yes] { ++yes; }});
    ASSERT_TRUE(game.RunUntilShowing(Parda::MessageBox));
    game.Click(game::ui_paths::kMsgBoxBtn2);
    // Tapped again without waiting for the menu, while the box is already on its way out. A box
    // that still listened would take the count to 2.
    game.Click(game::ui_paths::kMsgBoxBtn2);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    EXPECT_EQ(yes, 1);
}

// Labels fill the buttons from the first one on, and a button without a label gets its usual text.
// The usual text depends on the number of buttons: the second of two says YES, a single one says
// OK.
TEST(ScreensTest, AMessageBoxWithFewerLabelsThanButtonsKeepsTheUsualOnes) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    const std::string only[] = {"NOT NOW"};
    main.MessageBoxShow(2, "ONE LABEL", {}, only);
    EXPECT_EQ(main.msgBoxBtnTexts[0]->text, "NOT NOW");
    EXPECT_EQ(main.msgBoxBtnTexts[1]->text, "YES");
    EXPECT_TRUE(main.msgBoxBtnObjs[1]->activeSelf());
    // Shown over the previous box on purpose: NOT NOW must give way to OK, and the second button,
    // active until now, must be hidden.
    main.MessageBoxShow(1, "NO LABELS");
    EXPECT_EQ(main.msgBoxBtnTexts[0]->text, "OK");
    EXPECT_FALSE(main.msgBoxBtnObjs[1]->activeSelf());
    // The box has two buttons to offer, so asking for three is reported as an error and not cut
    // down to two.
    EXPECT_THROW(main.MessageBoxShow(3, "THREE"), std::runtime_error);
}

// The second action is handed over while the first is still running. If the game cleared its
// pending action after calling it, the new one would be wiped out and the wait would fail.
TEST(ScreensTest, AnActionThatAsksForAnotherAfterTheAnimationIsKept) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    int first = 0;
    int second = 0;
    main.DoThisAfterAnim([&] {
        ++first;
        main.DoThisAfterAnim([&second] { ++second; });
    });
    ASSERT_TRUE(game.RunUntil([&second] { return second > 0; }, GameHarness::kFramesPerSecond, "the second"));
    // Half a second more of frames, which would show either action being run a second time.
    game.RunFrames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Starts each test inside a two-player frame. Tests drive it through the shared game and the
// reference to its main script.
class ScreensInFrameTest : public ::testing::Test {
protected:
    // When a fatal assertion fails in SetUp, gtest skips the test's body, so no test runs without
    // a started match.
    void SetUp() override { ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_HUMAN, 0, 0))); }
    // Pauses by touch, as a player does. It waits for InGame first, because the button must have
    // flown in; this also lets a test call it again after resuming.
    void Pause() {
        ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
        game.Click(game::ui_paths::kInGamePauseBtn);
        ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    }
    // Must stay above the reference below: members are initialised in the order they are declared,
    // and main is taken from game.
    GameHarness game{AtMenu()};
    MainScript& main = game.Main();
};

// Three inputs follow one another with no wait for a panel. Only the first, resume, may count: the
// settings button and Escape reach a pause panel that is already leaving.
TEST_F(ScreensInFrameTest, TapsDuringTheResumeFlyOutCannotLeaveTheGamePausedOrRunningBehindAnotherPanel) {
    Pause();
    game.Click(game::ui_paths::kPauseResumeBtn);
    game.Click(game::ui_paths::kPauseSettingsBtn);
    game.PressKey(engine::Key::Escape);
    ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
    EXPECT_FALSE(main.bGamePaused);
    // The flag and the time scale are checked separately, since either alone could be left in the
    // paused state.
    EXPECT_EQ(engine::GetTime().timeScale, 1.0f);
    // Pausing once more shows that the ignored taps have not blocked the controls.
    Pause();
    EXPECT_TRUE(main.bGamePaused);
}

TEST_F(ScreensInFrameTest, AFrameDecidedWhilePausedWaitsForItsResultWithoutTheCueOrTheMeter) {
    Pause();
    // The winner has to be set before the racks are calculated, because the frame is credited to
    // that player. The result is scheduled last, while the game is still paused.
    main.gameWinner = TURN::PLAYER_2;
    main.CalculateRacks();
    main.ScheduleGameOverWithNotif("Ann Conceded The Match");
    game.Click(game::ui_paths::kPauseResumeBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
    EXPECT_FALSE(main.bGamePaused);
    // The frame is over although InGame is showing again, so resuming must not hand the cue back.
    EXPECT_FALSE(main.powerMeterActive);
    ASSERT_TRUE(game.RunUntil([this] { return main.curScreen == Parda::GameOver; },
                              10 * GameHarness::kFramesPerSecond, "the result"));
    EXPECT_FALSE(main.powerMeterActive);
}

TEST_F(ScreensInFrameTest, AConcessionByTouchEndsTheFrameBehindThePausesBlurWithoutTheMeterComingBack) {
    Pause();
    // Remembered before the concession, as the final check needs to know whose turn it was when
    // the button was pressed.
    const TURN conceding = main.currentTurn;
    game.Click(game::ui_paths::kPauseConcedeBtn);
    ASSERT_TRUE(game.RunUntilShowing(Parda::MessageBox));
    EXPECT_EQ(main.msgBoxBtnTexts[1]->text, "YES! CONCEDE");
    game.Click(game::ui_paths::kMsgBoxBtn2);
    ASSERT_TRUE(
        game.RunUntil([this] { return !main.bGamePaused; }, GameHarness::kFramesPerSecond, "resuming"));
    // Through the wait for the result the table stays as the pause left it: blurred, no meter.
    bool aimingAgain = false;
    // Both flags latch: once set inside the predicate they stay set. A meter or a sharp table that
    // appeared for a single frame is caught this way, where a check after the wait would miss it.
    bool clearedBlur = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            aimingAgain |= main.powerMeterActive;
            clearedBlur |= !main.camBlurComp->enabled();
            return main.curScreen == Parda::GameOver;
        },
        10 * GameHarness::kFramesPerSecond, "the result"));
    EXPECT_FALSE(aimingAgain);
    EXPECT_FALSE(clearedBlur);
    // Whoever was to move is the one conceding, so the frame goes to the other player.
    EXPECT_EQ(main.gameWinner, conceding == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1);
}

TEST_F(ScreensInFrameTest, TheToastShowsItsPrefixOnceAndTheNextMessageWithout) {
    // The prefix is a static that the next notification uses up: it is put before the message and
    // then emptied.
    game::NotificationScript::optionalTextPrefix = "Missed! ";
    main.NotificationShow("Bob to Play", 3.0f);
    game.RunFrames(3);
    EXPECT_EQ(game.Text(game::ui_paths::kNotificationText), "Missed! Bob to Play");
    EXPECT_EQ(game::NotificationScript::optionalTextPrefix, "");
    // Asked for with no prefix set, so anything still in front of the text would be left over from
    // the first toast.
    main.NotificationShow("Ann to Play", 3.0f);
    game.RunFrames(3);
    EXPECT_EQ(game.Text(game::ui_paths::kNotificationText), "Ann to Play");
}

TEST_F(ScreensInFrameTest, ThePlayerPanelsNameBothPlayersAndGrowTheOneToMoveAfterEachShot) {
    // Reads the scale anew at each call, which lets the same check serve before and after the turn
    // passes.
    const auto scaleOf = [this](int player) { return main.igPlayerScaleParentTrans[player]->localScale.x; };
    const auto& names = game::SaveSystem::saveData.playerNames;
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(0) + "/Name"), names[0]);
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(1) + "/Name"), names[1]);
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(0) + "/Score"), "0");
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(1) + "/Score"), "0");
    // The turn doubles as an index, 0 or 1, into the panels and avatars, so 1 - toMove is the
    // opponent.
    const int toMove = static_cast<int>(main.currentTurn);
    // The panels grow and shrink smoothly; a second of frames lets them settle at 1.3 and 1.0.
    game.RunFrames(60);
    EXPECT_NEAR(scaleOf(toMove), 1.3f, 0.01f);
    EXPECT_NEAR(scaleOf(1 - toMove), 1.0f, 0.01f);
    // The indicator moves by being given a new parent, so its place is checked by comparing the
    // parent's address with the avatar's transform.
    EXPECT_EQ(main.igPlayerTurnIndicator->parent(), &main.igPlayerAvatarImgs[toMove]->transform());
    // A soft shot away from every ball: a miss, and the turn passes.
    game.Strike(180.0f, 0.1f);
    ASSERT_TRUE(game.RunUntilRest());
    // Fatal, because the checks below swap the two players and mean nothing unless the turn has
    // passed.
    ASSERT_EQ(static_cast<int>(main.currentTurn), 1 - toMove);
    game.RunFrames(60);
    EXPECT_NEAR(scaleOf(1 - toMove), 1.3f, 0.01f);
    EXPECT_NEAR(scaleOf(toMove), 1.0f, 0.01f);
    EXPECT_EQ(main.igPlayerTurnIndicator->parent(), &main.igPlayerAvatarImgs[1 - toMove]->transform());
}

TEST_F(ScreensInFrameTest, ThePauseTextNamesThePlayerToMoveAndHisBreak) {
    Pause();
    // The name is looked up by the turn, so the test holds whichever player won the toss.
    const std::string name =
        game::SaveSystem::saveData.playerNames[static_cast<std::size_t>(main.currentTurn)];
    // With no ball potted all 147 points are left: fifteen reds, each with a black, give 15 x 8 =
    // 120, and the six colours add 2 + 3 + 4 + 5 + 6 + 7 = 27.
    EXPECT_EQ(game.Text(game::ui_paths::kPauseStatsText),
              "Player: <color=#FFE000>" + name +
                  "</color>\nCurrent Break: <color=#FFE000>0</color>\nPoints Remaining: "
                  "<color=#FFE000>147</color>");
    EXPECT_TRUE(game.Find(game::ui_paths::kPauseConcedeBtn).activeSelf());
}

TEST(ScreensScenarioTest, AfterAPottedRedTheHudShowsThePointAndAnyColourOnAndThePauseTheBreak) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    ASSERT_TRUE(game.StartScenario(std::string(TAVRIN_SCENARIOS) + "/red-into-the-top-right-corner.json"));
    // A shot counted as played is not enough: the balls must also have come to rest before the
    // score and the ball on are read.
    ASSERT_TRUE(game.RunUntil([&main] { return main.scenarioShotsPlayed == 1 && main.bBallIsStanding; },
                              30 * GameHarness::kFramesPerSecond, "the pot"));
    ASSERT_TRUE(game.RunUntilShowing(Parda::InGame));
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(0) + "/Score"), "1");
    EXPECT_EQ(game.Text(game::ui_paths::PlayerPanelPath(1) + "/Score"), "0");
    // After a red any colour may be played, so one icon stands for them all and the second ball
    // image stays hidden.
    EXPECT_EQ(main.guiBallDisplayImg->color, main.guiBallsTex[game::UiState::kAnyColourIcon]);
    EXPECT_FALSE(main.guiBallDisplay2ndImg->gameObject().activeSelf());

    game.Click(game::ui_paths::kInGamePauseBtn);
    // The sum expected below is 1 + 7 for the red and its black, plus 27 for the colours, which
    // makes 35.
    ASSERT_TRUE(game.RunUntilShowing(Parda::Pause));
    // One red left: it and a black, and the six colours.
    EXPECT_EQ(game.Text(game::ui_paths::kPauseStatsText),
              "Player: <color=#FFE000>" + game::SaveSystem::saveData.playerNames[0] +
                  "</color>\nCurrent Break: <color=#FFE000>1</color>\nPoints Remaining: "
                  "<color=#FFE000>35</color>");
}

// One finished frame: the match as it stood before, who won and with what scores, and the texts
// the panel must show for it.
struct ResultCase {
    const char* what;
    // Picks the match length and is not itself a number of frames: 0 gives the single-frame rows
    // and 1 the matches of three.
    int racksIndex;
    // Frames won by each player before the one under test, which is added only when the racks are
    // calculated.
    std::array<int, 2> framesBefore;
    TURN winner;
    std::array<int, 2> scores;
    const char* title;
    const char* rackText;
    const char* firstButton;
};

// The title, the rack text and the first button depend on whether the match goes on. From 0 - 0 in
// a match of three, a win gives 1 - 0 and NEXT RACK. From 1 - 1 it gives 2 - 1, which decides the
// match, so the button offers PLAY AGAIN. A single frame has no rack text.
TEST(ScreensResultTest, TheResultPanelSaysWhoWonTheFrameAndWhatComesNext) {
    const ResultCase cases[] = {
        {"a frame won", 0, {0, 0}, TURN::PLAYER_1, {72, 31}, "Game Complete", "", "PLAY AGAIN"},
        {"a frame lost", 0, {0, 0}, TURN::PLAYER_2, {45, 60}, "Game Complete", "", "PLAY AGAIN"},
        {"the first frame of three",
         1,
         {0, 0},
         TURN::PLAYER_1,
         {64, 20},
         "Rack 1 Complete",
         "1 - 0",
         "NEXT RACK"},
        {"a match decided 2 - 1",
         1,
         {1, 1},
         TURN::PLAYER_1,
         {50, 49},
         "Game Complete",
         "2 - 1",
         "PLAY AGAIN"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, so that no racks or scores carry over from the one before.
        GameHarness game(AtMenu());
        ASSERT_TRUE(game.StartMatch(MatchChoice(MODE_TYPE::VS_CPU, 0, c.racksIndex)));
        MainScript& main = game.Main();
        // Written after the match has started, so that starting it cannot replace the prepared
        // tally.
        main.playersRackWonArray = c.framesBefore;
        // Kept equal to the sum of both tallies, so that the count of frames played agrees with
        // who won them: 1 + 1 = 2 in the last row.
        main.racksPlayed = c.framesBefore[0] + c.framesBefore[1];
        main.snookerScoresVal = c.scores;
        main.gameWinner = c.winner;
        // Needs the winner and the earlier tally in place, since it adds this frame to them; the
        // panel then shows the new totals.
        main.CalculateRacks();
        main.ScheduleGameOverWithNotif("Frame over");
        ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::GameOver; },
                                  10 * GameHarness::kFramesPerSecond, "the result"));
        // The wait before this covers the delay until the result is due; this one covers the panel
        // flying in, after which its texts and buttons can be checked.
        ASSERT_TRUE(game.RunUntilShowing(Parda::GameOver));
        EXPECT_EQ(game.Text(game::ui_paths::kGameOverTitle), c.title);
        EXPECT_EQ(game.Text(game::ui_paths::kGameOverRackText), c.rackText);
        EXPECT_EQ(game.Text(std::string(game::ui_paths::kGameOverPlayAgainBtn) + "/Text"), c.firstButton);
        EXPECT_EQ(game.Text(std::string(game::ui_paths::kGameOverPlayer) + "0/ScoreText"),
                  std::to_string(c.scores[0]) + " Points");
        EXPECT_EQ(game.Text(std::string(game::ui_paths::kGameOverPlayer) + "1/ScoreText"),
                  std::to_string(c.scores[1]) + " Points");
        // The winner's marker hangs under that player's avatar, which tells a lost frame from a
        // won one where the title is the same.
        EXPECT_EQ(main.gmOverWinnerParentTrans->parent(),
                  &main.gmOverAvatarObjs[static_cast<std::size_t>(c.winner)]->transform());
        // Expected in each row, the lost one included.
        EXPECT_TRUE(main.gmOverParticleParentObj->activeInHierarchy());
        // The confetti leaves with the panel: what is born on the way out is born fainter.
        const engine::Vec4& confetti =
            main.gmOverParticleParentObj->GetComponent<engine::UiParticleSystem>()->settings.startColor;
        EXPECT_NEAR(confetti.a, 1.0f, 0.01f);
        game.Click(game::ui_paths::kGameOverMainMenuBtn);
        // Six frames stop the way out part way through, where the fading can be measured.
        game.RunFrames(6);
        EXPECT_LT(confetti.a, 0.9f);
        // The same rule as for the menu's buttons: opacity is what the transition has left over.
        // The tolerance allows for the value moving between the two updates.
        EXPECT_NEAR(confetti.a, 1.0f - MainScript::btnAnimValue, 0.1f);
        ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    }
}

}  // namespace
