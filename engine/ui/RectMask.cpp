/*
 * Narrows the clip by one object's mask: the result is either the clip from above or a pointer
 * into the caller's `storage`, which must therefore outlive the walk through the children.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Rect* ClipBelow(const GameObject& object, const RectPlacement* placed, const Rect* clipAbove,
                      const Mat3& toSpace, Rect& storage) {
    const RectMask* mask = object.GetComponent<RectMask>();
    if (!placed || !mask || !mask->enabled()) return clipAbove;
    const Rect bounds = MappedBounds(toSpace * placed->localToCanvas, placed->rect);
    storage = clipAbove ? Intersect(*clipAbove, bounds) : bounds;
    return &storage;
}

}  // namespace engine
