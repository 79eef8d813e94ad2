#pragma once
// A pulse for a hint line: its UI group's alpha swings between 0.5 and 1 twice a second, on real
// time, so a hint shown while the game is paused still pulses.
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIBlinkingText final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // The alpha at `seconds` of real time since start-up.
    static float AlphaAt(double seconds);

    engine::CanvasGroup* cg = nullptr;
};

}  // namespace game
