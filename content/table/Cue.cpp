// The cue on its pivot, which the game stands on the cue ball: "cueParent/cueObj" takes the cue's
// elevation, its "group" the spin offset and the draw-back, and "setPos" holds the six models, of
// which the game shows the player's. The shadow lies on the cloth under the cue. The put-away cue
// rests under "cueSetPosHoldingParent/rotator", turned a little aside and lifted at the tip, so it
// swings off as it glides away.
#include <string>

#include "content/table/CueModels.h"
#include "content/table/SnookerSpots.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/control/ControlPaths.h"

namespace content {
namespace {

constexpr int kShadowPoints = 12;

// Black, soft across its width: the line's own colours give it its strength.
std::shared_ptr<engine::Material> ShadowMaterial() {
    engine::ImageData falloff(2, 32);
    for (int y = 0; y < falloff.height; ++y) {
        const float across = (static_cast<float>(y) + 0.5f) / falloff.height * 2.0f - 1.0f;
        const auto alpha =
            static_cast<std::uint8_t>(255.0f * (1.0f - across * across) * (1.0f - across * across));
        for (int x = 0; x < falloff.width; ++x) falloff.at(x, y) = {0, 0, 0, alpha};
    }
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent, "cueShadow");
    material->SetMainTexture(std::make_shared<engine::Texture2D>(std::move(falloff)));
    material->SetColor({0.0f, 0.0f, 0.0f, 0.42f});
    return material;
}

void AddSticks(engine::GameObject& setPos, const TableKit& kit) {
    const std::shared_ptr<engine::Mesh> mesh = MeshOf(MakeCueMesh());
    const std::vector<CueStyle>& styles = CueStyles();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        engine::GameObject& stick = AddMeshObject(setPos, "stick" + std::to_string(i), mesh,
                                                  MakeCueMaterial(styles[i], kit.materials.sky));
        stick.layer = TableLayer(kCueLayer);
        stick.SetActive(false);
    }
}

// The volume a pull on the cue starts on: the whole stick and a little round it, riding with it, only
// ever cast at.
void AddCueTouchVolume(engine::GameObject& setPos) {
    engine::GameObject& touch = setPos.AddChild(game::control_paths::kCueTouchName);
    touch.layer = CastOnlyLayer(kCueLayer);
    touch.transform().localPosition = {0.0f, 0.0f, -0.5f * kCueLength};
    touch.AddComponent<engine::BoxCollider>(engine::Vec3{1.4f, 1.4f, kCueLength});
}

void AddShadow(engine::GameObject& pivot) {
    engine::GameObject& shadow = pivot.AddChild("cueShadow");
    shadow.transform().localPosition = {0.0f, kBedY - kBallCentreY + 0.01f, 0.0f};
    engine::GameObject& line = shadow.AddChild("mesh");
    // The line's points run along its own +y; this lays them backward along the cue.
    line.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& renderer = line.AddComponent<engine::LineRenderer>();
    renderer.useWorldSpace = false;
    renderer.SetPositionCount(kShadowPoints);
    renderer.sharedMaterial = ShadowMaterial();
}

}  // namespace

void AddCue(engine::Scene& scene, const TableKit& kit) {
    engine::GameObject& pivot = scene.CreateObject("cueParent");
    pivot.transform().localPosition = {kCueBallStartX, kBallCentreY, kBaulkLineZ};
    engine::GameObject& group = pivot.AddChild("cueObj").AddChild("group");
    group.transform().localPosition = {0.0f, 0.0f, -0.6f};
    engine::GameObject& setPos = group.AddChild("setPos");
    AddSticks(setPos, kit);
    AddCueTouchVolume(setPos);
    AddShadow(pivot);

    engine::GameObject& resting = scene.CreateObject("cueSetPosHoldingParent");
    resting.AddChild("rotator").transform().SetLocalEulerAngles({4.0f, 15.0f, 0.0f});
}

}  // namespace content
