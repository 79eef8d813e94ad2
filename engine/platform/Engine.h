#pragma once
// The services the game runs on, gathered in one object: clocks, scheduled calls, routines,
// physics, sound, the renderer's state, the UI, scenes, input, the random generator, the
// preference store and the screen. One Engine is current at a time; game code reaches it through
// the free functions below, the way the game's code reads best.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Http.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct EngineSettings {
    std::uint64_t seed = 0;
    // Where the preference store lives; without one the store is kept in memory only.
    std::optional<std::filesystem::path> dataFolder;
    PixelSize screenSize;
};

class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The current engine; calling it with none is a fault in the code and aborts.
    static Engine& Require();

    // Drops everything that was scheduled for `owner` (as OwnerKey gives it): called as a component goes.
    void ForgetOwner(const void* owner);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The game's wish; the frame loop passes it to the window at the end of each frame.
    void SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    bool keepAwake() const { return keepAwake_; }
    // The persistent data folder the engine was started with; none keeps everything in memory.
    const std::optional<std::filesystem::path>& dataFolder() const { return dataFolder_; }

    // Before the routines, so that a routine ended with the engine can still abort its request.
    Http http;
    Clock clock;
    Scheduler scheduler{clock};
    RoutineRunner routines{clock};
    Random random;
    Input input;
    PreferenceStore prefs;
    // The window's size in pixels, updated by the frame loop as the window changes.
    PixelSize screenSize;
    // Before the scenes, so that their bodies, sources and renderers leave these as they unload.
    PhysicsWorld physics;
    AudioSystem audio{clock};
    RenderSystem render;
    UiSystem ui;
    // Last, so that scenes unload while every other service is still here.
    SceneManager scenes;

private:
    std::optional<std::filesystem::path> dataFolder_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
};

// The current engine's services, for game code.
inline const Time& GetTime() { return Engine::Require().clock.time(); }
inline void SetTimeScale(float scale) { Engine::Require().clock.SetTimeScale(scale); }
inline void SetAppPaused(bool paused) { Engine::Require().clock.SetAppPaused(paused); }
inline void SetTargetFrameRate(int framesPerSecond) {
    Engine::Require().clock.SetTargetFrameRate(framesPerSecond);
}
inline void Quit() { Engine::Require().RequestQuit(); }
inline int ScreenWidth() { return Engine::Require().screenSize.width; }
inline int ScreenHeight() { return Engine::Require().screenSize.height; }
// True keeps the screen from sleeping (while the computer plays); false lets it sleep as the
// system's setting says.
inline void SetKeepAwake(bool keepAwake) { Engine::Require().SetKeepAwake(keepAwake); }
inline SceneManager& Scenes() { return Engine::Require().scenes; }
inline GameObject& Find(std::string_view path) { return Engine::Require().scenes.Find(path); }
inline Random& Rng() { return Engine::Require().random; }
inline PreferenceStore& Prefs() { return Engine::Require().prefs; }
inline const Input& GetInput() { return Engine::Require().input; }
inline AudioSystem& Audio() { return Engine::Require().audio; }
inline UiSystem& Ui() { return Engine::Require().ui; }
inline void Destroy(GameObject& object) { Engine::Require().scenes.Destroy(object); }
inline void Destroy(Component& component) { Engine::Require().scenes.Destroy(component); }

template <typename T>
void Invoke(T* owner, void (T::*operation)(), float delay) {
    Engine::Require().scheduler.Invoke(owner, operation, delay);
}
template <typename T>
void InvokeRepeating(T* owner, void (T::*operation)(), float delay, float period) {
    Engine::Require().scheduler.InvokeRepeating(owner, operation, delay, period);
}
template <typename T>
void CancelInvoke(T* owner, void (T::*operation)()) {
    Engine::Require().scheduler.CancelInvoke(owner, operation);
}
template <typename T>
void CancelInvoke(const T* owner) {
    Engine::Require().scheduler.CancelInvoke(owner);
}
template <typename T>
bool IsInvoking(T* owner, void (T::*operation)()) {
    return Engine::Require().scheduler.IsInvoking(owner, operation);
}
template <typename T>
bool IsInvoking(const T* owner) {
    return Engine::Require().scheduler.IsInvoking(owner);
}

template <typename T>
RoutineHandle StartRoutine(const T* owner, Routine routine) {
    return Engine::Require().routines.Start(OwnerKey(owner), std::move(routine));
}
inline void StopRoutine(RoutineHandle handle) { Engine::Require().routines.Stop(handle); }
template <typename T>
void StopAllRoutines(const T* owner) {
    Engine::Require().routines.StopAll(OwnerKey(owner));
}

}  // namespace engine
