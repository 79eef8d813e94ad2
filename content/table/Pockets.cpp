// The six pockets, each round its cup: the cup itself (drawn dark, and the wall a dropped ball
// meets), a pull volume at the mouth that lets a ball drop and draws it in ("Capsule" and the
// pocket's number), a sound volume just under the cloth and the trigger deep in the cup that reports
// the pot. Pockets are numbered from the −x baulk corner round by the −x middle, so the middle
// pockets are 1 and 4. The pocket aim points sit half a ball inside each mouth, at ball height.
#include <string>

#include "content/table/MeshEdits.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"

namespace content {
namespace {

const engine::ColliderSettings kVolume{.isTrigger = true};

float CupRadius(const content::PocketPlace& pocket) {
    const content::TableShapeSettings settings = SnookerTableShape();
    return (pocket.corner ? settings.cornerPocket : settings.middlePocket).cupRadius;
}

// Reaches a ball once its centre has crossed the mouth, and not one rolling past along a cushion.
float PullRadius(const content::PocketPlace& pocket) {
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
    object.tag = "colHoleTag";
    object.layer = TableLayer(kPocketsLayer);
    object.AddComponent<engine::MeshCollider>(cup,
                                              engine::ColliderSettings{.material = {.restitution = 0.2f}});
}

void AddPocket(engine::GameObject& pockets, int number, const content::PocketPlace& place,
               const engine::MeshData& cup, const TableKit& kit) {
    engine::GameObject& pocket = pockets.AddChild("pocket" + std::to_string(number));
    pocket.transform().localPosition = place.cupCentre;
    AddCup(pocket, cup, place.cupCentre, kit);

    const float depth = SnookerTableShape().cupDepth;
    const float innerRadius = 0.8f * CupRadius(place);
    AddVolume(pocket, "Capsule" + std::to_string(number), kBallCentreY - kBedY)
        .AddComponent<engine::CapsuleCollider>(PullRadius(place), 2.0f, engine::ShapeAxis::Y, kVolume);
    // Its top lies 0.3 under the cloth: only a ball that has begun to drop reaches it.
    AddVolume(pocket, "holesSoundTrigger", -0.55f)
        .AddComponent<engine::CylinderCollider>(innerRadius, 0.5f, engine::ShapeAxis::Y, kVolume);
    // A ball lying in the bottom of the cup is inside it.
    AddVolume(pocket, "holesTrigger", -depth + 0.6f)
        .AddComponent<engine::CylinderCollider>(innerRadius, 1.0f, engine::ShapeAxis::Y, kVolume);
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
        const content::PocketPlace& pocket = kit.shapes.pockets[i];
        engine::Vec3 aim = pocket.mouthCentre + pocket.axis * kBallRadius;
        aim.y = kBallCentreY;
        poses.AddChild("holePos" + std::to_string(i)).transform().localPosition = aim;
    }
}

}  // namespace content
