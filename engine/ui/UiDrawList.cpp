#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/math/SameBits.h"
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
        // Seen through (a group fading it), what a graphic's opaque face covers shows.
        const std::size_t covered = groupAlpha == 1.0f ? mesh_.covered() : 0;
        const std::span<const UiMesh::Entry> entries = mesh_.entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i >= covered) {
                AddQuad(entries[i].texture, entries[i].quad, toPixels, clip, groupAlpha);
                continue;
            }
            const HoledQuad left = CutHole(entries[i].quad, mesh_.cover());
            for (int k = 0; k < left.count; ++k)
                AddQuad(entries[i].texture, left.pieces[static_cast<std::size_t>(k)], toPixels, clip,
                        groupAlpha);
        }
    }
    Rect clipStorage;
    const Rect* childClip = ClipBelow(object, placed, clip, CanvasToPixelsMatrix(pixelsPerUnit), clipStorage);
    // A window scrolled shut, or moved off every clip above it, shows none of what it holds.
    if (childClip && childClip->empty()) return;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        AddObject(object.child(i), placed, childClip, groupAlpha, pixelsPerUnit);
}

void UiDrawList::AddQuad(const Texture* texture, ScreenQuad quad, const Mat3& toPixels, const Rect* clip,
                         float groupAlpha) {
    quad.colour.a *= groupAlpha;
    if (quad.colour.a <= 0.0f) return;
    for (Vec2& corner : quad.corners) corner = Vec2(toPixels * Vec3(corner, 1.0f));
    if (!clip) {
        Append(texture, quad);
        return;
    }
    const ClippedQuad clipped = ClipQuad(quad, *clip);
    for (int k = 0; k < clipped.count; ++k) Append(texture, clipped.pieces[static_cast<std::size_t>(k)]);
}

namespace {

// What a quad draws with: its texture and that texture's picture.
struct QuadSource {
    const Texture* texture;
    std::uint64_t version;
};

// The source of each quad in turn, walking the runs alongside the quads.
class SourceWalk {
public:
    explicit SourceWalk(std::span<const UiDrawList::Run> runs) : runs_(runs) {}
    QuadSource At(std::size_t quad) {
        while (runs_[run_].first + runs_[run_].count <= quad) ++run_;
        return {runs_[run_].texture, runs_[run_].version};
    }

private:
    std::span<const UiDrawList::Run> runs_;
    std::size_t run_ = 0;
};

bool DrawAlike(const ScreenQuad& a, QuadSource sa, const ScreenQuad& b, QuadSource sb) {
    return sa.texture == sb.texture && sa.version == sb.version && SameBits(a, b);
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Bounds(const ScreenQuad& quad) { return BoundsOf(quad.corners); }

}  // namespace

Rect ChangedArea(const UiDrawList& before, const UiDrawList& now) {
    const std::span<const ScreenQuad> was = before.quads();
    const std::span<const ScreenQuad> is = now.quads();
    SourceWalk wasSource(before.runs());
    SourceWalk isSource(now.runs());
    // Where one quad changes, each later one is drawn over it in both lists: only the changed ones
    // need drawing again. Past the end of the shorter list, every quad is new or gone.
    Rect area;
    const std::size_t shared = std::min(was.size(), is.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (DrawAlike(was[i], wasSource.At(i), is[i], isSource.At(i))) continue;
        area = Union(Union(area, Bounds(was[i])), Bounds(is[i]));
    }
    for (std::size_t i = shared; i < was.size(); ++i) area = Union(area, Bounds(was[i]));
    for (std::size_t i = shared; i < is.size(); ++i) area = Union(area, Bounds(is[i]));
    return area;
}

void UiDrawList::TakeReaching(const UiDrawList& list, const Rect& area) {
    Clear();
    for (const Run& run : list.runs()) {
        for (const ScreenQuad& quad : list.QuadsOf(run)) {
            if (!Intersect(Bounds(quad), area).empty()) Append(run.texture, quad);
        }
    }
}

void UiDrawList::Append(const Texture* texture, const ScreenQuad& quad) {
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, texture ? texture->gpu.version : 0, quads_.size(), 0});
    quads_.push_back(quad);
    ++runs_.back().count;
}

}  // namespace engine
