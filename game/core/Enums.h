#pragma once
// The game's enumerations. Their numbers are fixed: they index arrays and are stored in the save
// file, so a value never changes meaning once shipped. EnumCount is the number of values of each
// one that is stored or names an array's entries.
#include <cstddef>

namespace game {

// Only SNOOKER is played here; the others keep the numbering shared with the other games.
enum class GAME_MODE { EIGHT_BALL = 0, NINE_BALL = 1, SNOOKER = 2, UK_EIGHT_BALL = 3, CARROM = 4 };

// Only VS_CPU, VS_HUMAN and PRACTICE are played here.
enum class MODE_TYPE { VS_CPU = 0, VS_HUMAN = 1, PRACTICE = 2, TIME_TRIAL = 3, MATRIX = 4, CHALLENGES = 5 };

// Indexes every per-player pair; in VS_CPU, PLAYER_2 is the computer.
enum class TURN { PLAYER_1 = 0, PLAYER_2 = 1 };
// The player's place in the arrays kept per player.
inline constexpr std::size_t PlayerIndex(TURN player) { return static_cast<std::size_t>(player); }

enum class CAMERA_MODE { MAIN_MENU = 0, NORMAL = 1, TOP = 2, AI = 3, FREE = 4, CUSTOMIZE = 5 };

// The aiming guide's length.
enum class GUIDE_TYPE { NO = 0, MED = 1, FULL = 2, LONG = 3 };

// The power input scheme.
enum class CONTROLS { DRAG_N_RELEASE = 0, SET_POWER = 1, DRAG_CUE = 2, POWER_FLICK = 3 };

// The side the power meter sits on.
enum class HAND_MODE { RIGHT = 0, LEFT = 1 };

enum class AI_DIFFICULTY { EASY = 0, MEDIUM = 1, HARD = 2 };

// Where a pull on the cue began.
enum class MOUSE_CLICK_AREA { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

// The full-screen panels; the value indexes the array of panels. 2 is unused.
enum class Parda {
    MainMenu = 0,
    Customize = 1,
    ModeTypeSelect = 3,
    EnterName = 4,
    SelectAvatar = 5,
    About = 6,
    Settings = 7,
    Stats = 8,
    InGame = 9,
    Pause = 10,
    GameOver = 11,
    GameOverSolo = 12,
    MessageBox = 13,
    Help = 14,
    Rules = 15,
    HighScores = 16,
    SelectCue = 17,
    RateGameMsg = 18,
    Loading = 19,
    Console = 20,
    // No panel; also: no panel switch pending.
    Null = 21,
};

template <typename E>
inline constexpr std::size_t EnumCount = 0;
template <>
inline constexpr std::size_t EnumCount<GAME_MODE> = 5;
template <>
inline constexpr std::size_t EnumCount<GUIDE_TYPE> = 4;
template <>
inline constexpr std::size_t EnumCount<CONTROLS> = 4;
template <>
inline constexpr std::size_t EnumCount<HAND_MODE> = 2;
template <>
inline constexpr std::size_t EnumCount<AI_DIFFICULTY> = 3;

}  // namespace game
