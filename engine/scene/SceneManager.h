#pragma once
// Registers scenes by name, loads them singly or on top of each other, keeps the active scene, finds
// objects by path across the loaded scenes and drives the components' per-frame calls. Loads and
// destroys asked for during a frame happen at its end, so nothing disappears under a running call.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// A path that names no object: a fault in the content or the code, never in the player's data.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& path);
};

// An asynchronous load. Its progress stops at 0.9 while activation is held back.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
    // A plain LoadScene asked for during a frame: finished at that frame's end.
    bool atFrameEnd_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // False, with a logged error, for a name never registered.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr, with a logged error, for a name never registered.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadAll();

    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene* GetSceneByName(std::string_view name) const;
    std::size_t sceneCount() const { return scenes_.size(); }

    // Called after a scene's objects have woken, before any of them starts.
    int AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(int id);

    GameObject* TryFind(std::string_view path) const;
    // Throws MissingObjectError naming the path.
    GameObject& Find(std::string_view path) const;
    // A root object in the active scene.
    GameObject& CreateObject(std::string name);

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // The frame loop's side.
    void BeginFrame() { inFrame_ = true; }
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();
    // Every component that the frame loop would call now, in hierarchy order.
    std::vector<Component*> LiveComponents() const;
    // The same into `live`, emptied first, so that a caller keeping it allocates nothing once it has
    // grown to the scene's size.
    void CollectLiveComponents(std::vector<Component*>& live) const;

private:
    struct Registration {
        std::string name;
        Builder builder;
    };

    const Registration* FindRegistration(std::string_view name) const;
    void PerformLoad(const Registration& registration, LoadSceneMode mode);
    void Unload(Scene& scene);
    void FlushDestroyed();
    void AdvanceLoads();
    template <typename Call>
    void RunPhase(Call call);

    std::vector<Registration> registrations_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<std::pair<int, SceneLoadedListener>> listeners_;
    int nextListenerId_ = 1;
    std::vector<std::shared_ptr<AsyncSceneLoad>> pendingLoads_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    bool inFrame_ = false;
    // The phases' list of live components, kept between phases for its storage.
    std::vector<Component*> phaseList_;
    // The live components as last found, and the count of changes they were found at (0: never).
    mutable std::vector<Component*> liveFound_;
    mutable std::uint64_t liveFoundAt_ = 0;
};

}  // namespace engine
