/*
 * Paints a black square picture whose alpha depends only on the distance from its centre.
 */
#include "engine/render/procedural/ShadowBlob.h"

#include <algorithm>

#include "engine/render/procedural/PixelColour.h"

namespace engine {

ImageData MakeShadowBlob(const ShadowBlobSettings& settings) {
    const int size = std::max(settings.size, 1);
    // A softness of 0 would make both smoothstep edges 1 and divide by zero.
    const float softness = std::clamp(settings.softness, 1e-3f, 1.0f);
    const float half = 0.5f * static_cast<float>(size);
    ImageData image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float radius = glm::length(Vec2{x + 0.5f - half, y + 0.5f - half}) / half;
            // With softness 0.7 the fade starts at radius 0.3, and halfway, at 0.65, the alpha is
            // half the opacity.
            const float alpha = settings.opacity * (1.0f - glm::smoothstep(1.0f - softness, 1.0f, radius));
            image.at(x, y) = ToRgba8(Vec3{0.0f}, alpha);
        }
    }
    return image;
}

}  // namespace engine
