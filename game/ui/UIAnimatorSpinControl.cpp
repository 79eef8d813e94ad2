/*
 * Drives the spin control's alpha, scale and position from one damped value between 0 and 1. Show
 * and Hide only set its start and target; Update does the moving and switches the object off at
 * the end.
 */
#include "game/ui/UIAnimatorSpinControl.h"

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIAnimatorSpinControl::Awake() {
    rT = gameObject().GetComponent<engine::RectTransform>();
    cG = gameObject().GetComponent<engine::CanvasGroup>();
}

void UIAnimatorSpinControl::Show() {
    gameObject().SetActive(true);
    animValue = 0.0f;
    animTarget = 1.0f;
    // Clears the alpha left from last time, so nothing flashes up before the first Update.
    if (cG) cG->alpha = 0.0f;
}

void UIAnimatorSpinControl::Hide() {
    animValue = 1.0f;
    animTarget = 0.0f;
}

void UIAnimatorSpinControl::Disable() {
    if (rT) gameObject().SetActive(false);
}

void UIAnimatorSpinControl::Update() {
    cG->alpha = animValue;
    animValue = engine::DampTowards(animValue, animTarget, animVel, 0.14f, engine::GetTime().deltaTime);
    transform().localScale = {animValue, animValue, 1.0f};
    const float side = handModeSpinControl == HAND_MODE::RIGHT ? 1.0f : -1.0f;
    // On the right it goes from (50, 245) at 0 to (290, 285) at 1; on the left x is negated.
    rT->anchoredPosition = {side * (240.0f * animValue + 50.0f), 40.0f * animValue + 245.0f};
    // Damping only creeps towards 0, so below 0.02 counts as gone. The target check keeps a
    // control being shown from switching off.
    if (animVel < 0.0f && animValue < 0.02f && animTarget == 0.0f) Disable();
}

}  // namespace game
