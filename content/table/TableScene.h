#pragma once
// The table scene: a full-size snooker table with its pockets, balls, rack markers, camera, light
// and sound holders, laid out in the game's coordinates.
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kTableSceneName = "tavrin";

void BuildTableScene(engine::Scene& scene);

}  // namespace content
