#pragma once
// The small helpers the game's code leans on everywhere: set or add to one coordinate of a
// position, Euler angles or scale (world or local), set one coordinate of a UI element's anchored
// position or size, set the alpha of a named colour of a material, and hang a function on a
// pointer event of a UI object. Scale is always the local scale: the only one an object sets.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/ui/EventTrigger.h"

namespace engine {

class GameObject;
class Material;
class RectTransform;
class Transform;

// Axis 0, 1, 2 for x, y, z.
void SetPositionAxis(Transform& transform, int axis, float value);
void SetLocalPositionAxis(Transform& transform, int axis, float value);
void SetEulerAnglesAxis(Transform& transform, int axis, float degrees);
void SetLocalEulerAnglesAxis(Transform& transform, int axis, float degrees);
void SetScaleAxis(Transform& transform, int axis, float value);
void AddPositionAxis(Transform& transform, int axis, float amount);
void AddLocalPositionAxis(Transform& transform, int axis, float amount);
void AddEulerAnglesAxis(Transform& transform, int axis, float degrees);
void AddLocalEulerAnglesAxis(Transform& transform, int axis, float degrees);
void AddScaleAxis(Transform& transform, int axis, float amount);

inline void SetPositionX(Transform& t, float x) { SetPositionAxis(t, 0, x); }
inline void SetPositionY(Transform& t, float y) { SetPositionAxis(t, 1, y); }
inline void SetPositionZ(Transform& t, float z) { SetPositionAxis(t, 2, z); }
inline void SetLocalPositionX(Transform& t, float x) { SetLocalPositionAxis(t, 0, x); }
inline void SetLocalPositionY(Transform& t, float y) { SetLocalPositionAxis(t, 1, y); }
inline void SetLocalPositionZ(Transform& t, float z) { SetLocalPositionAxis(t, 2, z); }
inline void SetEulerAnglesX(Transform& t, float x) { SetEulerAnglesAxis(t, 0, x); }
inline void SetEulerAnglesY(Transform& t, float y) { SetEulerAnglesAxis(t, 1, y); }
inline void SetEulerAnglesZ(Transform& t, float z) { SetEulerAnglesAxis(t, 2, z); }
inline void SetLocalEulerAnglesX(Transform& t, float x) { SetLocalEulerAnglesAxis(t, 0, x); }
inline void SetLocalEulerAnglesY(Transform& t, float y) { SetLocalEulerAnglesAxis(t, 1, y); }
inline void SetLocalEulerAnglesZ(Transform& t, float z) { SetLocalEulerAnglesAxis(t, 2, z); }
inline void SetScaleX(Transform& t, float x) { SetScaleAxis(t, 0, x); }
inline void SetScaleY(Transform& t, float y) { SetScaleAxis(t, 1, y); }
inline void SetScaleZ(Transform& t, float z) { SetScaleAxis(t, 2, z); }

inline void AddPositionX(Transform& t, float x) { AddPositionAxis(t, 0, x); }
inline void AddPositionY(Transform& t, float y) { AddPositionAxis(t, 1, y); }
inline void AddPositionZ(Transform& t, float z) { AddPositionAxis(t, 2, z); }
inline void AddLocalPositionX(Transform& t, float x) { AddLocalPositionAxis(t, 0, x); }
inline void AddLocalPositionY(Transform& t, float y) { AddLocalPositionAxis(t, 1, y); }
inline void AddLocalPositionZ(Transform& t, float z) { AddLocalPositionAxis(t, 2, z); }
inline void AddEulerAnglesX(Transform& t, float x) { AddEulerAnglesAxis(t, 0, x); }
inline void AddEulerAnglesY(Transform& t, float y) { AddEulerAnglesAxis(t, 1, y); }
inline void AddEulerAnglesZ(Transform& t, float z) { AddEulerAnglesAxis(t, 2, z); }
inline void AddLocalEulerAnglesX(Transform& t, float x) { AddLocalEulerAnglesAxis(t, 0, x); }
inline void AddLocalEulerAnglesY(Transform& t, float y) { AddLocalEulerAnglesAxis(t, 1, y); }
inline void AddLocalEulerAnglesZ(Transform& t, float z) { AddLocalEulerAnglesAxis(t, 2, z); }
inline void AddScaleX(Transform& t, float x) { AddScaleAxis(t, 0, x); }
inline void AddScaleY(Transform& t, float y) { AddScaleAxis(t, 1, y); }
inline void AddScaleZ(Transform& t, float z) { AddScaleAxis(t, 2, z); }

void SetAnchoredPositionX(RectTransform& rect, float x);
void SetAnchoredPositionY(RectTransform& rect, float y);
void SetSizeDeltaX(RectTransform& rect, float x);
void SetSizeDeltaY(RectTransform& rect, float y);

// The colour keeps its red, green and blue.
void SetAlpha(Material& material, std::string_view colourName, float alpha);

// The object's EventTrigger, added if it has none.
EventTrigger& EventTriggerOf(GameObject& object);

// Hangs `handler` on events of `kind` on the object, through its EventTrigger; the handler goes
// with `owner`.
template <typename T>
EventTrigger& AddEventTrigger(GameObject& object, EventTriggerType kind, const T* owner,
                              std::function<void(const PointerEventData&)> handler) {
    EventTrigger& trigger = EventTriggerOf(object);
    EventTrigger::Entry& entry = trigger.triggers.emplace_back();
    entry.eventID = kind;
    entry.callback.AddListener(owner, std::move(handler));
    return trigger;
}

}  // namespace engine
