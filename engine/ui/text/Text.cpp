#include "engine/ui/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextCaret.h"

namespace engine {

namespace {

// A glyph to draw: where its pen stands in pixels from the element's origin, and from which atlas.
struct GlyphToDraw {
    const PlacedGlyph* placed;
    GlyphAtlas* atlas;
    const AtlasGlyph* baked;
    // Screen pixels per atlas pixel: above the largest baked size, glyphs are drawn enlarged.
    float scale;
    Vec2 penPixels;
};

// The atlases one drawing uses, fetched from the library once each.
class AtlasSet {
public:
    GlyphAtlas& For(const Font* face, int pixelSize) {
        const auto found = std::find_if(atlases_.begin(), atlases_.end(), [&](const auto& atlas) {
            return &atlas->font() == face && atlas->pixelSize() == pixelSize;
        });
        if (found != atlases_.end()) return **found;
        FontLibrary& library = FontLibrary::Shared();
        const std::shared_ptr<const Font>& normal = library.font(FontStyle::Normal);
        const std::shared_ptr<const Font>& shared =
            normal.get() == face ? normal : library.font(FontStyle::Bold);
        return *atlases_.emplace_back(library.Atlas(shared, pixelSize));
    }
    std::vector<std::shared_ptr<GlyphAtlas>> Take() { return std::move(atlases_); }

private:
    std::vector<std::shared_ptr<GlyphAtlas>> atlases_;
};

// Bakes every shown glyph before any uv is taken, as baking may grow an atlas. Pens are snapped to
// whole window pixels when `snap`, the element's origin standing at `originPixels`.
std::vector<GlyphToDraw> BakeGlyphs(const TextLayout& layout, float ppu, bool snap, Vec2 originPixels,
                                    AtlasSet& atlases) {
    std::vector<GlyphToDraw> glyphs;
    for (int l = 0; l < layout.visibleLineCount; ++l) {
        const TextLine& line = layout.lines[static_cast<std::size_t>(l)];
        for (int i = line.begin; i < line.end; ++i) {
            const PlacedGlyph& placed = layout.glyphs[static_cast<std::size_t>(i)];
            const int pixels = static_cast<int>(std::lround(placed.fontSize * ppu));
            if (placed.font == nullptr || pixels <= 0) continue;
            const int bakedSize = std::min(pixels, GlyphAtlas::kLargestPixelSize);
            GlyphAtlas& atlas = atlases.For(placed.font, bakedSize);
            const AtlasGlyph& baked = atlas.Glyph(placed.glyph);
            if (baked.width == 0) continue;
            Vec2 pen = placed.pen * ppu;
            if (snap) pen = glm::round(originPixels + pen) - originPixels;
            glyphs.push_back(
                {&placed, &atlas, &baked, static_cast<float>(pixels) / static_cast<float>(bakedSize), pen});
        }
    }
    return glyphs;
}

// Upright and unscaled on the canvas: the element's pixels are the canvas's, so they can be snapped.
bool IsUpright(const Mat3& toCanvas) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(toCanvas[0][0] - 1.0f) < kTolerance && std::abs(toCanvas[1][1] - 1.0f) < kTolerance &&
           std::abs(toCanvas[0][1]) < kTolerance && std::abs(toCanvas[1][0]) < kTolerance;
}

Rect GlyphRect(const GlyphToDraw& glyph, Vec2 shiftPixels, float pixelsPerUnit) {
    const AtlasGlyph& baked = *glyph.baked;
    const Vec2 topLeft = glyph.penPixels + shiftPixels +
                         Vec2(static_cast<float>(baked.left), static_cast<float>(baked.top)) * glyph.scale;
    const Vec2 size = Vec2(static_cast<float>(baked.width), static_cast<float>(baked.height)) * glyph.scale;
    return {Vec2(topLeft.x, topLeft.y - size.y) / pixelsPerUnit,
            Vec2(topLeft.x + size.x, topLeft.y) / pixelsPerUnit};
}

}  // namespace

