// The game camera "Camera", seeing the whole table from above the baulk end, with the listener and
// the screen blur it carries, and the reflection camera "CameraReflection" that draws only when the
// cloth's reflection asks it to, through its own soft blur.
#include "content/table/SnookerSpots.h"
#include "content/table/TableParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

void AddGameCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Camera");
    object.tag = "MainCamera";
    object.transform().localPosition = {0.0f, 56.0f, -72.0f};
    object.transform().LookAt({0.0f, kBallCentreY, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 45.0f;
    camera.backgroundColor = {0.05f, 0.06f, 0.07f, 1.0f};
    object.AddComponent<engine::AudioListener>();
    object.AddComponent<engine::BlurEffect>().SetEnabled(false);
}

void AddReflectionCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("CameraReflection");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& blur = object.AddComponent<engine::BlurEffect>();
    blur.downsample = 0;
    blur.blurSize = 1.0f;
    blur.iterations = 1;
}

}  // namespace

void AddCameras(engine::Scene& scene) {
    AddGameCamera(scene);
    AddReflectionCamera(scene);
}

}  // namespace content
