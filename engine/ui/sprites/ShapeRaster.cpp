#include "engine/ui/sprites/ShapeRaster.h"

#include "engine/render/procedural/PixelColour.h"
#include "engine/ui/sprites/ShapeDistance.h"

namespace engine {

ImageData RasteriseShape(int width, int height, const PixelDistance& distance) {
    return RasteriseShape(width, height, distance, shape::Coverage);
}

ImageData RasteriseShape(int width, int height, const PixelDistance& distance,
                         const std::function<float(float)>& alphaOf) {
    ImageData image(width, height);
    for (int row = 0; row < height; ++row) {
        const float y = static_cast<float>(height - row) - 0.5f;
        for (int x = 0; x < width; ++x) {
            const float alpha = alphaOf(distance(Vec2(static_cast<float>(x) + 0.5f, y)));
            image.at(x, row) = ToRgba8(Vec3(1.0f), alpha);
        }
    }
    return image;
}

}  // namespace engine
