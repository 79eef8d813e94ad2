#include "engine/render/procedural/WoodTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/PaintedPicture.h"
#include "engine/render/procedural/Noise.h"
#include "engine/render/procedural/PixelColour.h"

namespace engine {

WoodTones WoodStainTones(WoodStain stain) {
    if (stain == WoodStain::Light) return {{0.78f, 0.58f, 0.36f}, {0.56f, 0.36f, 0.19f}};
    return {{0.30f, 0.15f, 0.08f}, {0.12f, 0.055f, 0.03f}};
}

ImageData MakeWoodTexture(const WoodSettings& settings) {
    const int width = std::max(settings.width, 1);
    const int height = std::max(settings.height, 1);
    const WoodTones tones = WoodStainTones(settings.stain);
    Random seeds(settings.seed);
    const auto nextSeed = [&] { return static_cast<std::uint64_t>(seeds.Range(0, 1 << 30)); };
    // The rings drift slowly along the grain, as a plank cut near the heart of the log shows them.
    const FractalNoise wander(nextSeed(), 1, 2, 3, 0.4f);
    // Fibres: cells a pixel tall and 24 long, so they streak along the grain.
    const TileableNoise fibres(nextSeed(), std::max(width / 24, 1), height);
    const float rings = static_cast<float>(std::max(settings.rings, 1));
    ImageData image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / width;
            const float v = (static_cast<float>(y) + 0.5f) / height;
            const float ring = v * rings + 3.0f * (wander.At(u, v) - 0.5f);
            // A ring darkens gradually through the season and ends sharply at the next one.
            const float season = glm::fract(ring);
            const float late = season * season * season * season;
            const float fibre = fibres.At(u, v);
            const Vec3 colour = glm::mix(tones.early, tones.late, 0.8f * late + 0.2f * fibre);
            image.at(x, y) = ToRgba8(colour * (0.85f + 0.3f * fibre));
        }
    }
    return image;
}

std::shared_ptr<Texture2D> WoodPicture(const WoodSettings& settings) {
    return PaintedPicture(settings.width, settings.height, [settings] { return MakeWoodTexture(settings); });
}

}  // namespace engine
