#pragma once
// Colours as the procedural textures compute them: floats 0..1 in the picture's own (sRGB) values,
// rounded to bytes only when a pixel is written.
#include <algorithm>
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"

namespace engine {

inline std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline Rgba8 ToRgba8(const Vec3& colour, float alpha = 1.0f) {
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(alpha)};
}

}  // namespace engine
