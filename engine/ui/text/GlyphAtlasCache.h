#pragma once
// The glyph atlases in use, one per font and pixel size, the least recently used dropped past a
// bound (a size a text animates through is not kept for ever). An atlas is shared: a text keeps
// the one it last drew with, so that its texture outlives the cache's forgetting it mid-frame.
#include <cstddef>
#include <list>
#include <memory>

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

class GlyphAtlasCache {
public:
    explicit GlyphAtlasCache(std::size_t capacity) : capacity_(capacity) {}

    std::shared_ptr<GlyphAtlas> Get(const std::shared_ptr<const Font>& font, int pixelSize);
    std::size_t size() const { return atlases_.size(); }

private:
    std::size_t capacity_;
    // Most recently used first.
    std::list<std::shared_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
