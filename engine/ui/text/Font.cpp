#include "engine/ui/text/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct Font::Info {
    stbtt_fontinfo font;
};

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& data, std::string& error) {
    std::error_code code;
    if (std::filesystem::exists(path, code) && !std::filesystem::is_regular_file(path, code)) {
        error = "not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

}  // namespace

Font::Font(std::filesystem::path path) : path_(std::move(path)) {}

Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& path) {
    std::shared_ptr<Font> font(new Font(path));
    std::string error;
    if (!ReadFile(path, font->data_, error) || !font->Parse(error)) {
        LogError("Font: " + path.string() + ": " + error + "; texts in this font show nothing");
        font->data_.clear();
    }
    return font;
}

bool Font::Parse(std::string& error) {
    // stb_truetype reads the table directory without bounds; anything shorter is not a font.
    constexpr std::size_t kTableDirectoryBytes = 12;
    const int offset =
        data_.size() < kTableDirectoryBytes ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    auto info = std::make_unique<Info>();
    if (offset < 0 || stbtt_InitFont(&info->font, data_.data(), offset) == 0) {
        error = "not a TrueType font";
        return false;
    }
    emScale_ = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(lineGap) * emScale_;
    info_ = std::move(info);
    return true;
}

int Font::GlyphIndex(char32_t codePoint) const {
    if (!loaded()) return 0;
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codePoint));
}

float Font::Advance(int glyph) const {
    if (!loaded()) return 0.0f;
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * emScale_;
}

float Font::Kerning(int left, int right) const {
    if (!loaded()) return 0.0f;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, left, right)) * emScale_;
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
    GlyphBitmap bitmap;
    if (!loaded() || pixelSize <= 0) return bitmap;
    const float scale = emScale_ * static_cast<float>(pixelSize);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    bitmap.top = -y0;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    stbtt_MakeGlyphBitmap(&info_->font, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace engine
