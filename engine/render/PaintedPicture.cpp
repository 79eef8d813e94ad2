#include "engine/render/PaintedPicture.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"

namespace engine {
namespace {

// The texture's size is given out before its picture exists, so a painting of another size is
// replaced by a clear one of the size promised.
ImageData AsPromised(ImageData image, int width, int height) {
    if (image.width == width && image.height == height) return image;
    LogError("Render: a picture promised " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels was painted " + std::to_string(image.width) + " x " + std::to_string(image.height) +
             "; it is left clear");
    ImageData clear(width, height);
    for (Rgba8& pixel : clear.pixels) pixel.a = 0;
    return clear;
}

}  // namespace

std::shared_ptr<Texture2D> PaintedPicture(int width, int height, std::function<ImageData()> paint) {
    auto picture = std::make_shared<Texture2D>(width, height, [width, height, paint = std::move(paint)] {
        return AsPromised(paint(), width, height);
    });
    picture->freeAfterUpload = true;
    // Without an engine there is no telling who will look: it is painted.
    if (!Engine::Current()) picture->image();
    return picture;
}

}  // namespace engine
