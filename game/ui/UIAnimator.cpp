/*
 * Places, scales and fades a UI element from the transition values shared in UiState. Awake
 * records the designed position and applies the current value once; Update repeats this while
 * bAnimateGui is set.
 */
#include "game/ui/UIAnimator.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiState.h"

namespace game {
namespace {

// In motion an element travels 10 % beyond the anchor's far side.
constexpr float kMotionOvershoot = 1.1f;

}  // namespace

void UIAnimator::Awake() {
    rt = gameObject().GetComponent<engine::RectTransform>();
    if (animAlpha) {
        cg = gameObject().GetComponent<engine::CanvasGroup>();
        if (!cg) throw std::runtime_error("no UI group to fade on " + gameObject().name());
    }
    // Read before the first Apply, which overwrites the position; later positions are worked out
    // from these, so no error builds up.
    targetPosX = rt->anchoredPosition.x;
    targetPosY = rt->anchoredPosition.y;
    Apply(1.0f);
}

void UIAnimator::Update() {
    if (UiState::bAnimateGui) Apply(kMotionOvershoot);
}

void UIAnimator::Apply(float overshoot) {
    const float v = UiState::btnAnimValue;
    if (cg) cg->alpha = 1.0f - v;
    engine::Vec3& scale = transform().localScale;
    if (animScaleX) scale.x = 1.0f - v;
    if (animScaleY) scale.y = 1.0f - v;
    // The title follows its own slide rather than the panels'.
    const float slide = isGameName ? UiState::gameNamePos : v;
    // With a target of 100 and a slide of 1, an overshoot of 1 gives 0 and 1.1 gives -10; a slide
    // of 0 gives the designed 100.
    if (animX) rt->anchoredPosition.x = targetPosX * (1.0f - overshoot * slide);
    if (animY) rt->anchoredPosition.y = targetPosY * (1.0f - overshoot * slide);
}

}  // namespace game
