#include "engine/ui/UiDrawList.h"

#include "engine/render/FrameHash.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/QuadClip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Mat3 CanvasToPixelsMatrix(float pixelsPerUnit) {
    Mat3 matrix(pixelsPerUnit);
    matrix[2][2] = 1.0f;
    return matrix;
}

}  // namespace

void UiDrawList::Clear() {
    quads_.clear();
    runs_.clear();
}

void UiDrawList::AddCanvas(const Canvas& canvas) {
    AddObject(canvas.gameObject(), nullptr, nullptr, 1.0f, canvas.scaleFactor());
}

void UiDrawList::AddObject(const GameObject& object, const RectPlacement* parent, const Rect* clip,
                           float groupAlpha, float pixelsPerUnit) {
    if (!object.activeInHierarchy()) return;
    groupAlpha *= GroupEffectOn(object).alpha;
    // A faded-out panel costs nothing: its graphics are not even asked for their quads.
    if (groupAlpha <= 0.0f) return;

    RectPlacement storage;
    const RectPlacement* placed = PlaceInWalk(object, parent, storage);
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        if (!placed) graphic->rectTransform();  // fails fast: a graphic needs a RectTransform
        mesh_.Clear();
        graphic->PopulateMesh(mesh_, UiDrawContext{pixelsPerUnit, placed->rect});
        const Mat3 toPixels = CanvasToPixelsMatrix(pixelsPerUnit) * placed->localToCanvas;
        for (const UiMesh::Entry& entry : mesh_.entries()) {
            ScreenQuad quad = entry.quad;
            quad.colour.a *= groupAlpha;
            if (quad.colour.a <= 0.0f) continue;
            for (Vec2& corner : quad.corners) corner = Vec2(toPixels * Vec3(corner, 1.0f));
            if (!clip) {
                Append(entry.texture, quad);
                continue;
            }
            const ClippedQuad clipped = ClipQuad(quad, *clip);
            for (int k = 0; k < clipped.count; ++k)
                Append(entry.texture, clipped.pieces[static_cast<std::size_t>(k)]);
        }
    }
    Rect clipStorage;
    const Rect* childClip = ClipBelow(object, placed, clip, CanvasToPixelsMatrix(pixelsPerUnit), clipStorage);
    // A window scrolled shut, or moved off every clip above it, shows none of what it holds.
    if (childClip && childClip->empty()) return;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        AddObject(object.child(i), placed, childClip, groupAlpha, pixelsPerUnit);
}

std::uint64_t UiDrawList::Digest() const {
    FrameHash hash;
    hash.AddAll(quads());
    for (const Run& run : runs_) {
        hash.Add(run.texture);
        hash.Add(run.texture ? run.texture->gpu.version : 0);
        hash.Add(run.count);
    }
    return hash.value();
}

void UiDrawList::Append(const Texture* texture, const ScreenQuad& quad) {
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, quads_.size(), 0});
    quads_.push_back(quad);
    ++runs_.back().count;
}

}  // namespace engine
