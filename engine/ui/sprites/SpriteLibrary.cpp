#include "engine/ui/sprites/SpriteLibrary.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/sprites/ShapeDistance.h"
#include "engine/ui/sprites/ShapeRaster.h"
#include "engine/ui/sprites/SpriteAtlasBuilder.h"

namespace engine {

namespace {

constexpr int kRoundPixels = 128;
constexpr int kIconPixels = 128;
// Where icons stop short of their square, so that no stroke is cut by the sprite's edge.
constexpr float kIconMarginPixels = 2.0f;
// Between the corners of a sliced box, so that its middle is a few pixels of solid colour.
constexpr int kSliceMiddlePixels = 4;

std::size_t AddRoundedBox(SpriteAtlasBuilder& builder, float radiusPixels) {
    const int size = 2 * static_cast<int>(radiusPixels) + kSliceMiddlePixels;
    const Vec2 half(0.5f * static_cast<float>(size));
    const AlphaImage picture = RasteriseShape(
        size, size, [&](Vec2 pixel) { return shape::RoundedBox(pixel, half, half, radiusPixels); });
    return static_cast<std::size_t>(builder.Add(picture, Vec4(radiusPixels), SpriteLibrary::kPixelsPerUnit));
}

std::size_t AddSoftShadow(SpriteAtlasBuilder& builder) {
    const float fade = SpriteLibrary::kShadowFadePixels;
    const float border = SpriteLibrary::kShadowCornerPixels + 2.0f * fade;
    const int size = 2 * static_cast<int>(border) + kSliceMiddlePixels;
    const Vec2 centre(0.5f * static_cast<float>(size));
    // A blurred edge: the integral of a Gaussian across it, all but gone at `fade` outside.
    const float sigma = fade / 2.5f;
    const AlphaImage picture = RasteriseShape(
        size, size,
        [&](Vec2 pixel) {
            return shape::RoundedBox(pixel, centre, centre - Vec2(fade), SpriteLibrary::kShadowCornerPixels);
        },
        [&](float distance) { return 0.5f * std::erfc(distance / (sigma * std::sqrt(2.0f))); });
    return static_cast<std::size_t>(builder.Add(picture, Vec4(border), SpriteLibrary::kPixelsPerUnit));
}

std::size_t AddRound(SpriteAtlasBuilder& builder, const std::function<float(Vec2, Vec2, float)>& round,
                     Vec4 border) {
    const Vec2 centre(0.5f * kRoundPixels);
    // A pixel short of the edge, so the outline is antialiased all round.
    const float radius = 0.5f * kRoundPixels - 1.0f;
    const AlphaImage picture =
        RasteriseShape(kRoundPixels, kRoundPixels, [&](Vec2 pixel) { return round(pixel, centre, radius); });
    return static_cast<std::size_t>(builder.Add(picture, border, SpriteLibrary::kPixelsPerUnit));
}

std::size_t AddIcon(SpriteAtlasBuilder& builder, Icon icon) {
    const float half = 0.5f * kIconPixels;
    const float scale = half - kIconMarginPixels;
    const AlphaImage picture = RasteriseShape(kIconPixels, kIconPixels, [&](Vec2 pixel) {
        return IconDistance(icon, (pixel - Vec2(half)) / scale) * scale;
    });
    return static_cast<std::size_t>(builder.Add(picture, Vec4(0.0f), SpriteLibrary::kPixelsPerUnit));
}

}  // namespace

const SpriteLibrary& SpriteLibrary::Get() {
    static const SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() {
    SpriteAtlasBuilder builder;
    for (std::size_t i = 0; i < kBoxRadii.size(); ++i)
        boxes_[i] = AddRoundedBox(builder, kBoxRadii[i] * kPixelsPerUnit);
    circle_ = AddRound(builder, shape::Circle, Vec4(0.5f * kRoundPixels));
    ring_ = AddRound(
        builder, [](Vec2 p, Vec2 c, float r) { return shape::Ring(p, c, r * 15.0f / 16.0f, r / 8.0f); },
        Vec4(0.0f));
    shadow_ = AddSoftShadow(builder);
    for (int i = 0; i < kIconCount; ++i)
        icons_[static_cast<std::size_t>(i)] = AddIcon(builder, static_cast<Icon>(i));
    // Only ever drawn, so its 512 KB leave the CPU once a device has them; a device that comes
    // later, or a reader, has the same atlas drawn again.
    sprites_ = builder.Build("UI sprites", [] {
        const SpriteLibrary fresh;
        return static_cast<const AlphaTexture&>(*fresh.atlas()).image();
    });
}

const Sprite& SpriteLibrary::RoundedBox(float radius) const {
    for (std::size_t i = 0; i < kBoxRadii.size(); ++i)
        if (kBoxRadii[i] >= radius) return sprites_[boxes_[i]];
    return sprites_[boxes_.back()];
}

}  // namespace engine
