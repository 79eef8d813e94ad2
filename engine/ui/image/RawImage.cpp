/*
 * Adds one rectangle that maps uvRect onto the element's rectangle.
 */
#include "engine/ui/image/RawImage.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const {
    mesh.AddRect(texture.get(), context.rect, uvRect, color);
}

}  // namespace engine
