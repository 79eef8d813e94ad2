#pragma once
// The spin control's pop-in: it grows from nothing and slides up out of its corner of the screen,
// fading in, and shrinks back and goes when hidden. It runs on game time, so it stands still while
// the game is paused.
#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIAnimatorSpinControl final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    void Disable();

    engine::RectTransform* rT = nullptr;
    engine::CanvasGroup* cG = nullptr;
    float animValue = 0.0f;
    float animTarget = 1.0f;
    float animVel = 0.0f;
    // The corner it comes out of follows the hand the player holds the device with.
    HAND_MODE handModeSpinControl = HAND_MODE::RIGHT;
};

}  // namespace game
