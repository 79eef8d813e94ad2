/*
 * Sets a UI group's alpha each frame from the real time alone, so no state is carried between
 * frames.
 */
#include "game/ui/UIBlinkingText.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIBlinkingText::Awake() {
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) throw std::runtime_error("no UI group to pulse on " + gameObject().name());
}

void UIBlinkingText::Update() { cg->alpha = AlphaAt(engine::GetTime().realtimeSinceStartup); }

float UIBlinkingText::AlphaAt(double seconds) {
    const double phase = 2.0 * seconds - std::floor(2.0 * seconds);
    return static_cast<float>(1.0 - std::abs(phase - 0.5));
}

}  // namespace game
