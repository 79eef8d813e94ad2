#pragma once
// The components start-up finds by path. Every one must be there: a missing object or component is
// a fault in the scene content, reported with the path and what was looked for, never worked round.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace game {

template <typename T>
T& ComponentAt(std::string_view path, std::string_view what) {
    T* component = engine::Find(path).GetComponent<T>();
    if (component) return *component;
    std::string message = "no ";
    message.append(what).append(" on the scene object at ").append(path);
    throw std::runtime_error(message);
}

// Runs `action` whenever the button at `path` is clicked, for as long as `owner` lives.
template <typename T>
void OnClickAt(std::string_view path, const T* owner, std::function<void()> action) {
    ComponentAt<engine::Button>(path, "button").onClick.AddListener(owner, std::move(action));
}

}  // namespace game
