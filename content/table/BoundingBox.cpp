// The table's bounding volume: what a cast from outside meets first, where the put-away cue rests.
// It is for casts only, so nothing collides with it.
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace content {

void AddBoundingBox(engine::GameObject& table) {
    const content::TableShapeSettings settings = SnookerTableShape();
    const float rim = settings.cushion.depth + settings.rail.width;
    const engine::Vec3 size{2.0f * (settings.playAreaHalfSize.x + rim), 6.0f,
                            2.0f * (settings.playAreaHalfSize.y + rim)};
    engine::GameObject& box = table.AddChild("boundingBox");
    box.layer = CastOnlyLayer(kBoundingBoxLayer);
    box.transform().localPosition = {0.0f, kBedY, 0.0f};
    box.AddComponent<engine::BoxCollider>(size);
}

}  // namespace content
