/*
 * Writes each preferred size of zero or more onto the rectangle, axis 0 for width and 1 for
 * height; a negative one leaves that axis untouched.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Apply() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) FailFast("UI: the layout element on \"" + gameObject().Path() + "\" has no RectTransform");
    if (preferredWidth >= 0.0f) rect->SetSizeWithCurrentAnchors(0, preferredWidth);
    if (preferredHeight >= 0.0f) rect->SetSizeWithCurrentAnchors(1, preferredHeight);
}

}  // namespace engine
