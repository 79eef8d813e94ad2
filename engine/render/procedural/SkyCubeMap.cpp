/*
 * Works out a gradient sky's colour for a direction and bakes it into six square faces. Each pixel
 * becomes the direction through its centre, then a colour, then a packed pixel, with no state
 * carried between pixels.
 */
#include "engine/render/procedural/SkyCubeMap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/procedural/PixelColour.h"

namespace engine {

Vec3 SkyColour(const SkySettings& settings, const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    // Blue deepens quickly above the horizon; the ground darkens over the first 15° below it.
    const Vec3 base = d.y >= 0.0f
                          ? glm::mix(settings.horizon, settings.zenith, std::pow(d.y, 0.6f))
                          : glm::mix(settings.horizon, settings.ground, glm::smoothstep(0.0f, 0.25f, -d.y));
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(d, glm::normalize(settings.lampDirection)), -1.0f, 1.0f);
    // Measured in lamp radii: 36° away from an 18° lamp gives 2, so the glow is exp(-4), about
    // 0.018 of its peak. The floor keeps a zero radius from dividing by zero.
    const float angle = std::acos(cosine) / std::max(glm::radians(settings.lampRadiusDegrees), 1e-4f);
    return base + settings.lampColour * (settings.lampStrength * std::exp(-angle * angle));
}

Vec3 CubeFaceDirection(int face, int x, int y, int size) {
    // s runs along the face's rows, t down its columns, each from −1 to 1 (GL's sc and tc).
    const float s = 2.0f * (static_cast<float>(x) + 0.5f) / size - 1.0f;
    const float t = 2.0f * (static_cast<float>(y) + 0.5f) / size - 1.0f;
    switch (face) {
        case 0:
            return {1.0f, -t, -s};
        case 1:
            return {-1.0f, -t, s};
        case 2:
            return {s, 1.0f, t};
        case 3:
            return {s, -1.0f, -t};
        case 4:
            return {s, -t, 1.0f};
        default:
            return {-s, -t, -1.0f};
    }
}

CubeImage MakeSkyCubeMap(const SkySettings& settings) {
    const int size = std::max(settings.size, 1);
    CubeImage cube;
    for (int face = 0; face < 6; ++face) {
        ImageData& image = cube.faces[face];
        image = ImageData(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.at(x, y) = ToRgba8(SkyColour(settings, CubeFaceDirection(face, x, y, size)));
    }
    return cube;
}

}  // namespace engine
