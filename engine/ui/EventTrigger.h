#pragma once
// Pointer events handed to plain functions, for game code that wants a press or a release on an
// element without writing a component: each entry names an event kind and the listeners it calls.
// It hears every kind, so it takes the press of the element it is on even when its entries only
// ask for some of them.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<const PointerEventData&> callback;
    };

    // Called in order for every event of their kind.
    std::vector<Entry> triggers;

    void OnPointerDown(const PointerEventData& event) override { Fire(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Fire(EventTriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEventData& event) override {
        Fire(EventTriggerType::PointerClick, event);
    }
    void OnDrag(const PointerEventData& event) override { Fire(EventTriggerType::Drag, event); }

private:
    void Fire(EventTriggerType kind, const PointerEventData& event);
};

}  // namespace engine
