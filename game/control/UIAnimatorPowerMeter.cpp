#include "game/control/UIAnimatorPowerMeter.h"

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float kMeterSlideSmoothTime = 0.15f;
// Hidden, the meters stand a tenth of their offset beyond the edge, wholly off the screen.
constexpr float kMeterSlideOvershoot = 1.1f;

}  // namespace

void UIAnimatorPowerMeter::Awake() {
    rT = gameObject().GetComponent<engine::RectTransform>();
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    targetPosX = rT->anchoredPosition.x;
}

void UIAnimatorPowerMeter::Update() {
    animValue = engine::DampTowards(animValue, animTarget, animVel, kMeterSlideSmoothTime,
                                    engine::GetTime().unscaledDeltaTime);
    rT->anchoredPosition.x = targetPosX * (1.0f - kMeterSlideOvershoot * animValue);
    cg->alpha = 1.0f - animValue;
}

}  // namespace game
