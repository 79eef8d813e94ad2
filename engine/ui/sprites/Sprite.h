#pragma once
// A part of a texture that an Image shows: where it lies in the texture, how big it is, and the
// border a sliced image keeps at its pixel size while the middle stretches.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

struct Sprite {
    std::shared_ptr<const Texture> texture;
    // The part of the texture, in uv (0..1, (0, 0) at the bottom left of the picture).
    Rect uv{Vec2(0.0f), Vec2(1.0f)};
    // Pixels of the texture the part covers.
    Vec2 size{0.0f};
    // Pixels kept unstretched at each edge when sliced: left, bottom, right, top.
    Vec4 border{0.0f};
    // Sprite pixels per canvas unit: a border of 32 pixels at 2 pixels per unit is 16 units wide on
    // the canvas. Pictures drawn at twice the reference size stay sharp on tall screens.
    float pixelsPerUnit = 1.0f;

    bool hasBorder() const {
        return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    }
    // The border in canvas units.
    Vec4 borderUnits() const { return border / pixelsPerUnit; }
    // The part of the uv rectangle inside the border.
    Rect innerUv() const;
};

}  // namespace engine
