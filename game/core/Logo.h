#pragma once
// The logo scene's one component: the maker's logo grows in out of black while the main scene
// loads behind it with its activation held back; a progress bar follows the load, and once the bar
// reads full the logo fades out quickly and the main scene takes over.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class Logo : public engine::Component {
public:
    // The main scene is loading; the bar follows it.
    bool bLoading = false;
    // Filled from 0 to 1.
    engine::Image* progressImgComp = nullptr;
    std::shared_ptr<engine::AsyncSceneLoad> asyncLoading;
    float loadingSmoothValue = 0.0f;
    float loadingSmoothVel = 0.0f;
    engine::RectTransform* logoRectTrans = nullptr;
    engine::CanvasGroup* logoCG = nullptr;
    // A full-screen black layer, lifting as the logo shows.
    engine::CanvasGroup* blackFadeCG = nullptr;
    // 0 hidden … 1 fully shown.
    float animValue = 0.0f;
    float animVel = 0.0f;
    float animTarget = 1.0f;
    // Seconds of smoothing toward animTarget.
    float animTime = 0.6f;
    // The logo's scale and the black layer follow animValue.
    bool bAnimScale = true;
    // Grows slowly once the logo is fully shown, so it never stands still.
    float logoScaleExtraVal = 0.0f;

    void Awake() override;
    void Update() override;

    // Waits `t` seconds of game time, then starts loading the main scene.
    engine::Routine StartLoading(float t);
    void LoadLevelActivate();
    // Each frame until the bar reads full: then fades the logo out and lets the scene in.
    engine::Routine LoadLevelWait();
    engine::Routine ActivateLoadedScene(float t);

private:
    // The load's progress holds at 0.9 while activation is held back; this makes the bar full there.
    static constexpr float kProgressToFill = 1.11f;
};

}  // namespace game
