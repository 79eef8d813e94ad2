#pragma once
// Registers every scene of the game with the engine by name, so the game loads them without
// knowing how they are built.
namespace engine {
class SceneManager;
}

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
