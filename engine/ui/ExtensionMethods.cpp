/*
 * Changes single coordinates of transforms and UI rectangles, and the alpha of material colours.
 * World positions and all Euler angles are read whole, altered in a copy by With or Plus, and
 * written back through the setter; local position, scale and rectangle fields are changed in
 * place.
 */
#include "engine/ui/ExtensionMethods.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Works on its own copy, as the vector is passed by value. The axis indexes it directly, so it
// must be 0, 1 or 2.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Adding 5 on axis 1 turns (1, 2, 3) into (1, 7, 3).
Vec3 Plus(Vec3 vector, int axis, float amount) {
    vector[axis] += amount;
    return vector;
}

}  // namespace

void SetPositionAxis(Transform& t, int axis, float value) { t.SetPosition(With(t.position(), axis, value)); }
void SetLocalPositionAxis(Transform& t, int axis, float value) { t.localPosition[axis] = value; }
void SetEulerAnglesAxis(Transform& t, int axis, float degrees) {
    t.SetEulerAngles(With(t.eulerAngles(), axis, degrees));
}
void SetLocalEulerAnglesAxis(Transform& t, int axis, float degrees) {
    t.SetLocalEulerAngles(With(t.localEulerAngles(), axis, degrees));
}
void SetScaleAxis(Transform& t, int axis, float value) { t.localScale[axis] = value; }

void AddPositionAxis(Transform& t, int axis, float amount) {
    t.SetPosition(Plus(t.position(), axis, amount));
}
void AddLocalPositionAxis(Transform& t, int axis, float amount) { t.localPosition[axis] += amount; }
void AddEulerAnglesAxis(Transform& t, int axis, float degrees) {
    t.SetEulerAngles(Plus(t.eulerAngles(), axis, degrees));
}
void AddLocalEulerAnglesAxis(Transform& t, int axis, float degrees) {
    t.SetLocalEulerAngles(Plus(t.localEulerAngles(), axis, degrees));
}
// The amount is added, not multiplied: a scale of 2 with 0.5 becomes 2.5.
void AddScaleAxis(Transform& t, int axis, float amount) { t.localScale[axis] += amount; }

void SetAnchoredPositionX(RectTransform& rect, float x) { rect.anchoredPosition.x = x; }
void SetAnchoredPositionY(RectTransform& rect, float y) { rect.anchoredPosition.y = y; }
void SetSizeDeltaX(RectTransform& rect, float x) { rect.sizeDelta.x = x; }
void SetSizeDeltaY(RectTransform& rect, float y) { rect.sizeDelta.y = y; }

void SetAlpha(Material& material, std::string_view colourName, float alpha) {
    // Read first because SetColor takes all four channels at once.
    Vec4 colour = material.GetColor(colourName);
    colour.a = alpha;
    material.SetColor(colourName, colour);
}

// Repeated calls share one trigger, so handlers added through AddEventTrigger gather in a single
// list.
EventTrigger& EventTriggerOf(GameObject& object) {
    EventTrigger* trigger = object.GetComponent<EventTrigger>();
    return trigger ? *trigger : object.AddComponent<EventTrigger>();
}

}  // namespace engine
