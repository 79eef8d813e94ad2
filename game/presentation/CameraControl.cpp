// The camera and its views. For now the camera hangs under the normal view's anchor, which the aim
// turns; the other views, their moves and the camera's own smoothing come with the camera modes.
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"

namespace game {

void MainScript::CameraInit() {
    camObjTrans = &engine::Find("Camera").transform();
    camObjCam = &ComponentAt<engine::Camera>("Camera", "camera");
    camParentObjInGameTransform = &engine::Find("cameraParentInGame").transform();
}

void MainScript::CameraSwitchMode(CAMERA_MODE mode) {
    if (mode == CAMERA_MODE::NORMAL) camObjTrans->SetParent(camParentObjInGameTransform, true);
}

}  // namespace game
