#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PixelSize Canvas::Screen() {
    const PixelSize screen = Engine::Require().screenSize;
    // A minimised window has no area; the UI keeps its last proportions rather than dividing by zero.
    if (screen.width <= 0 || screen.height <= 0) return PixelSize{};
    return screen;
}

float Canvas::scaleFactor() const { return static_cast<float>(Screen().height) / kReferenceResolution.y; }

Vec2 Canvas::size() const {
    const PixelSize screen = Screen();
    return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scaleFactor();
}

RectTransform& Canvas::rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }

void Canvas::FitToScreen() {
    RectTransform& rect = rectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
    rect.anchoredPosition = Vec2(0.0f);
    rect.sizeDelta = size();
}

// A canvas without a RectTransform gets one: the canvas alone decides its size.
void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // It would be drawn twice, and would size itself over the layout of the element it is in.
    if (rectTransform().parentRect()) {
        FailFast("UI: the canvas on \"" + gameObject().Path() + "\" lies inside another UI element");
    }
    FitToScreen();
    Engine::Require().ui.Register(*this);
}

void Canvas::OnDisable() { Engine::Require().ui.Unregister(*this); }

const Canvas* CanvasOf(const GameObject& element) {
    for (const GameObject* object = &element; object; object = object->parent()) {
        if (const auto* canvas = object->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace engine
