#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/math/StableSort.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The last drawn raycast target under `point` (canvas units) in the object's subtree: children are
// drawn after their parent and later siblings after earlier ones, so they are tried first. Outside
// `clip` (canvas units) nothing is hit, as nothing is seen there.
const Graphic* TopmostIn(const GameObject& object, const RectPlacement* parent, const Rect* clip,
                         Vec2 point) {
    if (!object.activeInHierarchy() || !GroupEffectOn(object).blocksRaycasts) return nullptr;
    RectPlacement storage;
    const RectPlacement* placed = PlaceInWalk(object, parent, storage);
    Rect clipStorage;
    const Rect* childClip = ClipBelow(object, placed, clip, Mat3(1.0f), clipStorage);
    if (!childClip || childClip->Contains(point)) {
        for (std::size_t i = object.childCount(); i-- > 0;) {
            if (const Graphic* hit = TopmostIn(object.child(i), placed, childClip, point)) return hit;
        }
    }
    if (clip && !clip->Contains(point)) return nullptr;
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const auto* graphic = dynamic_cast<const Graphic*>(it->get());
        if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (!placed) graphic->rectTransform();  // fails fast: a graphic needs a RectTransform
        const Vec2 local(glm::inverse(placed->localToCanvas) * Vec3(point, 1.0f));
        // As Graphic says: only a point inside the element's rectangle can land on it.
        if (placed->rect.Contains(local) && graphic->HitTest(local)) return graphic;
    }
    return nullptr;
}

}  // namespace

void UiSystem::Register(Canvas& canvas) { canvases_.push_back(&canvas); }

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

const std::vector<Canvas*>& UiSystem::PreparedCanvases() {
    drawingOrder_ = canvases_;
    StableSort(drawingOrder_, sortScratch_,
               [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : drawingOrder_) canvas->FitToScreen();
    return drawingOrder_;
}

GameObject* UiSystem::TopmostTarget(Vec2 pixels) const {
    for (auto it = drawingOrder_.rbegin(); it != drawingOrder_.rend(); ++it) {
        const Canvas& canvas = **it;
        if (!canvas.isActiveAndEnabled()) continue;
        if (const Graphic* hit =
                TopmostIn(canvas.gameObject(), nullptr, nullptr, canvas.PixelsToCanvas(pixels))) {
            return &hit->gameObject();
        }
    }
    return nullptr;
}

GameObject* UiSystem::Raycast(Vec2 pixels) {
    PreparedCanvases();
    return TopmostTarget(pixels);
}

void UiSystem::ProcessInput(Input& input) {
    PreparedCanvases();
    pointers_.Process(input, [this](Vec2 pixels) { return TopmostTarget(pixels); });
}

const UiDrawList& UiSystem::BuildDrawList() {
    drawList_.Clear();
    for (const Canvas* canvas : PreparedCanvases()) drawList_.AddCanvas(*canvas);
    return drawList_;
}

void UiSystem::Draw(const UiDrawList& list, RenderSystem& render) {
    for (const UiDrawList::Run& run : list.runs()) render.DrawScreenQuads(list.QuadsOf(run), run.texture);
}

}  // namespace engine
