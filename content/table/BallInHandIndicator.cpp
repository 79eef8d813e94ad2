// The ring the game draws under a cue ball in hand: "ballInHandIndicator", which the game stands
// under the ball and turns, its "parent", which grows with the ball's lift, and the ring itself,
// "meshPool", a soft gold band lying on the cloth with a fainter halo around it.
#include <memory>

#include "content/table/SnookerSpots.h"
#include "content/table/TableParts.h"
#include "engine/render/Material.h"
#include "engine/render/procedural/Shapes.h"
#include "game/control/ControlPaths.h"

namespace content {
namespace {

std::shared_ptr<engine::Material> RingMaterial(const char* name, const engine::Vec4& colour) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent, name);
    material->SetColor(colour);
    return material;
}

}  // namespace

void AddBallInHandIndicator(engine::Scene& scene) {
    engine::GameObject& indicator = scene.CreateObject(game::control_paths::kBallInHandIndicator);
    indicator.transform().localPosition = {kCueBallStartX, kBallCentreY - 0.45f, kBaulkLineZ};
    engine::GameObject& parent = indicator.AddChild("parent");
    engine::GameObject& ring = AddMeshObject(
        parent, "meshPool", MeshOf(engine::MakeTorus({.majorRadius = 0.62f, .minorRadius = 0.035f})),
        RingMaterial("ballInHandRing", {0.96f, 0.76f, 0.29f, 0.9f}));
    AddMeshObject(ring, "halo", MeshOf(engine::MakeTorus({.majorRadius = 0.7f, .minorRadius = 0.08f})),
                  RingMaterial("ballInHandHalo", {0.96f, 0.76f, 0.29f, 0.25f}));
    indicator.SetActive(false);
}

}  // namespace content
