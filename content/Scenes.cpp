#include "content/Scenes.h"

#include <string>

#include "content/gallery/GalleryScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    // The logo, menu and table scenes are registered here as they are built.
    scenes.Register(std::string(gallery::kSceneName), gallery::BuildGalleryScene);
}

}  // namespace content
