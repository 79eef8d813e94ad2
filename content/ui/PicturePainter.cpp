/*
 * Lays shapes over an initially clear image pixel by pixel, keeping colours unmultiplied by alpha,
 * and wraps a whole painting in a callback that a sprite's texture is made from.
 */
#include "content/ui/PicturePainter.h"

#include "engine/render/PaintedPicture.h"
#include "engine/render/procedural/PixelColour.h"

namespace content {
namespace {

engine::Vec4 ToColour(const engine::Rgba8& p) { return engine::Vec4(p.r, p.g, p.b, p.a) / 255.0f; }

}  // namespace

PicturePainter::PicturePainter(int width, int height)
    : image_(width, height), unit_(2.0f / static_cast<float>(height)) {
    for (engine::Rgba8& p : image_.pixels) p = {0, 0, 0, 0};
}

void PicturePainter::Blend(engine::Rgba8& pixel, engine::Vec4 top, float cover) {
    const float alpha = top.a * cover;
    const engine::Vec4 below = ToColour(pixel);
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75.
    const float out = alpha + below.a * (1.0f - alpha);
    // Both layers are clear here, and the division below would be by zero.
    if (out <= 0.0f) return;
    const engine::Vec3 colour =
        (engine::Vec3(top) * alpha + engine::Vec3(below) * below.a * (1.0f - alpha)) / out;
    pixel = engine::ToRgba8(colour, out);
}

void PicturePainter::Fade(engine::Rgba8& pixel, float cover) {
    // Adding 0.5 rounds instead of truncating: 255 at cover 0.5 becomes 128. Cover must stay
    // within 0 to 1 to fit the byte.
    pixel.a = static_cast<std::uint8_t>(static_cast<float>(pixel.a) * cover + 0.5f);
}

engine::Sprite PicturePainter::Painted(int width, int height, std::function<void(PicturePainter&)> paint) {
    engine::Sprite sprite;
    sprite.texture = engine::PaintedPicture(width, height, [width, height, paint = std::move(paint)] {
        PicturePainter painter(width, height);
        paint(painter);
        // A member is not moved implicitly on return, so without the move the pixels would be
        // copied.
        return std::move(painter.image_);
    });
    sprite.size = engine::Vec2(static_cast<float>(width), static_cast<float>(height));
    return sprite;
}

}  // namespace content
