#pragma once
// A page showing every UI control and picture the toolkit draws, in each of its states, for
// checking the look by eye and in a screenshot: `tavrin --ui-gallery`.
#include <string_view>

namespace engine {
class Scene;
}

namespace gallery {

inline constexpr std::string_view kSceneName = "ui-gallery";

void BuildGalleryScene(engine::Scene& scene);

}  // namespace gallery
