#pragma once
// Scheduled calls and routines are filed under their owner's address. For a component that is the
// address of its Component part, since that is what its destructor hands over when it cancels
// them; with more than one base class the whole object starts elsewhere.
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

template <typename T>
const void* OwnerKey(const T* owner) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<const Component*>(owner);
    } else {
        return owner;
    }
}

}  // namespace engine
