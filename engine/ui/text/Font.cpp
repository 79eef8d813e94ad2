/*
 * Maps a font file into memory and answers glyph questions from it through stb_truetype. Load maps
 * the file, then Parse finds the font in it and works out the metrics; the other methods check
 * loaded() first and give zero or an empty bitmap without a font. Metrics are fractions of the em,
 * so a caller multiplies them by its text size, while Rasterize takes a size in whole pixels.
 */
#include "engine/ui/text/Font.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

// stbtt_fontinfo points into the font's bytes and does not copy them, so the mapping must outlive
// its use.
struct Font::Info {
    stbtt_fontinfo font;
};

// The file mapped read-only rather than read: only the pages stb_truetype reads (the tables, the
// glyphs drawn) take memory, a few hundred kilobytes of a font's megabyte.
struct FontFile {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;

    FontFile() = default;
    // A copy would unmap the same bytes a second time.
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        if (bytes) munmap(const_cast<unsigned char*>(bytes), size);
    }
};

namespace {

// Returns null with `error` set on failure. An empty file is no failure here: it comes back with
// no bytes and size 0, and Parse turns it down.
std::unique_ptr<FontFile> MapFile(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    // A directory can be opened for reading, so it is caught here; a missing path goes on and
    // fails in open.
    if (std::filesystem::exists(path, code) && !std::filesystem::is_regular_file(path, code)) {
        error = "not a file";
        return nullptr;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot open the file";
        return nullptr;
    }
    auto file = std::make_unique<FontFile>();
    struct stat status {};
    bool read = fstat(descriptor, &status) == 0;
    // mmap refuses a length of zero.
    if (read && status.st_size > 0) {
        file->size = static_cast<std::size_t>(status.st_size);
        void* mapped = mmap(nullptr, file->size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        read = mapped != MAP_FAILED;
        // Set only on success, because the destructor unmaps whenever bytes is not null.
        if (read) file->bytes = static_cast<const unsigned char*>(mapped);
    }
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
    if (!read) {
        error = "cannot read the file";
        return nullptr;
    }
    return file;
}

}  // namespace

Font::Font(std::filesystem::path path) : path_(std::move(path)) {}

Font::~Font() = default;

// Gives a Font even on failure, so callers need no null check; the error is logged once here.
std::shared_ptr<const Font> Font::Load(const std::filesystem::path& path) {
    std::shared_ptr<Font> font(new Font(path));
    std::string error;
    font->file_ = MapFile(path, error);
    if (!font->file_ || !font->Parse(error)) {
        LogError("Font: " + path.string() + ": " + error + "; texts in this font show nothing");
        font->file_.reset();
    }
    return font;
}

bool Font::Parse(std::string& error) {
    // stb_truetype reads the table directory without bounds; anything shorter is not a font.
    constexpr std::size_t kTableDirectoryBytes = 12;
    const int offset = file_->size < kTableDirectoryBytes ? -1 : stbtt_GetFontOffsetForIndex(file_->bytes, 0);
    auto info = std::make_unique<Info>();
    if (offset < 0 || stbtt_InitFont(&info->font, file_->bytes, offset) == 0) {
        error = "not a TrueType font";
        return false;
    }
    // The size of one font unit when the em is 1. At 2048 units to the em, an ascent of 1536
    // becomes 0.75.
    emScale_ = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(lineGap) * emScale_;
    // Stored last, so a failed parse leaves info_ untouched.
    info_ = std::move(info);
    return true;
}

// Glyph 0 is the font's missing-glyph shape, which stb_truetype also gives for a character the
// font lacks.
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
    // A glyph without an outline, such as a space, has an empty box; its width on the line comes
    // from Advance.
    if (x1 <= x0 || y1 <= y0) return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    // stb_truetype's y runs down from the baseline, so a box from -12 to 3 is 15 high with its top
    // 12 above the baseline.
    bitmap.top = -y0;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    stbtt_MakeGlyphBitmap(&info_->font, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace engine
