/*
 * Each frame damps the anchored position towards zero, with animVel carrying the speed between
 * frames, so an offset left by a new parent glides away without any call to start it.
 */
#include "game/ui/UISetParentSmooth.h"

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float kParentGlideSmoothTime = 0.15f;

}  // namespace

void UISetParentSmooth::Awake() { rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

void UISetParentSmooth::Update() {
    rectTransform->anchoredPosition =
        engine::DampTowards(rectTransform->anchoredPosition, engine::Vec2(0.0f), animVel,
                            kParentGlideSmoothTime, engine::GetTime().unscaledDeltaTime);
}

}  // namespace game
