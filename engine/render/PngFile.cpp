#include "engine/render/PngFile.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const ImageData& image, const std::filesystem::path& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "there is no picture to write to " + path.string();
        return false;
    }
    const int stride = image.width * 4;
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), stride) == 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
