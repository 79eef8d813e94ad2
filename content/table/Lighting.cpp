// One lamp over the table, a little toward the baulk end and the −x side, and the room's ambient.
#include "content/table/TableParts.h"
#include "engine/platform/Engine.h"
#include "engine/render/Light.h"

namespace content {

engine::Vec3 AddLighting(engine::Scene& scene) {
    engine::RenderSettings& settings = engine::Engine::Require().render.settings;
    settings.ambientSkyColor = {0.60f, 0.64f, 0.72f, 1.0f};
    settings.ambientGroundColor = {0.22f, 0.20f, 0.17f, 1.0f};
    settings.ambientIntensity = 0.55f;

    engine::GameObject& lamp = scene.CreateObject("Light");
    lamp.transform().SetEulerAngles({78.0f, -25.0f, 0.0f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.intensity = 0.9f;
    return lamp.transform().forward();
}

}  // namespace content
