#pragma once
// A graphic showing a whole texture, or the part `uvRect` says: pictures that are not sprites, such
// as one downloaded from the network or made at run time. Without a texture it is a plain
// rectangle of its colour.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    // Shared, so that a picture that has no other owner (a download) lives while it is shown.
    std::shared_ptr<const Texture> texture;
    // In uv: (0, 0) is the bottom left of the picture; beyond 0..1 repeats where the texture wraps.
    Rect uvRect{Vec2(0.0f), Vec2(1.0f)};

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;
};

}  // namespace engine
