#pragma once
// Scene-wide lighting: a three-colour ambient (sky above, equator at the horizon, ground below,
// blended by the surface normal's height) and how many lights are shaded per pixel. With none, the
// light still gives its diffuse shading but no highlights: the cheaper look used in reflections.
#include "engine/math/Vector.h"

namespace engine {

struct RenderSettings {
    Vec4 ambientSkyColor{0.62f, 0.64f, 0.68f, 1.0f};
    Vec4 ambientEquatorColor{167.0f / 255.0f, 167.0f / 255.0f, 167.0f / 255.0f, 1.0f};
    Vec4 ambientGroundColor{0.20f, 0.19f, 0.18f, 1.0f};
    // How much of the ambient colours reaches surfaces; they are the sky's colours, not light levels.
    float ambientIntensity = 0.45f;
    int pixelLightCount = 4;
};

}  // namespace engine
