#pragma once
// A UI element that follows the panel transition: it slides out past its anchor, shrinks and fades
// as the transition value goes from 0 to 1, and comes back as it returns; at 1 it stands a tenth
// beyond its anchor, so an element hangs from an anchor it can hide behind (a banner by its bottom
// edge from the top of the screen). The title banner slides with the title's own value instead. Elements read
// the class-wide values and hold no controller, so a panel can carry any number of them; they move only while
// a transition is in motion.
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

// What of an element follows the transition; the scene chooses, at creation.
struct UIAnimatorSettings {
    bool animX = false;
    bool animY = false;
    bool animScaleX = false;
    bool animScaleY = false;
    // Slides with the title's value, not the panels'.
    bool isGameName = false;
    // The element carries a UI group whose alpha follows.
    bool animAlpha = false;
};

class UIAnimator final : public engine::Component {
public:
    explicit UIAnimator(const UIAnimatorSettings& settings)
        : animX(settings.animX),
          animY(settings.animY),
          animScaleX(settings.animScaleX),
          animScaleY(settings.animScaleY),
          isGameName(settings.isGameName),
          animAlpha(settings.animAlpha) {}

    void Awake() override;
    void Update() override;

    engine::RectTransform* rt = nullptr;
    engine::CanvasGroup* cg = nullptr;
    bool animX;
    bool animY;
    bool animScaleX;
    bool animScaleY;
    bool isGameName;
    bool animAlpha;
    // The element's designed anchored position, read once at creation.
    float targetPosX = 0.0f;
    float targetPosY = 0.0f;

private:
    // `overshoot` 1 places the element exactly out at value 1; the frames in motion use 1.1 so it
    // leaves a little beyond.
    void Apply(float overshoot);
};

}  // namespace game
