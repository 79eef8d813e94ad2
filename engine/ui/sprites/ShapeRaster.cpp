/*
 * Samples a distance function once per pixel and stores the resulting alpha as bytes. The shorter
 * overload passes Coverage to the longer one, which does all the work.
 */
#include "engine/ui/sprites/ShapeRaster.h"

#include "engine/render/procedural/PixelColour.h"
#include "engine/ui/sprites/ShapeDistance.h"

namespace engine {

AlphaImage RasteriseShape(int width, int height, const PixelDistance& distance) {
    return RasteriseShape(width, height, distance, shape::Coverage);
}

AlphaImage RasteriseShape(int width, int height, const PixelDistance& distance,
                          const std::function<float(float)>& alphaOf) {
    AlphaImage image(width, height);
    for (int row = 0; row < height; ++row) {
        // Rows are stored from the top while y goes up: at height 4, row 0 is sampled at 3.5 and
        // row 3 at 0.5.
        const float y = static_cast<float>(height - row) - 0.5f;
        for (int x = 0; x < width; ++x)
            image.at(x, row) = ToByte(alphaOf(distance(Vec2(static_cast<float>(x) + 0.5f, y))));
    }
    return image;
}

}  // namespace engine
