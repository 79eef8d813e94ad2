#include "engine/ui/controls/ScreenPoint.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Canvas* CanvasAbove(const GameObject& object) {
    for (const GameObject* node = &object; node; node = node->parent()) {
        if (const auto* canvas = node->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

Vec2 ScreenPointToLocal(const RectTransform& element, Vec2 pixels) {
    const Canvas* canvas = CanvasAbove(element.gameObject());
    if (!canvas) FailFast("UI: " + element.gameObject().Path() + " is not under a canvas");
    return element.CanvasToLocal(canvas->PixelsToCanvas(pixels));
}

}  // namespace engine
