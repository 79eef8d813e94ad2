#include "content/Scenes.h"

#include "content/table/TableScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(kTableSceneName, BuildTableScene); }

}  // namespace content
