#pragma once
// The main scene: the controller, the first-loading panel that covers start-up, and the canvas of
// every menu panel, which the game finds by path under "Canvas/A".
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kMainSceneName = "main";

void BuildMainScene(engine::Scene& scene);

}  // namespace content
