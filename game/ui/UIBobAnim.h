#pragma once
// A UI element that bobs for attention, growing and shrinking or rocking about the screen's axis,
// on game time, so that it stands still while the game is paused.
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

struct UIBobSettings {
    bool animScale = false;
    bool animRotate = false;
};

class UIBobAnim final : public engine::Component {
public:
    explicit UIBobAnim(const UIBobSettings& settings)
        : animScale(settings.animScale), animRotate(settings.animRotate) {}

    void Awake() override;
    void Update() override;

    // At `seconds` of game time: the scale of x and y, and the rocking angle in degrees.
    float ScaleAt(double seconds) const;
    float AngleAt(double seconds) const;

    engine::RectTransform* rectTransform = nullptr;
    bool animScale;
    bool animRotate;
    float scaleAmount = 0.2f;
    float scaleSpeed = 5.0f;
    float rotateAmount = 10.0f;
    float rotateSpeed = 5.0f;
};

}  // namespace game
