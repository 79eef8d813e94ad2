/*
 * Copies an element by running its stored build function on a new child, rather than duplicating
 * the components. The order matters: placement comes before the build, so the function finds the
 * RectTransform in place, and activation comes last.
 */
#include "engine/ui/Prototype.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void CopyPlacement(const GameObject& from, GameObject& to) {
    to.layer = from.layer;
    to.tag = from.tag;
    to.transform().localPosition = from.transform().localPosition;
    to.transform().localRotation = from.transform().localRotation;
    to.transform().localScale = from.transform().localScale;
    const RectTransform* source = from.GetComponent<RectTransform>();
    if (!source) return;
    RectTransform* rect = to.GetComponent<RectTransform>();
    if (!rect) rect = &to.AddComponent<RectTransform>();
    rect->anchorMin = source->anchorMin;
    rect->anchorMax = source->anchorMax;
    rect->pivot = source->pivot;
    rect->anchoredPosition = source->anchoredPosition;
    rect->sizeDelta = source->sizeDelta;
}

}  // namespace

GameObject& Prototype::Instantiate(GameObject& parent, std::string name) const {
    GameObject& copy = parent.AddChild(std::move(name));
    // Built asleep and woken whole, as a scene's objects are.
    copy.SetActive(false);
    CopyPlacement(gameObject(), copy);
    build_(copy);
    copy.AddComponent<Prototype>(build_);
    // Takes the prototype's own flag, so a copy of a hidden template starts hidden and the caller
    // must activate it.
    copy.SetActive(gameObject().activeSelf());
    return copy;
}

Prototype& MakePrototype(GameObject& object, Prototype::Build build) {
    // Must run before the function is moved into the component below, which leaves this one
    // unusable.
    build(object);
    return object.AddComponent<Prototype>(std::move(build));
}

}  // namespace engine
