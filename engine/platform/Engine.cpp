/*
 * Sets up and tears down the object that holds the game's services, and keeps the pointer through
 * which Current and Require find it.
 */
#include "engine/platform/Engine.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

Engine* current = nullptr;

std::filesystem::path PrefsFile(const EngineSettings& settings) {
    return settings.dataFolder ? *settings.dataFolder / "prefs.json" : std::filesystem::path{};
}

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed),
      prefs(PrefsFile(settings)),
      screenSize(settings.screenSize),
      dataFolder_(settings.dataFolder) {
    if (current) LogError("Engine: a second engine replaces the current one");
    current = this;
    scenes.AddSceneLoadedListener([this](Scene&, LoadSceneMode) { clock.MarkSceneLoaded(); });
}

Engine::~Engine() {
    // Components' last calls may still reach for the engine.
    scenes.UnloadAll();
    // An engine that was replaced must not clear its successor's pointer. When the successor goes,
    // the pointer becomes null; the earlier engine does not become current again.
    if (current == this) current = nullptr;
}

Engine* Engine::Current() { return current; }

Engine& Engine::Require() {
    if (!current) FailFast("no engine is running");
    return *current;
}

void Engine::ForgetOwner(const void* owner) {
    scheduler.CancelOwner(owner);
    routines.StopAll(owner);
    ui.ForgetOwner(owner);
}

}  // namespace engine
