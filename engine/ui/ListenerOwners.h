#pragma once
// The register of who owns which UI listeners, kept by the UI: as a component goes, every list
// holding a listener of its is told to drop them.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace engine {

class ListenerOwners {
public:
    void File(const void* owner, std::weak_ptr<OwnedListeners> listeners);
    void Forget(const void* owner);

private:
    // Lists that have gone before their owners are only weakly held, and left out as more come.
    std::unordered_map<const void*, std::vector<std::weak_ptr<OwnedListeners>>> lists_;
};

}  // namespace engine
