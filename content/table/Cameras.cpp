// The game camera "Camera", seeing the whole table from above the baulk end, with the listener and
// the screen blur it carries; the reflection camera "CameraReflection" that draws only when the
// cloth's reflection asks it to, through its own soft blur; and the anchors the camera flies between,
// one per view. The game moves the in-game anchor onto the cue ball and poses the computer's rig; the
// others stay where they are put here.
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

engine::GameObject& AddAnchor(engine::GameObject& object, const engine::Vec3& position,
                              const engine::Vec3& target) {
    object.transform().localPosition = position;
    object.transform().LookAt(target);
    return object;
}

void AddAnchors(engine::Scene& scene) {
    const engine::Vec3 centre{0.0f, kBallCentreY, 0.0f};
    // Over the −x baulk corner, looking across the whole table behind the menus.
    AddAnchor(scene.CreateObject("cameraParentMainMenu"), {-34.0f, 36.0f, -54.0f},
              {0.0f, kBallCentreY, -2.0f});
    // On the cue ball, aimed up the table at the default pitch; the camera hangs behind it.
    engine::GameObject& inGame = scene.CreateObject("cameraParentInGame");
    inGame.transform().localPosition = {kCueBallStartX, kBallCentreY, kBaulkLineZ};
    inGame.transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    // Straight down, the table's length across the screen, the baulk end on the left.
    engine::GameObject& top = scene.CreateObject("cameraParentTop");
    top.transform().localPosition = {0.0f, 80.0f, 0.0f};
    top.transform().SetEulerAngles({90.0f, 270.0f, 0.0f});
    // The computer's view, from high over the baulk end, on a rig the game turns toward each shot.
    AddAnchor(scene.CreateObject("cameraParentNextAI").AddChild("cameraParentAI"), {0.0f, 45.0f, -60.0f},
              centre);
    // Close over the −x baulk corner, where cloth, cushion, pocket and frame all show.
    AddAnchor(scene.CreateObject("cameraParentCustomize"), {-27.0f, 24.0f, -42.0f}, {-14.0f, kBedY, -29.0f});
}

}  // namespace

void AddCameras(engine::Scene& scene) {
    AddGameCamera(scene);
    AddReflectionCamera(scene);
    AddAnchors(scene);
}

}  // namespace content
