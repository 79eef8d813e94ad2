/*
 * Collects pictures, lays them out in rows and copies them into one texture that all the resulting
 * sprites share. Add only stores; Build checks widths, has Pack choose the places, then makes the
 * texture and the sprites, and empties the builder. Placements and sprites are matched to entries
 * by index, so the order of adding must survive the sorting.
 */
#include "engine/ui/sprites/SpriteAtlasBuilder.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

int SpriteAtlasBuilder::Add(AlphaImage picture, Vec4 border, float pixelsPerUnit) {
    entries_.push_back({std::move(picture), border, pixelsPerUnit});
    return static_cast<int>(entries_.size()) - 1;
}

std::vector<SpriteAtlasBuilder::Placement> SpriteAtlasBuilder::Pack(int& height) const {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not entries, so the indices Add returned stay valid. Being stable, it gives
    // the same layout for the same pictures.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].picture.height > entries_[b].picture.height;
    });
    std::vector<Placement> placements(entries_.size());
    int x = kGap;
    int rowTop = kGap;
    int rowHeight = 0;
    for (const std::size_t index : order) {
        const AlphaImage& picture = entries_[index].picture;
        // At width 1024, two pictures 500 wide start at 8 and 516 and exactly fill the row; a
        // third goes to the next. If all are 100 high, that row starts at 116 and the height comes
        // to 224.
        if (x + picture.width + kGap > width_) {
            x = kGap;
            rowTop += rowHeight + kGap;
            rowHeight = 0;
        }
        placements[index] = {x, rowTop};
        x += picture.width + kGap;
        rowHeight = std::max(rowHeight, picture.height);
    }
    height = rowTop + rowHeight + kGap;
    return placements;
}

std::vector<Sprite> SpriteAtlasBuilder::Build(std::string name, std::function<AlphaImage()> repaint) {
    // Pack would still place such a picture, at the start of a row, and its copy would run past
    // the row's end.
    for (const Entry& entry : entries_)
        if (entry.picture.width + 2 * kGap > width_)
            FailFast("SpriteAtlas: a picture is wider than the atlas");
    int usedHeight = 0;
    const std::vector<Placement> placements = Pack(usedHeight);
    // Rounded up to a power of two: 224 becomes 256. With no entries the gaps alone give 16.
    const int height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(usedHeight)));
    // Clear round the sprites. The texture is sampled as white with its alpha, so it is white where
    // transparent too and filtering never darkens an edge.
    AlphaImage atlas(width_, height);
    // Copied row by row, since the atlas's rows are longer than the picture's.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const AlphaImage& picture = entries_[i].picture;
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.alpha.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width,
                        &atlas.at(placements[i].x, placements[i].y + y));
    }
    auto texture = std::make_shared<AlphaTexture>(std::move(atlas));
    texture->name = std::move(name);
    texture->colourSpace = ColourSpace::Linear;
    texture->wrap = TextureWrap::Clamp;
    // Drawn at its own size.
    texture->mipmaps = false;
    // Must be read before repaint is moved from on the next line.
    texture->freeAfterUpload = static_cast<bool>(repaint);
    texture->KeepPainter(std::move(repaint));

    std::vector<Sprite> sprites;
    sprites.reserve(entries_.size());
    const Vec2 atlasSize(static_cast<float>(width_), static_cast<float>(height));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const Vec2 size(static_cast<float>(entry.picture.width), static_cast<float>(entry.picture.height));
        // Rows run from the top of the picture, uv from its bottom.
        const Vec2 topLeft(static_cast<float>(placements[i].x), static_cast<float>(placements[i].y));
        // A picture 100 high placed at 8 in an atlas 256 high spans v from 1 - 108/256 = 0.578 to
        // 1 - 8/256 = 0.969.
        const Vec2 uvMin(topLeft.x / atlasSize.x, 1.0f - (topLeft.y + size.y) / atlasSize.y);
        sprites.push_back(
            {texture, {uvMin, uvMin + size / atlasSize}, size, entry.border, entry.pixelsPerUnit});
    }
    // The next Add starts again from index 0.
    entries_.clear();
    return sprites;
}

}  // namespace engine
