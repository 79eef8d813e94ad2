#pragma once
// Turns a signed distance into the shape's coverage, one byte a pixel: shown as white with that
// alpha, so that a graphic's colour tints it. The distance is asked at each pixel's centre, in
// pixels, with y up from the picture's bottom left.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"

namespace engine {

using PixelDistance = std::function<float(Vec2 pixel)>;

AlphaImage RasteriseShape(int width, int height, const PixelDistance& distance);
// The same, with alpha from `alphaOf(distance)` instead of the one-pixel edge ramp (soft shapes).
AlphaImage RasteriseShape(int width, int height, const PixelDistance& distance,
                          const std::function<float(float)>& alphaOf);

}  // namespace engine
