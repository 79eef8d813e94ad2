/*
 * Looks the RectTransform up afresh on each call, failing with the object's path when there is
 * none, and hit-tests against its rectangle, edges included.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) FailFast("UI: the graphic on \"" + gameObject().Path() + "\" has no RectTransform");
    return *rect;
}

bool Graphic::HitTest(Vec2 local) const { return rectTransform().rect().Contains(local); }

}  // namespace engine
