#pragma once
// Packs coverage pictures into one alpha texture in rows, tallest first, with a transparent gap
// round each so that filtering and mipmaps of one sprite never reach its neighbours. The texture
// is made for the UI: Linear colour space, clamped at its edges, white where it shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ImageData.h"
#include "engine/ui/sprites/Sprite.h"

namespace engine {

class SpriteAtlasBuilder {
public:
    explicit SpriteAtlasBuilder(int width = 1024) : width_(width) {}

    // Returns the index of the picture's sprite in what Build returns.
    int Add(AlphaImage picture, Vec4 border, float pixelsPerUnit);
    // The sprites in the order they were added, all on one new texture. With `repaint`, the
    // texture's pixels leave the CPU once a device has them, and `repaint` makes them again for
    // whoever asks later.
    std::vector<Sprite> Build(std::string name, std::function<AlphaImage()> repaint = {});

private:
    struct Entry {
        AlphaImage picture;
        Vec4 border;
        float pixelsPerUnit;
    };
    struct Placement {
        int x = 0;
        int y = 0;
    };

    // 8 pixels keeps three mipmap levels of each sprite clear of the others.
    static constexpr int kGap = 8;

    std::vector<Placement> Pack(int& height) const;

    int width_;
    std::vector<Entry> entries_;
};

}  // namespace engine
