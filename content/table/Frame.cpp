// The wooden frame round the cushions ("tableP1"), the legs under it ("tableP2") and the soft
// shadow they cast at floor level; the floor itself is left to the camera's dark background. Inside
// each pocket's opening the frame is the pocket's back wall, so it collides as part of the pocket.
#include <array>

#include "content/table/MeshEdits.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/procedural/Shapes.h"
#include "game/physics/ColliderTags.h"

namespace content {
namespace {

constexpr float kLegSide = 2.2f;

engine::MeshData Legs(const engine::TableShapeSettings& settings) {
    const float apronBottom = settings.bedHeight - settings.rail.apronDrop;
    const float outerX = settings.playAreaHalfSize.x + settings.cushion.depth + settings.rail.width;
    const float outerZ = settings.playAreaHalfSize.y + settings.cushion.depth + settings.rail.width;
    const float x = outerX - kLegSide;
    std::vector<engine::MeshData> legs;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : std::array{-(outerZ - kLegSide), -11.5f, 11.5f, outerZ - kLegSide}) {
            legs.push_back(
                Moved(engine::MakeBox({kLegSide, apronBottom, kLegSide}), {side * x, 0.5f * apronBottom, z}));
        }
    }
    return Merged(legs);
}

}  // namespace

void AddFrame(engine::GameObject& table, const TableKit& kit) {
    const engine::MeshData rails = Merged(kit.shapes.rails);
    engine::GameObject& frame = AddMeshObject(table, "tableP1", MeshOf(rails), kit.materials.frame);
    frame.tag = game::tags::kPocketWall;
    frame.layer = TableLayer(kPocketsLayer);
    frame.AddComponent<engine::MeshCollider>(rails,
                                             engine::ColliderSettings{.material = {.restitution = 0.3f}});

    const engine::TableShapeSettings settings = TableShapeSettings();
    AddMeshObject(table, "tableP2", MeshOf(Legs(settings)), kit.materials.legs);
    const float length = 2.0f * (settings.playAreaHalfSize.y + settings.cushion.depth + settings.rail.width);
    const float width = 2.0f * (settings.playAreaHalfSize.x + settings.cushion.depth + settings.rail.width);
    AddMeshObject(table, "tableLegShadow", MeshOf(engine::MakeQuad({.size = {width + 8.0f, length + 8.0f}})),
                  kit.materials.ballShadow, {0.0f, 0.02f, 0.0f});
}

}  // namespace content
