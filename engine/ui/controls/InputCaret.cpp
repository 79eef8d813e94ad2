/*
 * Draws up to two plain rectangles, the selection before the caret; with neither set, nothing is
 * added to the mesh.
 */
#include "engine/ui/controls/InputCaret.h"

namespace engine {

void InputCaret::PopulateMesh(UiMesh& mesh, const UiDrawContext&) const {
    const Rect whole{Vec2(0.0f), Vec2(1.0f)};
    if (selection) mesh.AddRect(nullptr, *selection, whole, selectionColour);
    if (caret) mesh.AddRect(nullptr, *caret, whole, color);
}

}  // namespace engine
