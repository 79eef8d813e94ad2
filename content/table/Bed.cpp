// The cloth bed: drawn, and the floor under a ball that a pocket has let drop. Balls riding at their
// frozen height never touch it, so it costs no contact while they roll.
#include "content/table/MeshEdits.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableParts.h"
#include "engine/physics/MeshCollider.h"

namespace content {

void AddBed(engine::GameObject& table, const TableKit& kit) {
    // The object stands at the cloth's height: a planar reflection mirrors about its object's plane.
    engine::MeshData bed = Moved(kit.shapes.bed, {0.0f, -kBedY, 0.0f});
    engine::GameObject& top =
        AddMeshObject(table, "tableTop", MeshOf(bed), kit.materials.cloth, {0.0f, kBedY, 0.0f});
    top.AddComponent<engine::MeshCollider>(
        bed, engine::ColliderSettings{.material = {.restitution = 0.1f, .friction = 0.3f},
                                      .ignoresHeightFrozenBodies = true});
}

}  // namespace content
