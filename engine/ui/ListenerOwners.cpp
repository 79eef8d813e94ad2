#include "engine/ui/ListenerOwners.h"

#include "engine/platform/Engine.h"

namespace engine {

void ListenerOwners::File(const void* owner, std::weak_ptr<OwnedListeners> listeners) {
    std::vector<std::weak_ptr<OwnedListeners>>& lists = lists_[owner];
    std::erase_if(lists, [&listeners](const std::weak_ptr<OwnedListeners>& list) {
        return list.expired() || (!list.owner_before(listeners) && !listeners.owner_before(list));
    });
    lists.push_back(std::move(listeners));
}

void ListenerOwners::Forget(const void* owner) {
    const auto found = lists_.find(owner);
    if (found == lists_.end()) return;
    // Taken out first: a dropped listener frees what it captured, which may take another owner
    // with it and so come back here.
    const std::vector<std::weak_ptr<OwnedListeners>> lists = std::move(found->second);
    lists_.erase(found);
    for (const std::weak_ptr<OwnedListeners>& list : lists) {
        if (const std::shared_ptr<OwnedListeners> live = list.lock()) live->DropOwner(owner);
    }
}

void FileListenerOwner(const void* owner, std::weak_ptr<OwnedListeners> listeners) {
    if (Engine* engine = Engine::Current()) engine->ui.listenerOwners.File(owner, std::move(listeners));
}

}  // namespace engine
