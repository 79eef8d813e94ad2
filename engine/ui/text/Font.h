#pragma once
// A TrueType font read with stb_truetype: the metrics text layout needs and glyphs rasterised at a
// whole pixel size. Sizes are em sizes: a 20-unit font has an em 20 units high, and the metrics
// below are fractions of the em. No shaping: one code point is one glyph, with the font's pair
// kerning. A file that cannot be read gives a font that is not loaded, which lays out and draws
// nothing; the reason is logged once, as it is loaded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FontFile;

// A glyph's coverage (0-255, rows from the top) and where it sits: `left` pixels right of the pen
// and `top` pixels above the baseline. Blank glyphs (a space) have no pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Never null; logs an error and returns a font that is not loaded when the file is missing or
    // is not a font.
    static std::shared_ptr<const Font> Load(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return info_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    // Vertical metrics in ems: ascent above the baseline, descent below it (negative), the gap
    // between lines; a line is lineHeight() ems from baseline to baseline.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph for a code point; 0, the font's missing-glyph box, when the font has none.
    int GlyphIndex(char32_t codePoint) const;
    // Horizontal metrics in ems.
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    GlyphBitmap Rasterize(int glyph, int pixelSize) const;

private:
    struct Info;
    explicit Font(std::filesystem::path path);
    bool Parse(std::string& error);

    std::filesystem::path path_;
    std::unique_ptr<FontFile> file_;
    std::unique_ptr<Info> info_;
    float emScale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
};

}  // namespace engine
