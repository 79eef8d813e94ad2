#pragma once
// The controller's shot-control fields: the state of the input schemes and the guide's colours.
#include <array>
#include <string_view>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

struct ControlState {
    // Display names, indexed by CONTROLS.
    static constexpr std::array<std::string_view, EnumCount<CONTROLS>> controlNames{
        "DRAG n RELEASE", "SET POWER", "HIT WITH CUE", "POWER FLICK"};

    // The aim's rotation from input, as it is and where it is heading: x the yaw, y the pitch.
    engine::Vec2 inputToRotValue{0.0f};
    engine::Vec2 inputToRotTarget{0.0f};

    // A one-finger drag may turn the aim; false while a power control is held.
    bool camCanRotate = true;
    // The ball pressed for tap-to-aim; -1 for none.
    int tapToAimBallNum = -1;
    // Where the SET_POWER slider starts.
    float controlSetPowerLastPower = 1.0f;
    // The side a pull on the cue began from.
    MOUSE_CLICK_AREA controlDragMouseClickArea = MOUSE_CLICK_AREA::LEFT;
    // No pull on the cue is in progress.
    bool controlDragDone = true;
    // The drag-and-release help hand is still to be shown.
    bool showDragReleaseHelpHand = true;

    engine::Vec4 guideRedColor{1.0f, 0.0f, 0.0f, 130.0f / 255.0f};
    engine::Vec4 guideWhiteColor{1.0f, 1.0f, 1.0f, 120.0f / 255.0f};
};

}  // namespace game