Text::Text() { raycastTarget = false; }

bool Text::LayoutInputs::operator==(const LayoutInputs& other) const {
    return text == other.text && richText == other.richText && faces.normal == other.faces.normal &&
           faces.bold == other.faces.bold && fontSize == other.fontSize && alignment == other.alignment &&
           horizontalOverflow == other.horizontalOverflow && verticalOverflow == other.verticalOverflow &&
           lineSpacing == other.lineSpacing && rect.min == other.rect.min && rect.max == other.rect.max;
}

Text::Faces Text::CurrentFaces() const {
    FontLibrary& library = FontLibrary::Shared();
    const std::shared_ptr<const Font>& bold = library.font(FontStyle::Bold);
    return {font == FontStyle::Bold ? bold : library.font(FontStyle::Normal), bold};
}

TextLayoutSettings Text::Settings(const Faces& faces) const {
    return {.normal = faces.normal.get(),
            .bold = faces.bold.get(),
            .fontSize = fontSize,
            .alignment = alignment,
            .horizontalOverflow = horizontalOverflow,
            .verticalOverflow = verticalOverflow,
            .lineSpacing = lineSpacing};
}

const std::vector<TextRun>& Text::Runs() const {
    if (parsedText_ != text || parsedRich_ != supportRichText) {
        runs_ = supportRichText ? ParseRichText(text) : PlainTextRuns(text);
        parsedText_ = text;
        parsedRich_ = supportRichText;
    }
    return runs_;
}

const TextLayout& Text::layout() const {
    LayoutInputs inputs{text,
                        supportRichText,
                        CurrentFaces(),
                        fontSize,
                        alignment,
                        horizontalOverflow,
                        verticalOverflow,
                        lineSpacing,
                        rectTransform().rect()};
    if (!laidOutFrom_ || !(*laidOutFrom_ == inputs)) {
        layout_ = LayoutText(Runs(), Settings(inputs.faces), inputs.rect);
        laidOutFrom_ = std::move(inputs);
    }
    return layout_;
}

float Text::preferredWidth() const {
    const Faces faces = CurrentFaces();
    TextLayoutSettings settings = Settings(faces);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return LayoutText(Runs(), settings, rectTransform().rect()).width;
}

float Text::preferredHeight() const { return layout().height; }

float Text::CaretX(int index) const { return engine::CaretX(layout(), index); }

int Text::CaretIndexAtX(float localX, int line) const {
    return engine::CaretIndexAtX(layout(), localX, line);
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const {
    if (context.pixelsPerUnit <= 0.0f) return;
    const float ppu = context.pixelsPerUnit;
    const Mat3 toCanvas = rectTransform().localToCanvasMatrix();
    const bool snap = IsUpright(toCanvas);
    AtlasSet atlases;
    const std::vector<GlyphToDraw> glyphs = BakeGlyphs(layout(), ppu, snap, Vec2(toCanvas[2]) * ppu, atlases);
    if (shadow) {
        const Vec2 shift = snap ? glm::round(shadow->offset * ppu) : shadow->offset * ppu;
        for (const GlyphToDraw& glyph : glyphs) {
            Vec4 colour = shadow->colour;
            colour.a *= color.a * glyph.placed->colour.a;
            mesh.AddRect(&glyph.atlas->texture(), GlyphRect(glyph, shift, ppu),
                         glyph.atlas->UvRect(*glyph.baked), colour);
        }
    }
    for (const GlyphToDraw& glyph : glyphs) {
        mesh.AddRect(&glyph.atlas->texture(), GlyphRect(glyph, Vec2(0.0f), ppu),
                     glyph.atlas->UvRect(*glyph.baked), glyph.placed->colour * color);
    }
    atlases_ = atlases.Take();
}

}  // namespace engine
