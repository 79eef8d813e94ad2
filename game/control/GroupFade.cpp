/*
 * Steps a canvas group's alpha once per frame; a 0.2-second fade reaches its target early and
 * rewrites it until the routine's full second is over.
 */
#include "game/control/GroupFade.h"

#include <algorithm>

#include "engine/platform/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

engine::Routine FadeGroup(engine::CanvasGroup& group, float target, float seconds,
                          std::function<void()> afterwards) {
    constexpr float kRoutineSeconds = 1.0f;
    const float from = group.alpha;
    float elapsed = 0.0f;
    while (elapsed < kRoutineSeconds) {
        elapsed += engine::GetTime().unscaledDeltaTime;
        group.alpha = from + (target - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    // An empty callback is allowed and simply skipped.
    if (afterwards) afterwards();
}

}  // namespace game
