/*
 * Finds an atlas by font identity and pixel size, or makes one, keeping the list ordered by last
 * use.
 */
#include "engine/ui/text/GlyphAtlasCache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<GlyphAtlas> GlyphAtlasCache::Get(const std::shared_ptr<const Font>& font, int pixelSize) {
    const auto found = std::find_if(atlases_.begin(), atlases_.end(), [&](const auto& atlas) {
        return &atlas->font() == font.get() && atlas->pixelSize() == pixelSize;
    });
    if (found != atlases_.end()) {
        // Splicing relinks the node without copying it, so the back stays the longest unused.
        atlases_.splice(atlases_.begin(), atlases_, found);
    } else {
        atlases_.push_front(std::make_shared<GlyphAtlas>(font, pixelSize));
        if (atlases_.size() > capacity_) atlases_.pop_back();
    }
    return atlases_.front();
}

}  // namespace engine
