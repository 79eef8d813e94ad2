#include "engine/ui/panel/RoundedPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image/SliceGeometry.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace engine {

namespace {

// Bands 3 pixels high are too fine for a gentle gradient's steps to show; 32 bound the quads of a
// tall panel.
constexpr float kPixelsPerBand = 3.0f;
constexpr int kMaxBands = 32;

Vec4 Clamped(Vec4 colour) { return glm::clamp(colour, Vec4(0.0f), Vec4(1.0f)); }

struct Shading {
    Vec4 bottom;
    Vec4 top;
    int bands = 1;
};

// One sliced quad cut into the horizontal bands of `shading` it crosses, each band its own colour.
void AddBanded(UiMesh& mesh, const Texture* texture, const SlicedQuad& slice, const Rect& whole,
               const Shading& shading) {
    const float bandHeight = whole.height() / static_cast<float>(shading.bands);
    const int first =
        std::clamp(static_cast<int>((slice.position.min.y - whole.min.y) / bandHeight), 0, shading.bands - 1);
    for (int band = first; band < shading.bands; ++band) {
        const float bandMin = whole.min.y + bandHeight * static_cast<float>(band);
        if (bandMin >= slice.position.max.y) break;
        const float low = std::max(slice.position.min.y, bandMin);
        // The last band ends on the edge itself, not where rounding puts it.
        const float bandMax = band + 1 == shading.bands ? whole.max.y : bandMin + bandHeight;
        const float high = std::min(slice.position.max.y, bandMax);
        if (high <= low) continue;
        const auto v = [&](float y) {
            const float t = (y - slice.position.min.y) / slice.position.height();
            return slice.uv.min.y + t * slice.uv.height();
        };
        const float t = shading.bands == 1 ? 0.0f : (static_cast<float>(band) + 0.5f) / shading.bands;
        mesh.AddRect(texture, {{slice.position.min.x, low}, {slice.position.max.x, high}},
                     {{slice.uv.min.x, v(low)}, {slice.uv.max.x, v(high)}},
                     Clamped(glm::mix(shading.bottom, shading.top, t)));
    }
}

void AddRoundedBox(UiMesh& mesh, const Rect& rect, float radius, float pixelsPerUnit,
                   const Shading& shading) {
    if (rect.width() <= 0.0f || rect.height() <= 0.0f) return;
    const Sprite* box =
        radius > 0.0f
            ? &SpriteLibrary::Get().RoundedBox(radius * pixelsPerUnit / SpriteLibrary::kPixelsPerUnit)
            : nullptr;
    SlicedQuadList slices;
    if (box) {
        slices = SliceQuads(rect, Vec4(radius), box->uv, box->innerUv());
    } else {
        slices.push_back({rect, Rect{Vec2(0.0f), Vec2(1.0f)}});
    }
    for (const SlicedQuad& slice : slices)
        AddBanded(mesh, box ? box->texture.get() : nullptr, slice, rect, shading);
}

// Where a rounded box of `radius` is drawn fully opaque, at least two of its sprite's pixels inside its
// edge (bilinear reads reach one pixel out): the largest upright rectangle inset alike on every side
// whose corners keep that far inside the corners' arcs.
Rect OpaqueCore(const Rect& box, float radius, float pixelsPerUnit) {
    if (radius <= 0.0f) return box;
    const Sprite& sprite =
        SpriteLibrary::Get().RoundedBox(radius * pixelsPerUnit / SpriteLibrary::kPixelsPerUnit);
    const float margin = std::min(2.0f * radius / sprite.border.x, radius);
    const float inset = radius - (radius - margin) / std::sqrt(2.0f);
    return {box.min + Vec2(inset), box.max - Vec2(inset)};
}

}  // namespace

void RoundedPanel::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const {
    const Rect& rect = context.rect;
    const float radius = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(rect.width(), rect.height()));
    AddShadow(mesh, rect);
    Rect face = rect;
    float faceRadius = radius;
    if (borderWidth > 0.0f) {
        const Vec4 border = Clamped(borderColor * Vec4(1.0f, 1.0f, 1.0f, color.a));
        AddRoundedBox(mesh, rect, radius, context.pixelsPerUnit, {border, border, 1});
        face = {rect.min + Vec2(borderWidth), rect.max - Vec2(borderWidth)};
        faceRadius = std::max(radius - borderWidth, 0.0f);
    }
    const bool flat = gradientTop == gradientBottom;
    const float facePixels = face.height() * context.pixelsPerUnit;
    const int bands =
        flat ? 1 : std::clamp(static_cast<int>(std::ceil(facePixels / kPixelsPerBand)), 2, kMaxBands);
    const Shading shading{color * gradientBottom, color * gradientTop, bands};
    // An opaque face hides the shadow and the border beneath its middle: they need not be blended there.
    if (Clamped(shading.bottom).a == 1.0f && Clamped(shading.top).a == 1.0f)
        mesh.CoverBelow(OpaqueCore(face, faceRadius, context.pixelsPerUnit));
    AddRoundedBox(mesh, face, faceRadius, context.pixelsPerUnit, shading);
}

void RoundedPanel::AddShadow(UiMesh& mesh, const Rect& rect) const {
    if (shadowSize <= 0.0f || shadowColor.a <= 0.0f) return;
    const Sprite& shadow = SpriteLibrary::Get().SoftShadow();
    // The sprite's fade, scaled to the shadow's size, puts the shape's edge on the panel's edge.
    const float unitsPerPixel = shadowSize / SpriteLibrary::kShadowFadePixels;
    const Rect spread{rect.min + shadowOffset - Vec2(shadowSize), rect.max + shadowOffset + Vec2(shadowSize)};
    const Vec4 colour = Clamped(shadowColor * Vec4(1.0f, 1.0f, 1.0f, color.a));
    for (const SlicedQuad& slice :
         SliceQuads(spread, shadow.border * unitsPerPixel, shadow.uv, shadow.innerUv()))
        mesh.AddRect(shadow.texture.get(), slice.position, slice.uv, colour);
}

}  // namespace engine
