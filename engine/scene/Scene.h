#pragma once
// A scene: a named set of root objects that is loaded and unloaded as a whole. Scenes are built by
// code registered under their name with the SceneManager; while a scene is being built its objects
// stay asleep, and they all wake once the build is done.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Built, awake and findable.
    bool isLoaded() const { return awake_; }

    GameObject& CreateObject(std::string name);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

    // An object by path from one of this scene's roots; nullptr when there is none.
    GameObject* FindPath(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    bool awake_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
