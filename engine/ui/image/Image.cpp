/*
 * Turns an image's settings into textured quads. PopulateMesh settles the rectangle with
 * DrawnRect, then passes it to the adder for the image's type; AddSliced falls back to AddSimple
 * when there is no border to keep. Without a sprite, the adders pass a null texture and the full
 * uv square.
 */
#include "engine/ui/image/Image.h"

#include <algorithm>

#include "engine/ui/image/SliceGeometry.h"
#include "engine/ui/sprites/Sprite.h"

namespace engine {

namespace {

const Rect kWholeTexture{Vec2(0.0f), Vec2(1.0f)};

Vec2 Lerp(const Rect& rect, Vec2 fraction) { return rect.min + rect.size() * fraction; }

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const {
    const Rect rect = DrawnRect(context.rect);
    switch (type) {
        case Type::Simple:
            AddSimple(mesh, rect);
            break;
        case Type::Sliced:
            AddSliced(mesh, rect);
            break;
        case Type::Filled:
            AddFilled(mesh, rect);
            break;
    }
}

Rect Image::DrawnRect(Rect rect) const {
    // Sizes of zero or less leave here, before the divisions by the sprite's size and aspect.
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->size.x <= 0.0f ||
        sprite->size.y <= 0.0f)
        return rect;
    const float spriteAspect = sprite->size.x / sprite->size.y;
    const Vec2 size = rect.size();
    // A square sprite in a 200 by 100 rectangle is limited by the height, so it is fitted to 100
    // by 100.
    const Vec2 fitted = size.x / std::max(size.y, 1e-6f) > spriteAspect ? Vec2(size.y * spriteAspect, size.y)
                                                                        : Vec2(size.x, size.x / spriteAspect);
    // The pivot is the origin of the element's own space.
    const Vec2 pivot = -rect.min / glm::max(size, Vec2(1e-6f));
    // The spare space is shared out by the pivot: with x from -100 to 100 the pivot is 0.5, and
    // 100 spare units move the left edge to -50. The right edge must be taken from the moved left
    // one.
    rect.min += (size - fitted) * pivot;
    rect.max = rect.min + fitted;
    return rect;
}

void Image::AddSimple(UiMesh& mesh, const Rect& rect) const {
    mesh.AddRect(sprite ? sprite->texture.get() : nullptr, rect, sprite ? sprite->uv : kWholeTexture, color);
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect) const {
    if (!sprite || !sprite->hasBorder()) {
        AddSimple(mesh, rect);
        return;
    }
    // The floor keeps a multiplier of 0 from dividing by zero; SliceQuads shrinks borders too wide
    // for the rectangle.
    const Vec4 border = sprite->borderUnits() / std::max(pixelsPerUnitMultiplier, 1e-6f);
    for (const SlicedQuad& quad : SliceQuads(rect, border, sprite->uv, sprite->innerUv()))
        mesh.AddRect(sprite->texture.get(), quad.position, quad.uv, color);
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect) const {
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect uv = sprite ? sprite->uv : kWholeTexture;
    for (const UnitQuad& unit : FillQuads({fillMethod, fillOrigin, fillClockwise, fillAmount_})) {
        ScreenQuad quad;
        // One unit corner picks both the place and the uv, so a partial fill cuts the picture
        // instead of squeezing it.
        for (std::size_t i = 0; i < unit.size(); ++i) {
            quad.corners[i] = Lerp(rect, unit[i]);
            quad.uvs[i] = Lerp(uv, unit[i]);
        }
        quad.colour = color;
        mesh.Add(texture, quad);
    }
}

}  // namespace engine
