/*
 * Runs the logo scene as a chain of routines that set targets, while Update does the smoothing and
 * drawing. After a delay the load starts, a second routine polls the bar, and a last one lets the
 * scene in. They share bLoading and the animation fields. The poll tests the smoothed value, which
 * only Update moves and only while bLoading is set.
 */
#include "game/core/Logo.h"

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExtensionMethods.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/image/Image.h"
#include "game/core/SceneLookup.h"

namespace game {
namespace {

// The logo grows from three quarters of its size to its full size as it shows.
float LogoScale(float animValue) { return animValue * 0.25f + 0.75f; }

}  // namespace

void Logo::Awake() {
    engine::SetTimeScale(1.0f);
    engine::SetTargetFrameRate(60);
    progressImgComp = &ComponentAt<engine::Image>("Canvas/Parent/LoadingGroup/LoadingBack/LoadingProgress",
                                                  "progress image");
    logoRectTrans = &ComponentAt<engine::RectTransform>("Canvas/Parent/Logo", "rectangle");
    logoCG = &ComponentAt<engine::CanvasGroup>("Canvas/Parent/Logo", "opacity group");
    blackFadeCG = &ComponentAt<engine::CanvasGroup>("Canvas/Parent/BlackFade", "opacity group");
    blackFadeCG->alpha = 1.0f;
    engine::StartRoutine(this, StartLoading(2.5f));
}

void Logo::Update() {
    const float dt = engine::GetTime().deltaTime;
    engine::Transform& logo = logoRectTrans->transform();
    if (bAnimScale) {
        engine::SetScaleX(logo, LogoScale(animValue));
        engine::SetScaleY(logo, LogoScale(animValue));
        blackFadeCG->alpha = 1.0f - animValue;
    }
    // Replaces the scale set above with one that grows by 0.02 a second: one second on, a fully
    // shown logo stands at about 1.02.
    if (animValue > 0.97f) {
        logoScaleExtraVal += dt * 0.02f;
        engine::SetScaleX(logo, logoScaleExtraVal + LogoScale(animValue));
        engine::SetScaleY(logo, logoScaleExtraVal + LogoScale(animValue));
    }
    logoCG->alpha = animValue;
    animValue = engine::DampTowards(animValue, animTarget, animVel, animTime, dt);
    if (bLoading) {
        loadingSmoothValue =
            engine::DampTowards(loadingSmoothValue, asyncLoading->progress(), loadingSmoothVel, 0.6f, dt);
        progressImgComp->SetFillAmount(loadingSmoothValue * kProgressToFill);
    }
}

engine::Routine Logo::StartLoading(float t) {
    co_await engine::Seconds(t);
    // No wait lies between this and the creation of asyncLoading, so Update never finds the flag
    // set without a load to read.
    bLoading = true;
    LoadLevelActivate();
}

void Logo::LoadLevelActivate() {
    asyncLoading = engine::Scenes().LoadSceneAsync("main");
    asyncLoading->allowSceneActivation = false;
    engine::StartRoutine(this, LoadLevelWait());
}

// Held at 0.9, the load fills the bar to 0.9 × 1.11 = 0.999, so a threshold of 1 would never be
// reached.
engine::Routine Logo::LoadLevelWait() {
    while (loadingSmoothValue * kProgressToFill < 0.998f) co_await engine::NextFrame();
    // With this off, the falling animValue neither shrinks the logo nor brings the black layer
    // back.
    bAnimScale = false;
    animTarget = 0.0f;
    animTime = 0.2f;
    bLoading = false;
    engine::Find("Canvas/Parent/LoadingGroup").SetActive(false);
    engine::StartRoutine(this, ActivateLoadedScene(0.7f));
}

engine::Routine Logo::ActivateLoadedScene(float t) {
    co_await engine::Seconds(t);
    asyncLoading->allowSceneActivation = true;
}

}  // namespace game
