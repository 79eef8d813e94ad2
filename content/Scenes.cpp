#include "content/Scenes.h"

#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager&) {
    // The logo, menu and table scenes are registered here as they are built.
}

}  // namespace content
