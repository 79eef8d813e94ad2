#pragma once
// The fonts texts are drawn in, by style, and the glyph atlases made from them. Where each style's
// file lies is a setting: DejaVu Sans by default, another file when the app is told so. A font is
// read when a text first needs it; a missing file is logged once and its texts show nothing.
#include <array>
#include <filesystem>
#include <memory>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlasCache.h"

namespace engine {

enum class FontStyle { Normal, Bold };

class FontLibrary {
public:
    FontLibrary();

    // The one library every text draws from.
    static FontLibrary& Shared();
    // /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf and DejaVuSans-Bold.ttf.
    static std::filesystem::path DefaultFontPath(FontStyle style);

    const std::filesystem::path& fontPath(FontStyle style) const { return paths_[Slot(style)]; }
    // Texts use the file from their next drawing on.
    void SetFontPath(FontStyle style, std::filesystem::path path);

    // Never null; not loaded when its file could not be read.
    const std::shared_ptr<const Font>& font(FontStyle style);
    std::shared_ptr<GlyphAtlas> Atlas(const std::shared_ptr<const Font>& font, int pixelSize) {
        return atlases_.Get(font, pixelSize);
    }

private:
    static std::size_t Slot(FontStyle style) { return static_cast<std::size_t>(style); }

    std::array<std::filesystem::path, 2> paths_;
    std::array<std::shared_ptr<const Font>, 2> fonts_;
    GlyphAtlasCache atlases_;
};

}  // namespace engine
