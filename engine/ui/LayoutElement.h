#pragma once
// A size an element asks for: each preferred size that is set (not kUnset) becomes the size of the
// element's rectangle, after the frame's updates and before it is drawn, so a background stretched
// over the element fits it. The toast, for one, sets its text's preferred size plus a margin.
#include "engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1.0f;

    float preferredWidth = kUnset;
    float preferredHeight = kUnset;

    // Sizes the rectangle now, rather than at the end of the frame's updates.
    void Apply();

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
