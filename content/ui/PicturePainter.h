#pragma once
// A picture painted by code in layers, each a shape given as a signed distance (see ShapeDistance.h)
// in the picture's own units, laid over what is there with its edge antialiased: the avatars and
// the guide's pictures are drawn this way.
#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"
#include "engine/ui/sprites/Sprite.h"

namespace content {

class PicturePainter {
public:
    // `width` × `height` pixels, clear; the picture's units run -1 … 1 across its height, y up,
    // from its centre.
    PicturePainter(int width, int height);

    using Shape = std::function<float(engine::Vec2 point)>;
    using Shade = std::function<engine::Vec4(engine::Vec2 point)>;
    void Paint(const Shape& shape, engine::Vec4 colour);
    void Paint(const Shape& shape, const Shade& shade);
    // Everything outside `shape` becomes clear.
    void Clip(const Shape& shape);
    // The picture as a sprite of its own texture.
    engine::Sprite Sprite() const;
    // Picture units per pixel.
    float unit() const { return unit_; }

private:
    template <typename Each>
    void ForEachPixel(Each&& each);

    engine::ImageData image_;
    float unit_;
};

}  // namespace content
