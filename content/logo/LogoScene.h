#pragma once
// The first scene: the maker's logo and a progress bar over black, while the main scene loads.
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kLogoSceneName = "logo";

void BuildLogoScene(engine::Scene& scene);

}  // namespace content
