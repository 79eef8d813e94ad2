#include "content/ui/PicturePainter.h"

#include "engine/render/Texture.h"
#include "engine/render/procedural/PixelColour.h"
#include "engine/ui/sprites/ShapeDistance.h"

namespace content {
namespace {

engine::Vec4 ToColour(const engine::Rgba8& p) { return engine::Vec4(p.r, p.g, p.b, p.a) / 255.0f; }

}  // namespace

PicturePainter::PicturePainter(int width, int height)
    : image_(width, height), unit_(2.0f / static_cast<float>(height)) {
    for (engine::Rgba8& p : image_.pixels) p = {0, 0, 0, 0};
}

template <typename Each>
void PicturePainter::ForEachPixel(Each&& each) {
    const engine::Vec2 half(static_cast<float>(image_.width) / 2, static_cast<float>(image_.height) / 2);
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            // Rows run from the top down; the picture's y runs up.
            const engine::Vec2 point =
                (engine::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(image_.height - y) - 0.5f) -
                 half) *
                unit_;
            each(image_.at(x, y), point);
        }
    }
}

void PicturePainter::Paint(const Shape& shape, engine::Vec4 colour) {
    Paint(shape, [colour](engine::Vec2) { return colour; });
}

void PicturePainter::Paint(const Shape& shape, const Shade& shade) {
    ForEachPixel([&](engine::Rgba8& pixel, engine::Vec2 point) {
        const float cover = engine::shape::Coverage(shape(point) / unit_);
        if (cover <= 0.0f) return;
        const engine::Vec4 top = shade(point);
        const float alpha = top.a * cover;
        const engine::Vec4 below = ToColour(pixel);
        const float out = alpha + below.a * (1.0f - alpha);
        if (out <= 0.0f) return;
        const engine::Vec3 colour =
            (engine::Vec3(top) * alpha + engine::Vec3(below) * below.a * (1.0f - alpha)) / out;
        pixel = engine::ToRgba8(colour, out);
    });
}

void PicturePainter::Clip(const Shape& shape) {
    ForEachPixel([&](engine::Rgba8& pixel, engine::Vec2 point) {
        const float cover = engine::shape::Coverage(shape(point) / unit_);
        pixel.a = static_cast<std::uint8_t>(static_cast<float>(pixel.a) * cover + 0.5f);
    });
}

engine::Sprite PicturePainter::Sprite() const {
    engine::Sprite sprite;
    sprite.texture = engine::MakeDrawnTexture(image_);
    sprite.size = engine::Vec2(static_cast<float>(image_.width), static_cast<float>(image_.height));
    return sprite;
}

}  // namespace content
