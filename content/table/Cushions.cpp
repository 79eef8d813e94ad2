// The six cushions and the twelve jaws beside the pockets. Cushion faces and jaws are told apart by
// their tags: the aiming guide draws a rebound only off a straight face.
#include <string>

#include "content/table/MeshEdits.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/MeshCollider.h"
#include "game/physics/ColliderTags.h"

namespace content {
namespace {

// A real cushion returns about three quarters of a square hit.
constexpr engine::PhysicsMaterial kRubber{.restitution = 0.8f, .friction = 0.2f};

void AddCushionPiece(engine::GameObject& parent, std::string name, const engine::MeshData& mesh,
                     const char* tag, const TableKit& kit) {
    // The cloth's picture repeats every clothTile units on the bed; the cushions' UVs are in units.
    const float clothScale = 1.0f / TableShapeSettings().clothTile;
    engine::GameObject& piece =
        AddMeshObject(parent, std::move(name), MeshOf(WithUvsScaled(mesh, clothScale)), kit.materials.cloth);
    piece.tag = tag;
    piece.layer = TableLayer(kCushionsLayer);
    piece.AddComponent<engine::MeshCollider>(mesh, engine::ColliderSettings{.material = kRubber});
}

}  // namespace

void AddCushions(engine::GameObject& table, const TableKit& kit) {
    engine::GameObject& cushions = table.AddChild("Cushions");
    for (std::size_t i = 0; i < kit.shapes.cushions.size(); ++i)
        AddCushionPiece(cushions, "cushion" + std::to_string(i), kit.shapes.cushions[i], game::tags::kCushion,
                        kit);
    for (std::size_t i = 0; i < kit.shapes.jaws.size(); ++i)
        AddCushionPiece(cushions, "jaw" + std::to_string(i), kit.shapes.jaws[i], game::tags::kCushionEnd,
                        kit);
}

}  // namespace content
