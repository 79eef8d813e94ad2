#pragma once
// The fade of a HUD element's group alpha that the power read-out and the ball-in-hand hint share:
// linear from where it stands to `target` within `seconds` of real time, so it also runs while the
// game is paused; the routine lasts a second in all, then runs `afterwards`.
#include <functional>

#include "engine/time/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

engine::Routine FadeGroup(engine::CanvasGroup& group, float target, float seconds,
                          std::function<void()> afterwards);

}  // namespace game
