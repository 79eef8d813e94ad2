#pragma once
// The glyphs of one font at one pixel size, rasterised at that exact size and packed in shelves
// into one texture (white, coverage in alpha, one byte a pixel), so that text drawn at that size maps texel
// to pixel. At body sizes printable ASCII is baked at once; other glyphs as they are first asked for. The
// texture grows taller as it fills, up to a limit past which a glyph is left out (and drawn as nothing).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/ImageData.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Font.h"

namespace engine {

// Where a baked glyph lies in the atlas (pixels, rows from the top) and where it stands from the
// pen (as GlyphBitmap has it). A glyph with no pixels, or one left out, has width 0.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class GlyphAtlas {
public:
    // Bigger text is drawn from glyphs of this size, scaled: a size's atlas stays within some 8 MB.
    static constexpr int kLargestPixelSize = 128;

    GlyphAtlas(std::shared_ptr<const Font> font, int pixelSize);

    const Font& font() const { return *font_; }
    int pixelSize() const { return pixelSize_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

    // Bakes the glyph if it is new.
    const AtlasGlyph& Glyph(int glyphIndex);
    // The part of the texture that shows the glyph.
    Rect UvRect(const AtlasGlyph& glyph) const;
    // Every glyph baked so far; uploaded again after new glyphs.
    const AlphaTexture& texture() const { return *texture_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };

    AtlasGlyph Place(const GlyphBitmap& bitmap);
    bool FindSpace(int width, int height, int& x, int& y);
    bool GrowToHold(int bottom);
    void Blit(const GlyphBitmap& bitmap, int x, int y);

    std::shared_ptr<const Font> font_;
    int pixelSize_;
    // The picture is kept by the texture alone: atlases are the biggest pictures the UI has.
    std::unique_ptr<AlphaTexture> texture_;
    std::vector<Shelf> shelves_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    bool reportedFull_ = false;
};

}  // namespace engine
