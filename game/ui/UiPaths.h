#pragma once
// The scene paths of the UI elements the game looks up, kept once for the content that builds them,
// the game that finds them and the tests that press them.
#include <cstddef>
#include <string>

namespace game::ui_paths {

inline constexpr const char* kGameName = "Canvas/A/GameName";
inline constexpr const char* kTouchParticle = "Canvas/A/TouchParticle";
inline constexpr const char* kTouchParticleSystem = "Canvas/A/TouchParticle/ParticleStarLoop";

// The main menu and the play-type choice.
inline constexpr const char* kMainCustomizeBtn = "Canvas/A/MainMenu/CustomizeBtn";
inline constexpr const char* kMainSettingsBtn = "Canvas/A/MainMenu/SettingsBtn";
inline constexpr const char* kMainAboutBtn = "Canvas/A/MainMenu/IconsGroup/AboutBtn";
inline constexpr const char* kMainMoreGamesBtn = "Canvas/A/MainMenu/IconsGroup/GMGBtn";
inline constexpr const char* kMainStatsBtn = "Canvas/A/MainMenu/IconsGroup/StatsBtn";
inline constexpr const char* kMainSnookerBtn = "Canvas/A/MainMenu/ButtonsParent/Contents/SnookerBtn";
inline constexpr const char* kMainLeaderboardBtn = "Canvas/A/MainMenu/ButtonsParent/Contents/LeaderboardBtn";
inline constexpr const char* kMainLeaderboardBadge =
    "Canvas/A/MainMenu/ButtonsParent/Contents/LeaderboardBtn/Badge";
// Hidden at start-up, and never shown again.
inline constexpr const char* kMainExitBtn = "Canvas/A/MainMenu/ExitBtn";
inline constexpr const char* kSettingsResetBtn = "Canvas/A/Settings/ResetGameBtn";
inline constexpr const char* kMainPracticeBtn = "Canvas/A/MainMenu/ButtonsParent/Contents/PracticeBtn";
inline constexpr const char* kMainRulesBtn = "Canvas/A/MainMenu/ButtonsParent/Contents/RulesBtn";
inline constexpr const char* kModeTypeTitle = "Canvas/A/ModeTypeSelect/ButtonsParent/Title";
inline constexpr const char* kModeType1PlayerBtn = "Canvas/A/ModeTypeSelect/ButtonsParent/1PlayerBtn";
inline constexpr const char* kModeType2PlayerBtn = "Canvas/A/ModeTypeSelect/ButtonsParent/2PlayerBtn";

// Every panel a player can leave by its own back button.
inline constexpr const char* kBackButtons[] = {
    "Canvas/A/ModeTypeSelect/BackBtn", "Canvas/A/EnterName/BackBtn", "Canvas/A/About/BackBtn",
    "Canvas/A/Help/BackBtn",           "Canvas/A/Rules/BackBtn",     "Canvas/A/Stats/BackBtn",
    "Canvas/A/Settings/BackBtn",       "Canvas/A/Customize/BackBtn", "Canvas/A/HighScores/BackBtn",
    "Canvas/A/SelectAvatar/BackBtn",   "Canvas/A/SelectCue/BackBtn"};

inline constexpr const char* kInGameOkBtn = "Canvas/A/InGame/OkBtn/Btn";
inline constexpr const char* kInGamePauseBtn = "Canvas/A/InGame/LSB/PauseBtn";
inline constexpr const char* kInGamePlayersParent = "Canvas/A/InGame/PlayersParent";
// Followed by the player's number, 1 or 2, then kInGamePlayerScaleParent.
inline constexpr const char* kInGamePlayerPrefix = "Canvas/A/InGame/PlayersParent/P";
inline constexpr const char* kInGamePlayerScaleParent = "/ScaleParent";
// Player 0 or 1's scaled part, which holds its "Name", "Score" and "Avatar".
inline std::string PlayerPanelPath(std::size_t player) {
    return kInGamePlayerPrefix + std::to_string(player + 1) + kInGamePlayerScaleParent;
}
inline constexpr const char* kInGameTurnIndicator =
    "Canvas/A/InGame/PlayersParent/P1/ScaleParent/Avatar/TurnIndicator";
inline constexpr const char* kInGameBallOn = "Canvas/A/InGame/GuiBallDisplay/Image";
inline constexpr const char* kInGameBallOnNext = "Canvas/A/InGame/GuiBallDisplay/Image/2ndNext";
inline constexpr const char* kInGameBottomText = "Canvas/A/InGame/BottomBlinkingText";
inline constexpr const char* kNotification = "Canvas/A/InGame/NotificationParent/Notification";
inline constexpr const char* kNotificationText = "Canvas/A/InGame/NotificationParent/Notification/Text";

inline constexpr const char* kPauseResumeBtn = "Canvas/A/Pause/ButtonsParent/ResumeBtn";
inline constexpr const char* kPauseRestartBtn = "Canvas/A/Pause/ButtonsParent/RestartBtn";
inline constexpr const char* kPauseQuitBtn = "Canvas/A/Pause/ButtonsParent/QuitBtn";
inline constexpr const char* kPauseSettingsBtn = "Canvas/A/Pause/ButtonsParent/SettingsBtn";
inline constexpr const char* kPauseConcedeBtn = "Canvas/A/Pause/ConcedeBtn";
inline constexpr const char* kPauseSelectCueBtn = "Canvas/A/Pause/SelectCueBtn";
inline constexpr const char* kPauseCustomizeBtn = "Canvas/A/Pause/CustomizeBtn";
inline constexpr const char* kPauseRulesBtn = "Canvas/A/Pause/RulesBtn";
inline constexpr const char* kPauseHelpBtn = "Canvas/A/Pause/HelpBtn";
inline constexpr const char* kPauseStatsText = "Canvas/A/Pause/StatsBG/Text";

// The table's looks: each choice's button, with its value label under kCustomizeValueText.
inline constexpr const char* kCustomizeTableBtn = "Canvas/A/Customize/TableBtn";
inline constexpr const char* kCustomizePatternBtn = "Canvas/A/Customize/PatternBtn";
inline constexpr const char* kCustomizeBorderBtn = "Canvas/A/Customize/BorderBtn";
inline constexpr const char* kCustomizeValueText = "/TextDyna";

inline constexpr const char* kHelpShowToggle = "Canvas/A/Help/ShowHelpEnabled";
inline constexpr const char* kHelpGroupPC = "Canvas/A/Help/GroupPC";

// The statistics rows: the first row's title, with its value as the child kStatsRowValue; the
// others are copies of it named "Title" and their row.
inline constexpr const char* kStatsContent = "Canvas/A/Stats/BG/Group/Content";
inline constexpr const char* kStatsRowPrefix = "Title";
inline constexpr const char* kStatsRowValue = "Value";

// The rules' tabs: groups and buttons followed by the tab's number, the marker under the first.
inline constexpr const char* kRulesGroupPrefix = "Canvas/A/Rules/Box/Parent/Group";
inline constexpr const char* kRulesTabBtnPrefix = "Canvas/A/Rules/Box/Parent/TabGroup/TabBtn";
inline constexpr const char* kRulesSelectedArrow = "Canvas/A/Rules/Box/Parent/TabGroup/TabBtn0/SelectedArrow";

// The testers' console, opened by taps on the About screen's version, and the frame-rate display.
inline constexpr const char* kAboutVersion = "Canvas/A/About/TextGroup/Version";
inline constexpr const char* kConsoleInputCmdField = "Canvas/A/Console/BG/Group/InputCmdField";
inline constexpr const char* kConsoleDebugDataField = "Canvas/A/Console/BG/Group/DebugDataField";
inline constexpr const char* kConsoleEnterBtn = "Canvas/A/Console/BG/Group/EnterBtn";
inline constexpr const char* kConsoleBackBtn = "Canvas/A/Console/BG/BackBtn";
inline constexpr const char* kFps = "Canvas/A/FPS";

inline constexpr const char* kAboutWebsite = "Canvas/A/About/TextGroup/KVWebsite";
inline constexpr const char* kAboutPrivacyPolicy = "Canvas/A/About/TextGroup/PrivacyPolicy";
inline constexpr const char* kAboutFacebookBtn = "Canvas/A/About/FacebookBtn";
inline constexpr const char* kAboutTwitterBtn = "Canvas/A/About/TwitterBtn";
inline constexpr const char* kAboutYouTubeBtn = "Canvas/A/About/YouTubeBtn";

// The result panel; each player's block is kGameOverPlayer followed by 0 or 1.
inline constexpr const char* kGameOverTitle = "Canvas/A/GameOver/Title";
inline constexpr const char* kGameOverPlayer = "Canvas/A/GameOver/BG/Group/";
inline constexpr const char* kGameOverWinner = "Canvas/A/GameOver/BG/Group/0/WinnerParent";
inline constexpr const char* kGameOverParticles = "Canvas/A/GameOver/BG/Group/0/WinnerParent/ParticleParent";
inline constexpr const char* kGameOverRackText = "Canvas/A/GameOver/BG/Group/VsText/RackText";
inline constexpr const char* kGameOverPlayAgainBtn = "Canvas/A/GameOver/PlayAgainBtn";
inline constexpr const char* kGameOverMainMenuBtn = "Canvas/A/GameOver/MainMenuBtn";

// The options screen: each player's name button with its text, and the start button with the mark
// it shows when a name is missing.
inline constexpr const char* kEnterNamePlayer0Text = "Canvas/A/EnterName/Player0/NameBtn/Text";
inline constexpr const char* kEnterNamePlayer1Text = "Canvas/A/EnterName/Player1/NameBtn/Text";
inline constexpr const char* kEnterNameStartBtn = "Canvas/A/EnterName/StartGameBtn";
inline constexpr const char* kEnterNameError = "Canvas/A/EnterName/StartGameBtn/NameError";

// The message box: its text, and its two buttons each with its caption.
inline constexpr const char* kMsgBoxMessage = "Canvas/A/MessageBox/Box/Message";
inline constexpr const char* kMsgBoxBtn1 = "Canvas/A/MessageBox/Box/Buttons/Btn1";
inline constexpr const char* kMsgBoxBtn2 = "Canvas/A/MessageBox/Box/Buttons/Btn2";
inline constexpr const char* kMsgBoxBtn1Text = "Canvas/A/MessageBox/Box/Buttons/Btn1/Text";
inline constexpr const char* kMsgBoxBtn2Text = "Canvas/A/MessageBox/Box/Buttons/Btn2/Text";

}  // namespace game::ui_paths
