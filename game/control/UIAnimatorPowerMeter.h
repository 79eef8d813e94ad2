#pragma once
// The power meters' slide: shown, they stand at their place by the screen's edge, fully opaque;
// hidden, they have slid just past that edge and are transparent. It runs on real time, so the
// meters also go while the game is paused.
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIAnimatorPowerMeter final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    engine::RectTransform* rT = nullptr;
    engine::CanvasGroup* cg = nullptr;
    // 0 shown, 1 hidden.
    float animValue = 1.0f;
    float animVel = 0.0f;
    // Where the slide heads, 0 shown or 1 hidden, and the meters' horizontal place when shown.
    static inline float animTarget = 1.0f;
    static inline float targetPosX = 0.0f;
};

}  // namespace game
