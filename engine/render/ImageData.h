#pragma once
// Pixels as the CPU makes them: procedural textures, screenshots and pictures read back from the GPU.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Rgba8&) const = default;
};

// Rows run from the top of the picture down, as image files store them.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    ImageData() = default;
    ImageData(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
    Rgba8& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba8& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Gives the pixels' memory back and keeps the size, for a picture a device now holds.
    void FreePixels() { std::vector<Rgba8>().swap(pixels); }
};

// One byte a pixel, rows from the top: coverage alone, for a picture that is white where it shows.
struct AlphaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    AlphaImage() = default;
    AlphaImage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h) {}
    std::uint8_t& at(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
    void FreePixels() { std::vector<std::uint8_t>().swap(alpha); }
};

// The six faces of a cube map, in the order +x, -x, +y, -y, +z, -z.
struct CubeImage {
    std::array<ImageData, 6> faces;
};

}  // namespace engine
