/*
 * Gives the table's layer names their numbers in the engine and builds the cast masks from them.
 * Each function defines the layers it uses first, so callers need no set-up call beforehand.
 */
#include "content/table/TableLayers.h"

#include "engine/physics/Physics.h"

namespace content {

void DefineTableLayers() {
    for (std::string_view name : {kCueBallLayer, kBallsLayer, kCueLayer, kTouchableLayer, kCushionsLayer,
                                  kPocketsLayer, kBoundingBoxLayer})
        engine::Layers::Define(name);
}

int TableLayer(std::string_view name) { return engine::Layers::Define(name); }

int CastOnlyLayer(std::string_view name) {
    const int layer = TableLayer(name);
    // Runs over the layer itself as well, so two objects on it don't collide with each other
    // either.
    for (int other = 0; other < engine::Layers::kCount; ++other) engine::IgnoreLayerCollision(layer, other);
    return layer;
}

TableLayerMasks TableMasks() {
    DefineTableLayers();
    return {
        .balls = engine::Layers::GetMask({kBallsLayer}),
        .ballLine = engine::Layers::GetMask({kBallsLayer, kCushionsLayer}),
        .tableSide = engine::Layers::GetMask({kCushionsLayer, kPocketsLayer}),
        .boundingBox = engine::Layers::GetMask({kBoundingBoxLayer}),
    };
}

}  // namespace content
