#pragma once
// The HUD's and the controls' icons, drawn as signed distances in a square from (-1, -1) to (1, 1),
// y up. Strokes are at least 0.16 wide (a tenth of the icon), so an icon still reads at 48 pixels.
#include "engine/math/Vector.h"

namespace engine {

enum class Icon {
    Pause,
    Camera,
    Spin,       // a ball with the point where the cue strikes it
    PlaceBall,  // an arrow down onto a ball
    Back,       // an arrow to the left
    Settings,   // a gear
    Trophy,
    Star,
    Check,
    Chevron,  // pointing right; turn the image for the other ways
    Close,
};
inline constexpr int kIconCount = static_cast<int>(Icon::Close) + 1;

float IconDistance(Icon icon, Vec2 point);

}  // namespace engine
