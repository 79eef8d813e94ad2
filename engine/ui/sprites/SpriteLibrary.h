#pragma once
// The UI's own pictures, drawn by code into one atlas the first time they are asked for: rounded
// boxes, a circle, a ring, a soft shadow and the icons. They are white with alpha, so the colour
// of the graphic showing them tints them. Shapes are drawn at 2 pixels per canvas unit, sharp up
// to screens twice the reference height; icons are 128 pixels square, for 48 to 96 on screen.
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/sprites/Icon.h"
#include "engine/ui/sprites/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    // Corner radii of the rounded boxes, in canvas units.
    static constexpr std::array<float, 4> kBoxRadii{4.0f, 8.0f, 16.0f, 32.0f};
    static constexpr float kPixelsPerUnit = 2.0f;
    // The soft shadow: a box with corners of this radius, faded over this distance each side of
    // its edge, both in the shadow's pixels. Its border is corner + 2 × fade.
    static constexpr float kShadowCornerPixels = 16.0f;
    static constexpr float kShadowFadePixels = 16.0f;

    // The library, drawn on the first call.
    static const SpriteLibrary& Get();

    SpriteLibrary();

    // The rounded box whose radius is the smallest of kBoxRadii at least `radius` (the largest
    // when none is); sliced, its border is its corner radius.
    const Sprite& RoundedBox(float radius) const;
    // A disc filling its 64 × 64 units; its border is its radius, so sliced it makes a pill.
    const Sprite& Circle() const { return sprites_[circle_]; }
    // A band one eighth of the radius thick round the edge of a 64 × 64 square.
    const Sprite& Ring() const { return sprites_[ring_]; }
    // A blurred rounded box; sliced, the edge of the shape lies kShadowFadePixels inside the sprite's.
    const Sprite& SoftShadow() const { return sprites_[shadow_]; }
    const Sprite& IconSprite(Icon icon) const { return sprites_[icons_[static_cast<std::size_t>(icon)]]; }

    const std::shared_ptr<const Texture>& atlas() const { return sprites_.front().texture; }

private:
    std::vector<Sprite> sprites_;
    std::array<std::size_t, kBoxRadii.size()> boxes_{};
    std::size_t circle_ = 0;
    std::size_t ring_ = 0;
    std::size_t shadow_ = 0;
    std::array<std::size_t, kIconCount> icons_{};
};

}  // namespace engine
