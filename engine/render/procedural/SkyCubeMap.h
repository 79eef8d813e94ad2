#pragma once
// A sky-gradient environment for reflections: zenith to horizon above, horizon to ground below, and
// a soft bright patch for a lamp. Faces follow GL's cube map lookup with each face's top row
// uploaded first, so sampling with a world direction gives that direction's colour.
#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"

namespace engine {

struct SkySettings {
    int size = 128;                    // each face's width and height in pixels
    Vec3 zenith{0.26f, 0.42f, 0.78f};  // sRGB 0..1
    Vec3 horizon{0.82f, 0.84f, 0.86f};
    Vec3 ground{0.17f, 0.15f, 0.13f};
    Vec3 lampDirection = kUp;  // toward the lamp; need not be unit
    Vec3 lampColour{1.0f, 0.97f, 0.9f};
    float lampRadiusDegrees = 18.0f;  // where the glow has fallen to 1/e of its peak
    float lampStrength = 0.8f;        // 0 leaves the lamp out
};
CubeImage MakeSkyCubeMap(const SkySettings& settings = {});

// The colour the sky gives a direction (need not be unit), before it is rounded into a pixel.
Vec3 SkyColour(const SkySettings& settings, const Vec3& direction);

// The direction through the centre of pixel (x, y) of `face` (0..5: +x, −x, +y, −y, +z, −z).
Vec3 CubeFaceDirection(int face, int x, int y, int size);

}  // namespace engine
