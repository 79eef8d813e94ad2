// The cue choice's display: the six cues lying side by side, tips to the right, far from the table
// and out of every other camera's reach, seen from above, under the table's lamp, by a camera of its
// own that draws them into a picture the cue panel shows. Each cue turns on "bob/inner" and slides
// on "bob" while chosen.
#include "content/table/CueDisplay.h"

#include <string>

#include "content/table/CueModels.h"
#include "content/table/TableParts.h"
#include "engine/render/Camera.h"
#include "game/control/AnimatorCueSelected.h"
#include "game/ui/SetupPaths.h"

namespace content {
namespace {

// Beyond the far plane of the table's cameras.
constexpr engine::Vec3 kDisplayPlace{5000.0f, 5000.0f, 5000.0f};
constexpr float kRowSpacing = kCueRowPitch * kCueWorldPerUnit;
constexpr float kViewHalfHeight = kCuePictureSize.y / 2 * kCueWorldPerUnit;
// The slide of a chosen cue is measured in the units of a display drawn larger than this one: its
// holder is shrunk by this much and the cue in it grown back.
constexpr float kSlideScale = 0.15f;
// Drawn a little stouter than on the table, so a cue across the panel still shows its woods.
constexpr float kStoutness = 1.6f;

}  // namespace

void AddCueDisplay(engine::Scene& scene, const TableKit& kit) {
    engine::GameObject& display = scene.CreateObject(game::setup_paths::kCueSelectParent);
    display.transform().localPosition = kDisplayPlace;
    // Shown only with the cue panel: until then its camera draws nothing and its picture takes no
    // memory.
    display.SetActive(false);

    engine::GameObject& eye = display.AddChild("Camera");
    eye.transform().localPosition = {0.0f, 40.0f, 0.0f};
    // Looking down, the rows' +z is up the picture.
    eye.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 80.0f;
    camera.backgroundColor = engine::Vec4(0.0f);
    camera.depth = -2.0f;
    // Six sticks well apart between planes 79 units apart: 16 bits of depth tell them apart, and
    // at 1320 × 752 save 2 MB over 24.
    camera.targetTexture =
        std::make_shared<engine::RenderTexture>(kCuePicturePixels.width, kCuePicturePixels.height, 16);

    engine::GameObject& group = display.AddChild("Group");
    const std::shared_ptr<engine::Mesh> mesh = MeshOf(MakeCueMesh());
    const std::vector<CueStyle>& styles = CueStyles();
    const float top = kRowSpacing * (static_cast<float>(styles.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < styles.size() && i < kCueRows; ++i) {
        engine::GameObject& slot = group.AddChild(std::to_string(i));
        // Lying across the view, its tip to the right and its middle in the middle.
        slot.transform().localPosition = {kCueLength / 2, 0.0f, top - kRowSpacing * static_cast<float>(i)};
        slot.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        slot.transform().localScale = engine::Vec3(kSlideScale);
        engine::GameObject& inner = slot.AddChild("bob").AddChild("inner");
        AddMeshObject(inner, "stick", mesh, MakeCueMaterial(styles[i], kit.materials.sky))
            .transform()
            .localScale = engine::Vec3(kStoutness, kStoutness, 1.0f) / kSlideScale;
        slot.AddComponent<game::AnimatorCueSelected>().SetEnabled(false);
    }
}

}  // namespace content
