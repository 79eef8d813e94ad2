/*
 * Moves pictures between ImageData and files through stb, as tightly packed rows of four 8-bit
 * channels.
 */
#include "engine/render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool WritePng(const ImageData& image, const std::filesystem::path& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "there is no picture to write to " + path.string();
        return false;
    }
    // Bytes per row: a picture 100 pixels wide has a stride of 400.
    const int stride = image.width * 4;
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), stride) == 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, ImageData& image, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks stb for four channels whatever the file holds; `channels` only reports the
    // file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = "cannot read " + path.string() + ": " + stbi_failure_reason();
        return false;
    }
    // Assigned only after a successful load, so a failure leaves the caller's picture as it was.
    image = ImageData(width, height);
    std::memcpy(image.pixels.data(), pixels, image.pixels.size() * sizeof(Rgba8));
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
