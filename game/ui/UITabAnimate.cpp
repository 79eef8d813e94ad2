/*
 * Damps one value from 0 towards 1 and writes it to the group's alpha or the transform's x scale,
 * as forGroup chooses. Awake has to come first, since Apply uses the pointers it sets.
 */
#include "game/ui/UITabAnimate.h"

#include <stdexcept>

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float kGroupSeconds = 0.3f;
constexpr float kMarkerSeconds = 0.1f;

}  // namespace

void UITabAnimate::Awake() {
    tt = &transform();
    if (!forGroup) return;
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) throw std::runtime_error("no UI group to fade in on " + gameObject().name());
}

void UITabAnimate::OnEnable() {
    animValue = 0.0f;
    animTarget = 1.0f;
    animVel = 0.0f;
    animTime = forGroup ? kGroupSeconds : kMarkerSeconds;
    // Applied at once, so the element does not show its old value before the next Update.
    Apply();
}

void UITabAnimate::Update() {
    animValue =
        engine::DampTowards(animValue, animTarget, animVel, animTime, engine::GetTime().unscaledDeltaTime);
    Apply();
}

void UITabAnimate::Apply() {
    if (forGroup) {
        cg->alpha = animValue;
    } else {
        tt->localScale.x = animValue;
    }
}

}  // namespace game
