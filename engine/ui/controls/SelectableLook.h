#pragma once
// How a control shows its state on its target graphic: pressed darkens it and shrinks it a little,
// as if pushed into the screen; disabled drains most of its colour and fades it, so it reads as
// out of play without vanishing. Tints act on the graphic's own colour, so one look suits every
// colour of button.
#include "engine/math/Vector.h"

namespace engine {

enum class SelectionState { Normal, Pressed, Disabled };

struct SelectableLook {
    // Multiplies the colour's red, green and blue while pressed.
    float pressedBrightness = 0.80f;
    float pressedScale = 0.95f;
    // 0 keeps the colour, 1 turns it fully grey.
    float disabledGreyness = 0.75f;
    float disabledBrightness = 0.70f;
    float disabledAlpha = 0.55f;

    Vec4 Tint(Vec4 colour, SelectionState state) const;
    float Scale(SelectionState state) const { return state == SelectionState::Pressed ? pressedScale : 1.0f; }
};

}  // namespace engine
