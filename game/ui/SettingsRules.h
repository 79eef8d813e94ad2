#pragma once
// The settings panel's decisions as plain functions: stepping the tabs round, the guide's cycle,
// the hand side, the sensitivity's snap to 1 and the control schemes' names and lines.
#include <array>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// The tab `step` away from `current`, wrapping round the `count` tabs.
int SteppedTab(int current, int step, int count);
GUIDE_TYPE NextGuide(GUIDE_TYPE guide);
// The side both players take when the hand button is pressed with `current` shown.
HAND_MODE OtherHand(HAND_MODE current);
// A value close to 1 is taken as exactly 1, the sensitivity the game is tuned for.
float SnappedSensitivity(float value);
CONTROLS NextControls(CONTROLS controls);

// By CONTROLS: how the settings name each scheme and say how it plays.
inline constexpr std::array<std::string_view, EnumCount<CONTROLS>> kControlsNames{
    "DRAG n RELEASE", "SET POWER", "HIT WITH CUE", "POWER FLICK"};
inline constexpr std::array<std::string_view, EnumCount<CONTROLS>> kControlsLines{
    "Pull the handle down and let go to strike.", "Set the power on the gauge, then press SHOOT.",
    "Drag the cue back and push it through the ball.", "Pull the handle down and flick it back up."};

}  // namespace game
