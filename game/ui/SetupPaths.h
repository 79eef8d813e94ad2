#pragma once
// The scene paths of the player setup, the keyboard, the avatar and cue choices and the settings,
// kept once for the content that builds them, the game that finds them and the tests that press
// them. The options screen's name texts, start button and error mark are in UiPaths.h.
#include <array>

namespace game::setup_paths {

// Followed by the player, 0 or 1, and one of the parts below it.
inline constexpr const char* kEnterNamePlayer = "Canvas/A/EnterName/Player";
inline constexpr const char* kNameBtn = "/NameBtn";
inline constexpr const char* kNameError = "/NameBtn/Error";
inline constexpr const char* kAvatarBtn = "/AvatarBtn";
inline constexpr const char* kAvatarTitle = "/AvatarBtn/Title";
inline constexpr const char* kCueBtn = "/CueBtn";
inline constexpr const char* kEnterNameTitle = "Canvas/A/EnterName/Title";
inline constexpr const char* kSnookerGroup = "Canvas/A/EnterName/OptionsGroup/Group/Snooker";
inline constexpr const char* kCommonGroup = "Canvas/A/EnterName/OptionsGroup/Group/Common";
inline constexpr const char* kSinglePlayerGroup = "Canvas/A/EnterName/OptionsGroup/Group/SinglePlayer";
inline constexpr const char* kPracticeGroup = "Canvas/A/EnterName/OptionsGroup/Group/SnookerPractice";
inline constexpr const char* kRedSlider = "Canvas/A/EnterName/OptionsGroup/Group/Snooker/SnookerRedSlider";
inline constexpr const char* kRacksSlider = "Canvas/A/EnterName/OptionsGroup/Group/Common/RacksSelectSlider";
inline constexpr const char* kAILevelSlider =
    "Canvas/A/EnterName/OptionsGroup/Group/SinglePlayer/AILevelSlider";
inline constexpr const char* kReSpotToggle =
    "Canvas/A/EnterName/OptionsGroup/Group/SnookerPractice/ReSpotToggle";

// The keyboard and its parts, from the keyboard's object.
inline constexpr const char* kKeyboard = "Canvas/A/Keyboard";
inline constexpr const char* kKeyboardRow = "BG/Parent/";
inline constexpr const char* kKeyCaps = "BG/Parent/2/BtnCaps";
inline constexpr const char* kKeyBackspace = "BG/Parent/2/BtnBackspace";
inline constexpr const char* kKeyNum = "BG/Parent/3/BtnNum";
inline constexpr const char* kKeySpace = "BG/Parent/3/BtnSpace";
inline constexpr const char* kKeyDone = "BG/Parent/3/BtnDone";
inline constexpr const char* kKeyboardOutTap = "OutTapCloseBtn";
// Keys 0-9, 10-18 and 19-25 make the three rows of letters.
inline constexpr std::array<int, 4> kKeyRowStarts{0, 10, 19, 26};

inline constexpr const char* kSelectAvatarTitle = "Canvas/A/SelectAvatar/Title";
inline constexpr const char* kSelectAvatarNames = "Canvas/A/SelectAvatar/Names";
// Followed by the avatar's number, 0-10.
inline constexpr const char* kSelectAvatarGrid = "Canvas/A/SelectAvatar/Avatars";

inline constexpr const char* kSelectCueTitle = "Canvas/A/SelectCue/Title";
// Followed by the cue's number, 0-5.
inline constexpr const char* kSelectCueButtons = "Canvas/A/SelectCue/BG/Group/";
inline constexpr const char* kSelectCueMarker = "Canvas/A/SelectCue/BG/Group/0/Selected";
// The picture the display's camera draws, shown behind the cue buttons.
inline constexpr const char* kSelectCuePicture = "Canvas/A/SelectCue/BG/Cues";
inline constexpr const char* kCueSelectParent = "CueSelectParent";
inline constexpr const char* kCueSelectCamera = "CueSelectParent/Camera";
// Followed by the cue's number, 0-5.
inline constexpr const char* kCueSelectModels = "CueSelectParent/Group/";

inline constexpr const char* kSettingsGroup = "Canvas/A/Settings/Box/Parent/Group";
inline constexpr const char* kSettingsTabBtn = "Canvas/A/Settings/Box/Parent/TabGroup/TabBtn";
inline constexpr const char* kSettingsTabArrow =
    "Canvas/A/Settings/Box/Parent/TabGroup/TabBtn0/SelectedArrow";
inline constexpr const char* kSettingsPrev = "Canvas/A/Settings/Box/PrevGroup";
inline constexpr const char* kSettingsNext = "Canvas/A/Settings/Box/NextGroup";
inline constexpr const char* kGuideBtn = "Canvas/A/Settings/Box/Parent/Group0/GuideBtn";
inline constexpr const char* kGuideImage = "Canvas/A/Settings/Box/Parent/Group0/GuideBtn/Image";
inline constexpr const char* kGuideText = "Canvas/A/Settings/Box/Parent/Group0/GuideBtn/Text";
inline constexpr const char* kAutoAimToggle = "Canvas/A/Settings/Box/Parent/Group0/AutoAimEnabled";
inline constexpr const char* kTapToAimToggle = "Canvas/A/Settings/Box/Parent/Group0/TapToAimEnabled";
inline constexpr const char* kHandModeBtn = "Canvas/A/Settings/Box/Parent/Group1/HandModeBtn1";
inline constexpr const char* kHandModeText = "Canvas/A/Settings/Box/Parent/Group1/HandModeBtn1/Text";
inline constexpr const char* kSensitivitySlider = "Canvas/A/Settings/Box/Parent/Group1/SensitivitySlider";
// Followed by the player, 0 or 1: the button that steps his control scheme, its "Text" and "Line".
inline constexpr const char* kControlsBtn = "Canvas/A/Settings/Box/Parent/Group1/ControlsBtn";
inline constexpr const char* kSoundToggle = "Canvas/A/Settings/Box/Parent/Group2/SoundEnabled";
inline constexpr const char* kMusicSlider = "Canvas/A/Settings/Box/Parent/Group2/MusicSlider";

}  // namespace game::setup_paths
