#pragma once
// The cloth's own texture (a base colour with fine fibre noise) and the patterns that can be printed
// over it (white shapes on transparency, laid on as a detail texture). Both tile in u and v.
#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture.h"

namespace engine {

struct ClothSettings {
    int size = 256;                    // width and height in pixels
    Vec3 colour{0.05f, 0.42f, 0.13f};  // the cloth's average colour, sRGB 0..1
    float fibre = 0.08f;               // how far the noise moves the brightness, ± this fraction
    std::uint64_t seed = 1;
};
ImageData MakeClothTexture(const ClothSettings& settings = {});
// The same as a texture, painted when wanted (see PaintedPicture).
std::shared_ptr<Texture2D> ClothPicture(const ClothSettings& settings = {});

enum class ClothPattern { Diamonds, Stripes, Dots, Grid, Rings };
inline constexpr int kClothPatternCount = 5;

struct ClothPatternSettings {
    ClothPattern pattern = ClothPattern::Diamonds;
    int size = 256;         // width and height in pixels
    int repeats = 4;        // shapes across the tile, each way
    Vec3 colour{1.0f};      // the print, sRGB 0..1; the rest of the tile is transparent
    float opacity = 0.35f;  // alpha inside a shape
};
ImageData MakeClothPattern(const ClothPatternSettings& settings = {});
std::shared_ptr<Texture2D> ClothPatternPicture(const ClothPatternSettings& settings = {});

}  // namespace engine
