#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Fire(EventTriggerType kind, const PointerEventData& event) {
    // Entries added by a listener wait for the next event.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID == kind) triggers[i].callback.Invoke(event);
    }
}

}  // namespace engine
