#include "engine/ui/image/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, const UiDrawContext&) const {
    mesh.AddRect(texture.get(), rectTransform().rect(), uvRect, color);
}

}  // namespace engine
