#pragma once
// The controller's presentation fields: the camera's view, distance and pitch, the ambient colours
// of the views and the cloth names.
#include <array>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"

namespace engine {
class AudioSource;
class BlurEffect;
class Camera;
class GameObject;
class MeshRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ResourcesTavrin;

struct PresentationState {
    // Indexed by the saved selectedTable.
    static constexpr std::array<std::string_view, SharedConstants::TOTAL_TABLE_COLORS> tableNames{
        "GREEN", "BLUE", "RED", "YELLOW", "GRAY", "GREEN DARK"};

    // The holder of the game's sounds and textures, on the table scene's "ResourcesObj".
    ResourcesTavrin* resourcesComp = nullptr;

    // The audio channels: the controller's own, the music, and the cushion sound, which is moved
    // to each cushion contact.
    engine::AudioSource* thisAudioSource = nullptr;
    engine::AudioSource* musicAudioSource = nullptr;
    engine::Transform* railHitAudioTransform = nullptr;
    engine::AudioSource* railHitAudioComponent = nullptr;
    // The index in musicsArray of the next track to play.
    int curMusicTrack = 0;

    // The camera with its blur, and one anchor per view: the normal view's stands on the cue ball
    // turned by the aim's yaw and the view's pitch; the computer's hangs on a rig posed at each
    // switch.
    engine::Transform* camObjTrans = nullptr;
    engine::Camera* camObjCam = nullptr;
    engine::BlurEffect* camBlurComp = nullptr;
    engine::Transform* camParentObjInGameTransform = nullptr;
    engine::Transform* camParentObjMainMenuTransform = nullptr;
    engine::Transform* camParentObjTopTransform = nullptr;
    engine::Transform* camParentObjNextAITransform = nullptr;
    engine::Transform* camParentObjAITransform = nullptr;
    engine::Transform* camParentObjCustomizeTransform = nullptr;
    // The smoothing velocities of the camera's glide onto its anchor and of the normal view's anchor
    // following the cue ball.
    engine::Vec3 camLocalPosVel{0.0f};
    engine::Vec3 camLocalRotVel{0.0f};
    engine::Vec3 camParentPosVel{0.0f};
    // The camera's offset under the computer's anchor: set on near-4:3 screens only.
    engine::Vec3 camAIDistIndentIPad{0.0f};
    // The phase of the main menu's sway, and the menu anchor's pose it sways about.
    float cameraAnimSpeed = 0.0f;
    engine::Vec3 CAM_MENU_PARENT_DEFAULT_POS{0.0f};
    engine::Vec3 CAM_MENU_PARENT_DEFAULT_ROT{0.0f};
    // The top view's orthographic projection, the other views' perspective one, and the running
    // blend between them; the running blur animation.
    engine::Mat4 mtrO{0.0f};
    engine::Mat4 mtrP{0.0f};
    engine::RoutineHandle mtrC;
    engine::RoutineHandle blurRoutine;
    engine::Quat camParentRotation = engine::kIdentityRotation;
    float camParentRotVelY = 0.0f;

    // The player's in-game view, NORMAL or TOP.
    CAMERA_MODE cameraMode = CAMERA_MODE::NORMAL;
    // The view to return to after a re-aim.
    CAMERA_MODE cameraPrevMode = CAMERA_MODE::NORMAL;
    // The normal view's distance, CAMERA_DISTANCE_MIN to CAMERA_DISTANCE_MAX.
    float camDistance = 16.0f;
    // The normal view's pitch in degrees, CAM_Y_MIN to CAM_Y_MAX.
    float camParentRotValueY = SharedConstants::CAM_Y_DEFAULT;
    float camParentRotTargetY = SharedConstants::CAM_Y_DEFAULT;
    // The computer's turns are shown from the computer's view.
    bool camShouldGoToAiCamOnAiTurn = true;
    // The ambient light's middle colour in the perspective views and in the top view.
    engine::Vec4 camNormalAmbientColor{167.0f / 255.0f, 167.0f / 255.0f, 167.0f / 255.0f, 1.0f};
    engine::Vec4 camTopAmbientColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The camera's position at start-up.
    engine::Vec3 CAM_FIRST_START_POS{0.0f, 16.25f, 21.0f};

    // The Customize panel's value labels, and the table's cloth, frame, legs and leg shadow.
    engine::Text* customizeBorderText = nullptr;
    engine::Text* customizeTableText = nullptr;
    engine::Text* customizePatternText = nullptr;
    engine::MeshRenderer* tableTopBoardRenderer = nullptr;
    engine::MeshRenderer* tableBorder1Rend = nullptr;
    engine::MeshRenderer* tableBorder2Rend = nullptr;
    engine::GameObject* tableLegShadow = nullptr;
};

}  // namespace game
