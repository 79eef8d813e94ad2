#pragma once
// Sizes and rectangles in pixels: the window's, a render target's. Kept apart from the window so the
// renderer and the UI can speak of sizes without knowing what shows them.

namespace engine {

struct PixelSize {
    int width = 1280;
    int height = 720;
    bool operator==(const PixelSize&) const = default;
};

// A part of the window or of a target, in whole pixels from its bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
