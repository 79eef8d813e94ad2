#pragma once
// What a UI element draws in one frame: quads in the element's own space (canvas units, pivot at
// the origin), each with the texture it samples (nullptr: plain colour). The canvas maps them to
// window pixels, multiplies their alpha by the groups above and draws runs of one texture at once.
#include <span>
#include <vector>

#include "engine/render/ScreenQuad.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

// Facts about the screen the mesh is made for.
struct UiDrawContext {
    // Window pixels per canvas unit: text is rasterised at the size it will have on screen.
    float pixelsPerUnit = 1.0f;
    // The element's rectangle in its own space, as rectTransform().rect() gives it: worked out once
    // on the way down the tree, so a graphic need not climb back up for it.
    Rect rect;
};

class UiMesh {
public:
    struct Entry {
        const Texture* texture = nullptr;
        ScreenQuad quad;
    };

    void Add(const Texture* texture, const ScreenQuad& quad) { entries_.push_back({texture, quad}); }
    // An upright rectangle showing the part `uv` of the texture.
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Vec4 colour) {
        ScreenQuad quad = ScreenQuad::Rect(rect.min, rect.max, colour);
        quad.uvs = {uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
        Add(texture, quad);
    }
    // Everything added so far is hidden inside `opaque` by what is added next, drawn at full
    // opacity there: where the graphic is drawn at full opacity, those parts of it are left out.
    void CoverBelow(const Rect& opaque) {
        cover_ = opaque;
        covered_ = entries_.size();
    }
    void Clear() {
        entries_.clear();
        covered_ = 0;
    }

    std::span<const Entry> entries() const { return entries_; }
    // The entries that lie under the cover, first in the list, and the cover itself.
    std::size_t covered() const { return covered_; }
    const Rect& cover() const { return cover_; }

private:
    std::vector<Entry> entries_;
    Rect cover_;
    std::size_t covered_ = 0;
};

}  // namespace engine
