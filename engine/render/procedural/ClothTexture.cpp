#include "engine/render/procedural/ClothTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/PaintedPicture.h"
#include "engine/render/procedural/Noise.h"
#include "engine/render/procedural/PixelColour.h"

namespace engine {

namespace {

// Signed distance to the pattern's shape within one repeat, in repeat units: negative inside.
float PatternDistance(ClothPattern pattern, const Vec2& cell) {
    const Vec2 centred = cell - Vec2{0.5f};
    switch (pattern) {
        case ClothPattern::Diamonds:
            return std::abs(centred.x) + std::abs(centred.y) - 0.3f;
        case ClothPattern::Stripes:
            // Diagonal bands; x + y wraps with the cell, so the bands run on across tiles.
            return std::abs(glm::fract(cell.x + cell.y) - 0.5f) * 0.7071f - 0.1f;
        case ClothPattern::Dots:
            return glm::length(centred) - 0.2f;
        case ClothPattern::Grid:
            return std::min(std::abs(centred.x), std::abs(centred.y)) - 0.05f;
        case ClothPattern::Rings:
            return std::abs(glm::length(centred) - 0.3f) - 0.04f;
    }
    return 1.0f;
}

}  // namespace

ImageData MakeClothTexture(const ClothSettings& settings) {
    const int size = std::max(settings.size, 1);
    Random seeds(settings.seed);
    const auto nextSeed = [&] { return static_cast<std::uint64_t>(seeds.Range(0, 1 << 30)); };
    // One lattice cell a pixel for the grain, cells two pixels wide and sixteen tall for the nap's
    // streaks, and a few broad octaves for the mottling of a brushed cloth.
    const TileableNoise grain(nextSeed(), size, size);
    const TileableNoise nap(nextSeed(), std::max(size / 2, 1), std::max(size / 16, 1));
    const FractalNoise mottle(nextSeed(), 4, 4, 3);
    ImageData image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / size;
            const float v = (static_cast<float>(y) + 0.5f) / size;
            const float noise = 0.5f * (grain.At(u, v) - 0.5f) + 0.3f * (nap.At(u, v) - 0.5f) +
                                0.7f * (mottle.At(u, v) - 0.5f);
            image.at(x, y) = ToRgba8(settings.colour * (1.0f + 2.0f * settings.fibre * noise));
        }
    }
    return image;
}

ImageData MakeClothPattern(const ClothPatternSettings& settings) {
    const int size = std::max(settings.size, 1);
    const float repeats = static_cast<float>(std::max(settings.repeats, 1));
    // Edges blur over one pixel, so the shapes stay smooth when the texture is minified.
    const float pixel = repeats / static_cast<float>(size);
    ImageData image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 tile{(static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size};
            const float distance = PatternDistance(settings.pattern, glm::fract(tile * repeats));
            const float coverage = 1.0f - glm::smoothstep(-0.5f * pixel, 0.5f * pixel, distance);
            image.at(x, y) = ToRgba8(settings.colour, settings.opacity * coverage);
        }
    }
    return image;
}

std::shared_ptr<Texture2D> ClothPicture(const ClothSettings& settings) {
    return PaintedPicture(settings.size, settings.size, [settings] { return MakeClothTexture(settings); });
}

std::shared_ptr<Texture2D> ClothPatternPicture(const ClothPatternSettings& settings) {
    return PaintedPicture(settings.size, settings.size, [settings] { return MakeClothPattern(settings); });
}

}  // namespace engine
