#pragma once
// What an input field draws over its text while it is being edited: the selection as a pale band,
// and the caret as a thin upright bar. The field tells it where, in the text's own space, each frame.
#include <optional>

#include "engine/ui/Graphic.h"

namespace engine {

class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }

    // `color` is the caret's; the field sets both from its own.
    Vec4 selectionColour{0.0f};

    // The caret's bar, or none while it blinks off.
    std::optional<Rect> caret;
    // The selected part of the line, or none.
    std::optional<Rect> selection;

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;
};

}  // namespace engine
