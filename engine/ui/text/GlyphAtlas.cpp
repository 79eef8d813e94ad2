#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Glyphs stay this many pixels apart, so that filtering (and the first mipmaps, when text is shown
// scaled down) does not pick up the neighbours.
constexpr int kPadding = 2;
constexpr int kMaxHeight = 4096;
// Up to body sizes the next string's letters are most likely among these, so they are baked at once;
// a big title bakes only the few it shows (all of them would take tens of milliseconds at 128 px).
constexpr int kLargestPrebakedPixelSize = 64;
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kLastPrintable = U'~';

bool Prebaked(int pixelSize) { return pixelSize <= kLargestPrebakedPixelSize; }

// About a dozen glyphs to a shelf where printable ASCII is baked at once, so it fills a few shelves;
// a title size holds only the handful of letters it shows, and an atlas grows taller when it must.
int AtlasWidth(int pixelSize) {
    const int glyphsAcross = Prebaked(pixelSize) ? 12 : 4;
    const auto wanted = static_cast<unsigned>(std::clamp(pixelSize * glyphsAcross, 128, 2048));
    return static_cast<int>(std::bit_ceil(wanted));
}

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<const Font> font, int pixelSize)
    : font_(std::move(font)), pixelSize_(pixelSize) {
    const int width = AtlasWidth(pixelSize);
    AlphaImage blank(width, std::max(64, Prebaked(pixelSize) ? width / 4 : pixelSize));
    texture_ = std::make_unique<AlphaTexture>(std::move(blank));
    texture_->name = "Glyphs " + font_->path().filename().string() + " " + std::to_string(pixelSize_) + "px";
    texture_->wrap = TextureWrap::Clamp;
    texture_->filter = TextureFilter::Bilinear;
    texture_->colourSpace = ColourSpace::Linear;
    // Drawn at its own size.
    texture_->mipmaps = false;
    if (!Prebaked(pixelSize)) return;
    for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) Glyph(font_->GlyphIndex(c));
}

const AtlasGlyph& GlyphAtlas::Glyph(int glyphIndex) {
    auto found = glyphs_.find(glyphIndex);
    if (found != glyphs_.end()) return found->second;
    const GlyphBitmap bitmap = font_->Rasterize(glyphIndex, pixelSize_);
    return glyphs_.emplace(glyphIndex, Place(bitmap)).first->second;
}

Rect GlyphAtlas::UvRect(const AtlasGlyph& glyph) const {
    const auto width = static_cast<float>(texture_->width());
    const auto height = static_cast<float>(texture_->height());
    // uv (0, 0) is the bottom left of the picture; the atlas counts rows from the top.
    return {{static_cast<float>(glyph.x) / width, 1.0f - static_cast<float>(glyph.y + glyph.height) / height},
            {static_cast<float>(glyph.x + glyph.width) / width, 1.0f - static_cast<float>(glyph.y) / height}};
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    AtlasGlyph glyph{.left = bitmap.left, .top = bitmap.top};
    if (bitmap.width == 0) return glyph;
    int x = 0;
    int y = 0;
    if (!FindSpace(bitmap.width, bitmap.height, x, y)) {
        if (!reportedFull_) {
            LogWarning("Font: the " + std::to_string(pixelSize_) + " px glyph atlas of " +
                       font_->path().string() + " is full; further glyphs at that size show nothing");
        }
        reportedFull_ = true;
        return glyph;
    }
    Blit(bitmap, x, y);
    glyph.x = x;
    glyph.y = y;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    return glyph;
}

bool GlyphAtlas::FindSpace(int width, int height, int& x, int& y) {
    const int atlasWidth = texture_->width();
    if (width + 2 * kPadding > atlasWidth) return false;
    for (Shelf& shelf : shelves_) {
        if (height > shelf.height || shelf.nextX + width + kPadding > atlasWidth) continue;
        x = shelf.nextX;
        y = shelf.y;
        shelf.nextX += width + kPadding;
        return true;
    }
    const int top = shelves_.empty() ? kPadding : shelves_.back().y + shelves_.back().height + kPadding;
    if (!GrowToHold(top + height)) return false;
    shelves_.push_back({top, height, kPadding + width + kPadding});
    x = kPadding;
    y = top;
    return true;
}

// Doubles the height (keeping every row where it was from the top) until `bottom` fits.
bool GlyphAtlas::GrowToHold(int bottom) {
    if (bottom > kMaxHeight) return false;
    int height = texture_->height();
    while (height < bottom) height *= 2;
    if (height == texture_->height()) return true;
    texture_->EditImage([height](AlphaImage& pixels) {
        pixels.alpha.resize(static_cast<std::size_t>(pixels.width) * height, 0);
        pixels.height = height;
    });
    return true;
}

void GlyphAtlas::Blit(const GlyphBitmap& bitmap, int x, int y) {
    texture_->EditImage([&bitmap, x, y](AlphaImage& pixels) {
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(&bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width], bitmap.width,
                        &pixels.at(x, y + row));
        }
    });
}

}  // namespace engine
