#pragma once
// The scene paths of the UI elements the game looks up, kept once for the content that builds them,
// the game that finds them and the tests that press them.
namespace game::ui_paths {

inline constexpr const char* kInGameOkBtn = "Canvas/A/InGame/OkBtn/Btn";
inline constexpr const char* kInGamePauseBtn = "Canvas/A/InGame/LSB/PauseBtn";
inline constexpr const char* kNotification = "Canvas/A/InGame/NotificationParent/Notification";
inline constexpr const char* kNotificationText = "Canvas/A/InGame/NotificationParent/Notification/Text";

inline constexpr const char* kPauseResumeBtn = "Canvas/A/Pause/ButtonsParent/ResumeBtn";
inline constexpr const char* kPauseRestartBtn = "Canvas/A/Pause/ButtonsParent/RestartBtn";
inline constexpr const char* kPauseQuitBtn = "Canvas/A/Pause/ButtonsParent/QuitBtn";
inline constexpr const char* kPauseConcedeBtn = "Canvas/A/Pause/ConcedeBtn";

inline constexpr const char* kHelpBackBtn = "Canvas/A/Help/BackBtn";

// The options screen: each player's name button with its text, and the start button with the mark
// it shows when a name is missing.
inline constexpr const char* kEnterNamePlayer0Text = "Canvas/A/EnterName/Player0/NameBtn/Text";
inline constexpr const char* kEnterNamePlayer1Text = "Canvas/A/EnterName/Player1/NameBtn/Text";
inline constexpr const char* kEnterNameStartBtn = "Canvas/A/EnterName/StartGameBtn";
inline constexpr const char* kEnterNameError = "Canvas/A/EnterName/StartGameBtn/NameError";

inline constexpr const char* kMsgBoxRoot = "Canvas/A/MessageBox/Box/";
inline constexpr const char* kMsgBoxMessage = "Canvas/A/MessageBox/Box/Message";
inline constexpr const char* kMsgBoxBtn1 = "Canvas/A/MessageBox/Box/Buttons/Btn1";
inline constexpr const char* kMsgBoxBtn2 = "Canvas/A/MessageBox/Box/Buttons/Btn2";

}  // namespace game::ui_paths
