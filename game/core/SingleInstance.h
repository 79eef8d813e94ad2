#pragma once
// The rule for components that must exist once: the first registers itself as the class-wide
// instance; a second one says so in the log and stays unregistered, so the first keeps working.
#include "engine/core/Log.h"

namespace game {

template <typename T>
bool RegisterSingleInstance(T*& instance, T& candidate) {
    if (instance) {
        engine::LogError("Ye ek hi hona chahiye");
        return false;
    }
    instance = &candidate;
    return true;
}

template <typename T>
void UnregisterSingleInstance(T*& instance, const T& leaving) {
    if (instance == &leaving) instance = nullptr;
}

}  // namespace game
