// The six pockets, each round its cup: the cup itself (drawn dark, and the wall a dropped ball
// meets), a pull volume at the mouth that lets a ball drop and draws it in ("Capsule" and the
// pocket's number), a sound volume just under the cloth and the trigger deep in the cup that reports
// the pot. Pockets are numbered from the −x baulk corner round by the −x middle, so the middle
// pockets are 1 and 4. The pocket aim points sit half a ball inside each mouth, at ball height.
#include <cmath>
#include <string>

#include "content/table/MeshEdits.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "game/physics/ColliderTags.h"
#include "game/physics/EachHolesForce.h"
#include "game/physics/HolesTrigger.h"

namespace content {
namespace {

const engine::ColliderSettings kVolume{.isTrigger = true};

float CupRadius(const engine::PocketPlace& pocket) {
    const engine::TableShapeSettings settings = TableShapeSettings();
    return (pocket.corner ? settings.cornerPocket : settings.middlePocket).cupRadius;
}

// Reaches a ball once its centre has crossed the mouth, and not one rolling past along a cushion.
float PullRadius(const engine::PocketPlace& pocket) {
    return glm::distance(pocket.mouthCentre, pocket.cupCentre) - kBallRadius + 0.1f;
}

engine::GameObject& AddVolume(engine::GameObject& pocket, std::string name, float localY) {
    engine::GameObject& volume = pocket.AddChild(std::move(name));
    volume.layer = TableLayer(kVolumesLayer);
    volume.transform().localPosition = {0.0f, localY, 0.0f};
    return volume;
}

void AddCup(engine::GameObject& pocket, const engine::MeshData& worldCup, const engine::Vec3& cupCentre,
            const TableKit& kit) {
    const engine::MeshData cup = Moved(worldCup, -cupCentre);
    engine::GameObject& object = AddMeshObject(pocket, "cup", MeshOf(cup), kit.materials.pocket);
    object.tag = game::tags::kPocketWall;
    object.layer = TableLayer(kPocketsLayer);
    object.AddComponent<engine::MeshCollider>(cup,
                                              engine::ColliderSettings{.material = {.restitution = 0.2f}});
}

// The fall at the back of a pocket: a wall standing from the cup's floor to well above the rail,
// round the far side of the cup, that takes all the speed of a ball driven in. Without it a ball
// sent in hard meets the cup's rim with its lowest point and is thrown up, over the rail at full
// power; with it, the ball stops against the wall at its own height and drops.
constexpr float kFallThickness = 0.4f;
constexpr float kFallInsideCup = 0.15f;
constexpr float kFallAboveBed = 2.5f;
constexpr float kFallHalfArcDegrees = 90.0f;
constexpr int kFallPieces = 9;

void AddFall(engine::GameObject& pocket, const engine::PocketPlace& place) {
    // Its face stands a little inside the cup's wall and the rail's opening, so that a ball driven in
    // meets the fall alone and not their livelier surfaces.
    const float radius = CupRadius(place) - kFallInsideCup + 0.5f * kFallThickness;
    const float depth = TableShapeSettings().cupDepth;
    const float pieceDegrees = 2.0f * kFallHalfArcDegrees / kFallPieces;
    // Each piece a little wider than its share of the arc, so that no gap opens between them.
    const float width = 2.0f * radius * std::tan(glm::radians(0.5f * pieceDegrees)) + kFallThickness;
    const float outward = glm::degrees(std::atan2(place.axis.x, place.axis.z));
    for (int piece = 0; piece < kFallPieces; ++piece) {
        const float yaw = outward - kFallHalfArcDegrees + (static_cast<float>(piece) + 0.5f) * pieceDegrees;
        const engine::Vec3 radial{std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
        engine::GameObject& wall = pocket.AddChild("fall" + std::to_string(piece));
        wall.tag = game::tags::kPocketWall;
        wall.layer = TableLayer(kPocketsLayer);
        wall.transform().localPosition =
            radial * radius + engine::Vec3{0.0f, 0.5f * (kFallAboveBed - depth), 0.0f};
        wall.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        wall.AddComponent<engine::BoxCollider>(
            engine::Vec3{width, depth + kFallAboveBed, kFallThickness},
            engine::ColliderSettings{.material = {.restitution = 0.0f, .friction = 0.3f}});
    }
}

void AddPocket(engine::GameObject& pockets, int number, const engine::PocketPlace& place,
               const engine::MeshData& cup, const TableKit& kit) {
    engine::GameObject& pocket = pockets.AddChild("pocket" + std::to_string(number));
    pocket.transform().localPosition = place.cupCentre;
    AddCup(pocket, cup, place.cupCentre, kit);
    AddFall(pocket, place);

    const float depth = TableShapeSettings().cupDepth;
    const float innerRadius = 0.8f * CupRadius(place);
    engine::GameObject& pull = AddVolume(pocket, "Capsule" + std::to_string(number), kBallCentreY - kBedY);
    pull.AddComponent<engine::CapsuleCollider>(PullRadius(place), 2.0f, engine::ShapeAxis::Y, kVolume);
    pull.AddComponent<game::EachHolesForce>();
    // Its top lies 0.3 under the cloth: only a ball that has begun to drop reaches it.
    engine::GameObject& sound = AddVolume(pocket, "holesSoundTrigger", -0.55f);
    sound.AddComponent<engine::CylinderCollider>(innerRadius, 0.5f, engine::ShapeAxis::Y, kVolume);
    sound.AddComponent<game::HolesTrigger>(true);
    // A ball lying in the bottom of the cup is inside it.
    engine::GameObject& trigger = AddVolume(pocket, "holesTrigger", -depth + 0.6f);
    trigger.AddComponent<engine::CylinderCollider>(innerRadius, 1.0f, engine::ShapeAxis::Y, kVolume);
    trigger.AddComponent<game::HolesTrigger>(false);
}

}  // namespace

void AddPockets(engine::GameObject& table, const TableKit& kit) {
    engine::GameObject& pockets = table.AddChild("Pockets");
    for (std::size_t i = 0; i < kit.shapes.pockets.size(); ++i)
        AddPocket(pockets, static_cast<int>(i), kit.shapes.pockets[i], kit.shapes.pocketCups[i], kit);
}

void AddPocketAimPoints(engine::Scene& scene, const TableKit& kit) {
    engine::GameObject& poses = scene.CreateObject("holePoses");
    for (std::size_t i = 0; i < kit.shapes.pockets.size(); ++i) {
        const engine::PocketPlace& pocket = kit.shapes.pockets[i];
        engine::Vec3 aim = pocket.mouthCentre + pocket.axis * kBallRadius;
        aim.y = kBallCentreY;
        poses.AddChild("holePos" + std::to_string(i)).transform().localPosition = aim;
    }
}

}  // namespace content
