/*
 * Creates the root objects a scene owns and looks paths up among them. A new root is stored and
 * counted as a change before its activation is refreshed, so whatever that refresh sets off
 * already finds it in the scene.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LiveSetVersion.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here because destroying the roots needs the complete GameObject, which the header only
// declares.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& created = *object;
    roots_.push_back(std::move(object));
    LiveSetChanged();
    created.RefreshActivation();
    return created;
}

GameObject* Scene::FindPath(std::string_view path) const {
    // One leading slash is optional: "/A/B" and "A/B" find the same object.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return GameObject::FindAmong(roots_, path);
}

}  // namespace engine
