#pragma once
// A picture painted by code in layers, each a shape given as a signed distance (see ShapeDistance.h)
// in the picture's own units, laid over what is there with its edge antialiased: the avatars and
// the guide's pictures are drawn this way. The shapes and shades are taken as they are, not wrapped,
// so that the hundreds of thousands of calls a layer makes are inlined.
#include <functional>
#include <type_traits>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"
#include "engine/ui/sprites/ShapeDistance.h"
#include "engine/ui/sprites/Sprite.h"

namespace content {

class PicturePainter {
public:
    // `width` × `height` pixels, clear; the picture's units run -1 … 1 across its height, y up,
    // from its centre.
    PicturePainter(int width, int height);

    // A shape is float(Vec2 point), a shade Vec4(Vec2 point).
    template <typename Shape>
    void Paint(const Shape& shape, engine::Vec4 colour) {
        Paint(shape, [colour](engine::Vec2) { return colour; });
    }
    template <typename Shape, typename Shade>
    requires std::is_invocable_r_v<engine::Vec4, Shade, engine::Vec2>
    void Paint(const Shape& shape, const Shade& shade) {
        ForEachPixel([&](engine::Rgba8& pixel, engine::Vec2 point) {
            const float cover = engine::shape::Coverage(shape(point) / unit_);
            if (cover > 0.0f) Blend(pixel, shade(point), cover);
        });
    }
    // Everything outside `shape` becomes clear.
    template <typename Shape>
    void Clip(const Shape& shape) {
        ForEachPixel([&](engine::Rgba8& pixel, engine::Vec2 point) {
            Fade(pixel, engine::shape::Coverage(shape(point) / unit_));
        });
    }
    // A sprite of its own `width` × `height` picture, which `paint` paints on a painter of its own
    // when the picture is wanted (see PaintedPicture).
    static engine::Sprite Painted(int width, int height, std::function<void(PicturePainter&)> paint);
    // Picture units per pixel.
    float unit() const { return unit_; }

private:
    template <typename Each>
    void ForEachPixel(const Each& each) {
        const engine::Vec2 half(static_cast<float>(image_.width) / 2, static_cast<float>(image_.height) / 2);
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                // Rows run from the top down; the picture's y runs up.
                const engine::Vec2 point = (engine::Vec2(static_cast<float>(x) + 0.5f,
                                                         static_cast<float>(image_.height - y) - 0.5f) -
                                            half) *
                                           unit_;
                each(image_.at(x, y), point);
            }
        }
    }
    // `top` laid over the pixel where the shape covers `cover` of it.
    static void Blend(engine::Rgba8& pixel, engine::Vec4 top, float cover);
    static void Fade(engine::Rgba8& pixel, float cover);

    engine::ImageData image_;
    float unit_;
};

}  // namespace content
