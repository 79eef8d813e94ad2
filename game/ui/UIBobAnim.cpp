/*
 * Scales or rocks a UI element along a sine of game time. Each frame is worked out afresh from the
 * clock, so elements with the same speeds move in step.
 */
#include "game/ui/UIBobAnim.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIBobAnim::Awake() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (!rectTransform) throw std::runtime_error("no UI rectangle to bob on " + gameObject().name());
}

void UIBobAnim::Update() {
    const double t = engine::GetTime().time;
    engine::Transform& element = rectTransform->transform();
    if (animScale) {
        const float s = ScaleAt(t);
        element.localScale = engine::Vec3(s, s, 0.0f);
    }
    // Sets all three angles, so a tilt about x or y would be lost.
    if (animRotate) element.SetLocalEulerAngles({0.0f, 0.0f, AngleAt(t)});
}

// With the defaults it swings between 0.8 and 1.2, once in about 1.26 seconds.
float UIBobAnim::ScaleAt(double seconds) const {
    return 1.0f + scaleAmount * static_cast<float>(std::sin(seconds * scaleSpeed));
}

// By default it rocks 10 degrees either way.
float UIBobAnim::AngleAt(double seconds) const {
    return rotateAmount * static_cast<float>(std::sin(seconds * rotateSpeed));
}

}  // namespace game
