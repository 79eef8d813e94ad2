#pragma once
// A width and height in pixels: the window's, a render target's. Kept apart from the window so the
// renderer and the UI can speak of sizes without knowing what shows them.

namespace engine {

struct PixelSize {
    int width = 1280;
    int height = 720;
    bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
