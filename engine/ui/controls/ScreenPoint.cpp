/*
 * Converts in two steps, from window pixels to canvas units and from those to the element's own
 * space, failing fast when there is no canvas.
 */
#include "engine/ui/controls/ScreenPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 ScreenPointToLocal(const RectTransform& element, Vec2 pixels) {
    const Canvas* canvas = CanvasOf(element.gameObject());
    if (!canvas) FailFast("UI: " + element.gameObject().Path() + " is not under a canvas");
    return element.CanvasToLocal(canvas->PixelsToCanvas(pixels));
}

}  // namespace engine
