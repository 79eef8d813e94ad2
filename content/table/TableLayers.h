#pragma once
// The table's physics layers and the masks its casts use. The layer names the game code asks for
// are fixed; the others are the table's own. Which layers make up each mask is table content, kept
// here so the controller's scene-set masks come from the same place as the layers themselves.
#include <string_view>

#include "engine/scene/Layers.h"

namespace content {

inline constexpr std::string_view kCueBallLayer = "cueBall";
inline constexpr std::string_view kBallsLayer = "ballsLayer";
inline constexpr std::string_view kCueLayer = "cueLayer";
inline constexpr std::string_view kTouchableLayer = "igTouchableLayer";
inline constexpr std::string_view kCushionsLayer = "tableSideLayer";
inline constexpr std::string_view kPocketsLayer = "holesLayer";
inline constexpr std::string_view kBoundingBoxLayer = "boundingBoxLayer";
// Trigger volumes sit on the built-in layer that casts leave alone.
inline constexpr std::string_view kVolumesLayer = "Ignore Raycast";

struct TableLayerMasks {
    engine::LayerMask balls;        // the object balls
    engine::LayerMask ballLine;     // the object balls and the cushions
    engine::LayerMask tableSide;    // the cushions and the pocket colliders
    engine::LayerMask boundingBox;  // the table's bounding volume
};

// Defines the table's layers where they are not yet defined; the same numbers on every call.
void DefineTableLayers();
// The layer of that name, defined first if needed.
int TableLayer(std::string_view name);
// The layer of that name, set to touch no layer: what stands on it is only ever cast at.
int CastOnlyLayer(std::string_view name);
TableLayerMasks TableMasks();

}  // namespace content
