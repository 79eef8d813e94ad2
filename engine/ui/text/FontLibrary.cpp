#include "engine/ui/text/FontLibrary.h"

namespace engine {

namespace {

// Enough for every size a few screens use at once, at some 0.3 MB each for body text.
constexpr std::size_t kAtlasBound = 24;

}  // namespace

FontLibrary::FontLibrary()
    : paths_{DefaultFontPath(FontStyle::Normal), DefaultFontPath(FontStyle::Bold)}, atlases_(kAtlasBound) {}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

std::filesystem::path FontLibrary::DefaultFontPath(FontStyle style) {
    const std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    return folder / (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

void FontLibrary::SetFontPath(FontStyle style, std::filesystem::path path) {
    paths_[Slot(style)] = std::move(path);
    fonts_[Slot(style)].reset();
}

const std::shared_ptr<const Font>& FontLibrary::font(FontStyle style) {
    std::shared_ptr<const Font>& font = fonts_[Slot(style)];
    if (!font) font = Font::Load(paths_[Slot(style)]);
    return font;
}

}  // namespace engine
