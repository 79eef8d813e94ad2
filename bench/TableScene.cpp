#include "bench/TableScene.h"

#include "content/Scenes.h"
#include "content/table/SnookerSpots.h"
#include "content/table/TableScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/SetupPaths.h"

namespace bench {
namespace {

// From the cue ball to just short of the pink.
void AddGuide(engine::SceneManager& scenes) {
    auto& line = scenes.CreateObject("guideMainLine").AddComponent<engine::LineRenderer>();
    const float y = content::kBedY + 0.02f;
    line.positions = {{content::kCueBallStartX, y, content::kBaulkLineZ},
                      {0.6f, y, content::kPinkSpotZ - 0.2f}};
    line.startWidth = line.endWidth = 0.12f;
    line.startColor = line.endColor = {1.0f, 1.0f, 1.0f, 120.0f / 255.0f};
}

}  // namespace

TableScene BuildTableScene(engine::SceneManager& scenes) {
    content::RegisterScenes(scenes);
    scenes.LoadScene(content::kTableSceneName);
    AddGuide(scenes);
    // The game keeps the cue choice's display hidden but on its own panel; its camera would otherwise
    // draw a picture larger than the window every frame.
    scenes.Find(game::setup_paths::kCueSelectParent).SetActive(false);
    auto* mirror = scenes.Find("LevelParent/Table/tableTop").GetComponent<game::DiffuseReflection>();
    engine::GameObject& camera = scenes.Find("Camera");
    return {camera.GetComponent<engine::Camera>(), camera.GetComponent<engine::BlurEffect>(), mirror};
}

}  // namespace bench
