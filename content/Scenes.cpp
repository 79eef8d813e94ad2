/*
 * Pairs two scene names with their builder functions, passed uncalled; the gallery's name is first
 * made into a std::string.
 */
#include "content/Scenes.h"

#include <string>

#include "content/gallery/GalleryScene.h"
#include "content/table/TableScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kTableSceneName, BuildTableScene);
    scenes.Register(std::string(gallery::kSceneName), gallery::BuildGalleryScene);
}

}  // namespace content
