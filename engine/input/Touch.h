#pragma once
// One finger on the screen as the game reads it in a frame. A touch begins, moves or stands still
// for as many frames as the finger stays down, and is reported ended (or canceled, when the system
// took the finger away) for exactly one frame before it is gone.
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // The same for the touch's whole life; backends hand out small numbers, the lowest free one first.
    int fingerId = 0;
    // Pixels, origin at the bottom left of the screen.
    Vec2 position{0.0f};
    // Pixels moved since the previous frame; zero in the frame the touch began.
    Vec2 deltaPosition{0.0f};
    // Real seconds since the previous frame, unaffected by the time scale.
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    // Set by the UI when the touch is on one of its elements, so the game does not also aim with
    // it. Cleared at the start of every frame; the UI marks again each frame it keeps the touch.
    bool takenByUI = false;
};

}  // namespace engine
