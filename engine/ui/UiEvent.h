#pragma once
// A list of listeners that a control calls when something happens to it (a click, a new value).
// Each listener is registered with its owner, the component whose state it captured, and is
// dropped from every list when that owner is destroyed, as the owner's scheduled calls are
// cancelled: no handler runs after the object it captured has gone.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Owner.h"

namespace engine {

// What the owners' register keeps of a list of listeners: a way to drop one owner's.
class OwnedListeners {
public:
    virtual ~OwnedListeners() = default;
    // `owner` as OwnerKey gives it.
    virtual void DropOwner(const void* owner) = 0;
};

// Files `listeners` under `owner` (as OwnerKey gives it) with the current engine, which drops the
// owner's listeners there as the owner goes. With no engine running no owner can go, so nothing
// is filed.
void FileListenerOwner(const void* owner, std::weak_ptr<OwnedListeners> listeners);

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // The register holds the list, not the event, so an event may move (as in a growing vector).
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    template <typename T>
    void AddListener(const T* owner, Listener listener) {
        const void* key = OwnerKey(owner);
        list_->slots.push_back(std::make_shared<Slot>(Slot{key, std::move(listener)}));
        FileListenerOwner(key, list_);
    }
    void RemoveAllListeners() {
        list_->DropIf([](const Slot&) { return true; });
    }
    std::size_t listenerCount() const { return list_->slots.size(); }

    // Listeners may add or remove listeners, or destroy owners, while they run; those called are
    // the ones there were, less any dropped on the way.
    void Invoke(Args... args) const {
        const std::vector<std::shared_ptr<Slot>> snapshot = list_->slots;
        for (const std::shared_ptr<Slot>& slot : snapshot) {
            if (!slot->dropped) slot->listener(args...);
        }
    }

private:
    struct Slot {
        const void* owner;
        Listener listener;
        bool dropped = false;
    };
    struct Slots final : OwnedListeners {
        std::vector<std::shared_ptr<Slot>> slots;

        void DropOwner(const void* owner) override {
            DropIf([owner](const Slot& slot) { return slot.owner == owner; });
        }
        template <typename Predicate>
        void DropIf(Predicate drop) {
            std::erase_if(slots, [&drop](const std::shared_ptr<Slot>& slot) {
                if (!drop(*slot)) return false;
                // A call under way may still hold the slot: it must not run it.
                slot->dropped = true;
                return true;
            });
        }
    };

    std::shared_ptr<Slots> list_ = std::make_shared<Slots>();
};

}  // namespace engine
