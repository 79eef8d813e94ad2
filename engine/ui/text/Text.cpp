#include "engine/ui/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextCaret.h"

namespace engine {

namespace {

// A glyph as drawn: the atlas it is in and its place there, and its size on screen.
struct ShownGlyph {
    const PlacedGlyph& placed;
    GlyphAtlas& atlas;
    const AtlasGlyph& baked;
    // Screen pixels per atlas pixel: above the largest baked size, glyphs are drawn enlarged.
    float scale;
};

// The atlases one drawing uses, fetched from the library once each into `atlases` (emptied first,
// its room kept, so that drawing the same text again allocates nothing).
class AtlasSet {
public:
    explicit AtlasSet(std::vector<std::shared_ptr<GlyphAtlas>>& atlases) : atlases_(atlases) {
        atlases_.clear();
    }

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

private:
    std::vector<std::shared_ptr<GlyphAtlas>>& atlases_;
};

// Calls `use` for every glyph of the shown lines that has pixels, baking the glyphs it meets.
template <typename Use>
void ForEachShownGlyph(const TextLayout& layout, float ppu, AtlasSet& atlases, Use&& use) {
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
            use(ShownGlyph{placed, atlas, baked, static_cast<float>(pixels) / static_cast<float>(bakedSize)});
        }
    }
}

// Where glyphs go in the element's space. When snapping, pens go to whole window pixels: the
// element's origin to the nearest pixel and each pen to a whole pixel from it, so the glyphs keep
// their spacing wherever the element stands.
class GlyphPlacer {
public:
    GlyphPlacer(float ppu, bool snap, Vec2 originPixels)
        : ppu_(ppu), snap_(snap), originShift_(glm::round(originPixels) - originPixels) {}

    // `shift` is in canvas units.
    Rect RectOf(const ShownGlyph& glyph, Vec2 shift) const {
        Vec2 pen = glyph.placed.pen * ppu_;
        Vec2 shiftPixels = shift * ppu_;
        if (snap_) {
            pen = glm::round(pen) + originShift_;
            shiftPixels = glm::round(shiftPixels);
        }
        const AtlasGlyph& baked = glyph.baked;
        const Vec2 topLeft =
            pen + shiftPixels +
            Vec2(static_cast<float>(baked.left), static_cast<float>(baked.top)) * glyph.scale;
        const Vec2 size =
            Vec2(static_cast<float>(baked.width), static_cast<float>(baked.height)) * glyph.scale;
        return {Vec2(topLeft.x, topLeft.y - size.y) / ppu_, Vec2(topLeft.x + size.x, topLeft.y) / ppu_};
    }

private:
    float ppu_;
    bool snap_;
    Vec2 originShift_;
};

// Upright and unscaled on the canvas: the element's pixels are the canvas's, so they can be snapped.
bool IsUpright(const Mat3& toCanvas) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(toCanvas[0][0] - 1.0f) < kTolerance && std::abs(toCanvas[1][1] - 1.0f) < kTolerance &&
           std::abs(toCanvas[0][1]) < kTolerance && std::abs(toCanvas[1][0]) < kTolerance;
}

}  // namespace

Text::Text() { raycastTarget = false; }

bool Text::LayoutInputs::Matches(const Text& now, const Faces& facesNow, const Rect& rectNow) const {
    return text == now.text && richText == now.supportRichText && faces.normal == facesNow.normal &&
           faces.bold == facesNow.bold && fontSize == now.fontSize && alignment == now.alignment &&
           horizontalOverflow == now.horizontalOverflow && verticalOverflow == now.verticalOverflow &&
           lineSpacing == now.lineSpacing && rect.min == rectNow.min && rect.max == rectNow.max;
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

const TextLayout& Text::layout() const { return LayoutIn(rectTransform().rect()); }

const TextLayout& Text::LayoutIn(const Rect& rect) const {
    Faces faces = CurrentFaces();
    if (!laidOutFrom_ || !laidOutFrom_->Matches(*this, faces, rect)) {
        layout_ = LayoutText(Runs(), Settings(faces), rect);
        laidOutFrom_ = LayoutInputs{text,      supportRichText,    std::move(faces), fontSize,
                                    alignment, horizontalOverflow, verticalOverflow, lineSpacing,
                                    rect};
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
    const GlyphPlacer placer(ppu, IsUpright(toCanvas), Vec2(toCanvas[2]) * ppu);
    const TextLayout& laidOut = LayoutIn(context.rect);
    AtlasSet atlases(atlases_);
    // Every glyph is baked before any uv is taken, as baking may grow an atlas.
    ForEachShownGlyph(laidOut, ppu, atlases, [](const ShownGlyph&) {});
    if (shadow) {
        ForEachShownGlyph(laidOut, ppu, atlases, [&](const ShownGlyph& glyph) {
            Vec4 colour = shadow->colour;
            colour.a *= color.a * glyph.placed.colour.a;
            mesh.AddRect(&glyph.atlas.texture(), placer.RectOf(glyph, shadow->offset),
                         glyph.atlas.UvRect(glyph.baked), colour);
        });
    }
    ForEachShownGlyph(laidOut, ppu, atlases, [&](const ShownGlyph& glyph) {
        mesh.AddRect(&glyph.atlas.texture(), placer.RectOf(glyph, Vec2(0.0f)),
                     glyph.atlas.UvRect(glyph.baked), glyph.placed.colour * color);
    });
}

}  // namespace engine
