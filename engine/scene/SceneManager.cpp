/*
 * Owns the loaded scenes and drives their components through the frame. Between BeginFrame and
 * EndFrame, destroys and loads are only queued; EndFrame flushes the destroys, then advances the
 * loads. Outside a frame, Destroy and LoadScene act at once, while LoadSceneAsync still waits for
 * an EndFrame. The phases share a cached list of live components that is reused while
 * LiveSetVersion stands still, so code that adds or removes a scene or component must call
 * LiveSetChanged.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveSetVersion.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Depth first, so a parent's components come before its children's. An inactive object ends the
// walk for its whole subtree.
void CollectLive(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled()) out.push_back(component.get());
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectLive(object.child(i), out);
}

}  // namespace

MissingObjectError::MissingObjectError(const std::string& path)
    : std::runtime_error("no scene object at \"" + path + "\"") {}

SceneManager::SceneManager() = default;

// Unloading here gives the objects their last calls while the manager's lists still exist, since
// members are destroyed only after this body.
SceneManager::~SceneManager() { UnloadAll(); }

// Registering a name again swaps the builder in place, which affects later loads but not scenes
// already built.
void SceneManager::Register(std::string name, Builder builder) {
    for (auto& registration : registrations_) {
        if (registration.name == name) {
            registration.builder = std::move(builder);
            return;
        }
    }
    registrations_.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) const { return FindRegistration(name) != nullptr; }

const SceneManager::Registration* SceneManager::FindRegistration(std::string_view name) const {
    for (const auto& registration : registrations_) {
        if (registration.name == name) return &registration;
    }
    return nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Registration* registration = FindRegistration(name);
    if (!registration) {
        LogError("Scene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // Outside a frame no phase is running, so the scene is ready when this returns. During one, a
    // Single load would destroy the components being walked, so the request is queued instead.
    if (!inFrame_) {
        FlushDestroyed();
        PerformLoad(*registration, mode);
        return true;
    }
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = registration->name;
    load->mode_ = mode;
    // Lets AdvanceLoads finish this load the first time it sees it, without the stop at 0.9.
    load->atFrameEnd_ = true;
    pendingLoads_.push_back(std::move(load));
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Registration* registration = FindRegistration(name);
    if (!registration) {
        LogError("Scene: no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = registration->name;
    load->mode_ = mode;
    pendingLoads_.push_back(load);
    return load;
}

void SceneManager::PerformLoad(const Registration& registration, LoadSceneMode mode) {
    // The old scenes are gone before the builder runs, so both sets of objects never exist side by
    // side in a Single load.
    if (mode == LoadSceneMode::Single) UnloadAll();
    scenes_.push_back(std::make_unique<Scene>(registration.name));
    LiveSetChanged();
    Scene& scene = *scenes_.back();
    registration.builder(scene);
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    // Set before the roots are refreshed, so that objects can already find each other by path
    // through TryFind as they wake.
    scene.awake_ = true;
    // Indexed, with the size read afresh each time, because a waking object may create further
    // roots and so reallocate the vector.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->RefreshActivation();
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(scene, mode);
}

void SceneManager::UnloadAll() {
    FlushDestroyed();
    while (!scenes_.empty()) Unload(*scenes_.back());
}

void SceneManager::Unload(Scene& scene) {
    // The objects are prepared while the scene is still listed and whole, so their last calls can
    // still use it.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->PrepareDestroy();
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&scene](const auto& s) { return s.get() == &scene; });
    // Holding the scene in a local puts off its destruction until this function returns, when the
    // scene list, the active pointer and the doomed queues no longer refer to it.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    LiveSetChanged();
    // The earliest loaded of the remaining scenes takes over as the active one.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    // What the dying objects asked to destroy in their last calls dies with the scene.
    doomedObjects_.clear();
    doomedComponents_.clear();
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Scenes are searched in load order and the first match wins. One still being built is passed
// over.
GameObject* SceneManager::TryFind(std::string_view path) const {
    for (const auto& scene : scenes_) {
        if (!scene->isLoaded()) continue;
        if (GameObject* found = scene->FindPath(path)) return found;
    }
    return nullptr;
}

GameObject& SceneManager::Find(std::string_view path) const {
    if (GameObject* found = TryFind(path)) return *found;
    throw MissingObjectError(std::string(path));
}

GameObject& SceneManager::CreateObject(std::string name) {
    if (!active_) {
        // Objects made before any scene is loaded still need a home.
        scenes_.push_back(std::make_unique<Scene>("untitled"));
        LiveSetChanged();
        active_ = scenes_.back().get();
        active_->awake_ = true;
    }
    return active_->CreateObject(std::move(name));
}

void SceneManager::Destroy(GameObject& object) {
    // An object already queued, or below a queued one, will go anyway. Ignoring it keeps each
    // pointer in the queue once.
    if (object.destroyQueued_ || object.AncestorQueued()) return;
    object.destroyQueued_ = true;
    doomedObjects_.push_back(&object);
    if (!inFrame_) FlushDestroyed();
}

void SceneManager::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    doomedComponents_.push_back(&component);
    if (!inFrame_) FlushDestroyed();
}

// Works in batches: the queues are swapped out first, so a destroy asked for by a dying object
// lands in a fresh queue, and the loop goes round until both stay empty. If a child is queued and
// then its parent, both are in the batch, but the child is dropped and only the parent is
// destroyed.
void SceneManager::FlushDestroyed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto objects = std::exchange(doomedObjects_, {});
        auto components = std::exchange(doomedComponents_, {});
        // Decide everything before destroying anything, while every pointer is still good.
        std::erase_if(objects, [](GameObject* o) { return o->AncestorQueued(); });
        // A component on a doomed object, or below one, is left to go with that object and is not
        // handled twice.
        std::erase_if(components, [](Component* c) {
            return c->gameObject().destroyQueued_ || c->gameObject().AncestorQueued();
        });
        for (Component* component : components) {
            component->GoDormant();
            // OnDestroy is called only on a component that once woke, and after it has gone
            // dormant.
            if (component->awake_) component->OnDestroy();
            auto& list = component->gameObject().components_;
            std::erase_if(list, [component](const auto& c) { return c.get() == component; });
            LiveSetChanged();
        }
        for (GameObject* object : objects) {
            object->PrepareDestroy();
            object->DetachFromParent();
        }
    }
}

void SceneManager::AdvanceLoads() {
    // Loads started by a scene that is itself loading wait for the next frame.
    auto loads = std::exchange(pendingLoads_, {});
    for (auto& load : loads) {
        // An asynchronous load needs at least two calls: the first raises its progress from 0 to
        // 0.9, and a later one performs it once activation is allowed. Until then it is queued
        // again each frame.
        const bool ready = load->atFrameEnd_ || (load->progress_ >= 0.9f && load->allowSceneActivation);
        if (!ready) {
            load->progress_ = 0.9f;
            pendingLoads_.push_back(load);
            continue;
        }
        // Looked up again by name, because registering more scenes since the request may have
        // moved the registrations. A builder replaced in the meantime is the one that runs.
        if (const Registration* registration = FindRegistration(load->name_))
            PerformLoad(*registration, load->mode_);
        load->progress_ = 1.0f;
        load->done_ = true;
    }
}

// Calls one per-frame method on a snapshot of the live components. One that goes live during the
// phase is first called in the next phase. The snapshot's pointers stay good because destroys are
// queued during a frame, so phases belong between BeginFrame and EndFrame.
template <typename Call>
void SceneManager::RunPhase(Call call) {
    // Taken out while the phase runs: a phase started from within one builds a list of its own.
    std::vector<Component*> live = std::move(phaseList_);
    CollectLiveComponents(live);
    for (Component* component : live) {
        // An earlier call this phase may have switched it off.
        if (!component->isActiveAndEnabled()) continue;
        component->StartIfNew();
        // Checked again because the component's own start may have switched it off.
        if (component->isActiveAndEnabled()) call(*component);
    }
    phaseList_ = std::move(live);
}

void SceneManager::RunFixedUpdate() {
    RunPhase([](Component& c) { c.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    RunPhase([](Component& c) { c.Update(); });
}

void SceneManager::RunLateUpdate() {
    RunPhase([](Component& c) { c.LateUpdate(); });
}

void SceneManager::EndFrame() {
    FlushDestroyed();
    AdvanceLoads();
    // Cleared last, so destroys and loads asked for during the two steps above are still queued
    // instead of running inside them. A load asked for while flushing is taken up by AdvanceLoads
    // in the same call; one asked for while loading waits.
    inFrame_ = false;
}

std::vector<Component*> SceneManager::LiveComponents() const {
    std::vector<Component*> live;
    CollectLiveComponents(live);
    return live;
}

void SceneManager::CollectLiveComponents(std::vector<Component*>& live) const {
    // Versions begin at 1 and liveFoundAt_ at 0, so the first call always walks the scenes.
    if (liveFoundAt_ != LiveSetVersion()) {
        liveFound_.clear();
        for (const auto& scene : scenes_) {
            for (std::size_t i = 0; i < scene->rootCount(); ++i) CollectLive(scene->root(i), liveFound_);
        }
        liveFoundAt_ = LiveSetVersion();
    }
    // The caller gets a copy, since a nested phase may rebuild liveFound_ while the outer one is
    // still walking its own list.
    live.assign(liveFound_.begin(), liveFound_.end());
}

}  // namespace engine
