#pragma once
// The snooker table's cushions, pocket jaws and pocket cups, built in scene units and placed where
// the table stands, so that one set of triangles serves both drawing and the static colliders. The
// cushion is a profile extruded along its nose line; the jaws are its last stretch before a pocket
// with the end cut at an angle. The cloth bed is level with a round hole over each cup, and the wooden
// rails behind the cushions leave each pocket open. Curved jaws are not built here.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"

namespace content {

// The cushion's cross-section, measured from where its nose line meets the bed: `back` outward from
// the playing area, heights above the bed. The face slants back under the nose, so a ball (diameter
// 1) meets the cushion above its centre as on a real table.
struct CushionProfile {
    float noseHeight = 0.635f;  // 0.635 ball diameters: the contact height of a real cushion
    float topHeight = 0.78f;    // where the rubber meets the rail
    float topBack = 0.4f;       // nose to where the top levels off
    float baseBack = 0.25f;     // how far the face has slanted back at the bed
    float depth = 1.0f;         // nose to the back of the cushion
};

struct PocketShape {
    float mouthWidth;       // between the two jaws' nose points
    float jawAngleDegrees;  // jaw face turned from square toward the pocket's axis; 0 keeps the throat as
                            // wide as the mouth
    float cupRadius;
    float cupSetback;  // from where the nose lines meet to the cup's axis, outward along the pocket's axis
};

// The wooden frame's cross-section, from the cushion's back outward. Its opening round each pocket
// continues the cup's wall upward, `pocketClearance` wider.
struct RailShape {
    float width = 2.6f;          // cushion back to the outer face
    float aboveCushion = 0.15f;  // top of the wood over the top of the rubber
    float bevel = 0.35f;         // radius of the rounded outer edge
    int bevelSegments = 4;
    float apronDrop = 2.0f;  // how far the outer face reaches below the bed
    float pocketClearance = 0.0f;
};

struct TableShapeSettings {
    engine::Vec2 playAreaHalfSize{16.42f, 33.35f};  // x, z: the cushion nose lines
    float bedHeight = 13.45f;                       // top of the cloth: ball centres at 13.95
    CushionProfile cushion;
    float jawLength = 0.8f;  // the stretch of nose line each jaw takes from its cushion
    // 45° makes a corner's two jaw faces parallel: a straight channel as wide as the mouth.
    PocketShape cornerPocket{
        .mouthWidth = 1.75f, .jawAngleDegrees = 45.0f, .cupRadius = 0.95f, .cupSetback = 0.6f};
    PocketShape middlePocket{
        .mouthWidth = 2.0f, .jawAngleDegrees = 10.0f, .cupRadius = 1.0f, .cupSetback = 1.0f};
    float cupDepth = 2.5f;  // below the bed
    int cupSegments = 32;
    float clothTile = 6.0f;  // scene units one repeat of the cloth picture covers: bed uv = xz / clothTile
    RailShape rail;
};

struct PocketPlace {
    engine::Vec3 mouthCentre;  // midway between the jaws' nose points, on the bed
    engine::Vec3 axis;         // unit, level, pointing out of the playing area through the pocket
    engine::Vec3 cupCentre;    // the cup's axis at bed height
    float mouthWidth;
    bool corner;
};

// Pockets run −x/−z corner, −x middle, −x/+z corner, +x/+z corner, +x middle, +x/−z corner, and
// each cushion runs between two neighbours (pocket i to i + 1); a cushion's two jaws follow in
// `jaws` at 2i (toward pocket i) and 2i + 1 (toward pocket i + 1).
struct TableShapes {
    std::vector<PocketPlace> pockets;          // 6
    std::vector<engine::MeshData> cushions;    // 6, the straight faces
    std::vector<engine::MeshData> jaws;        // 12, the end pieces at the pocket mouths
    std::vector<engine::MeshData> pocketCups;  // 6, open at the top, seen from inside
    // The cloth at bed height out to the cushions' back (further where a hole needs cloth round it),
    // facing up, with a hole whose rim is each cup's top edge. Open: its edge and the holes' rims.
    engine::MeshData bed;
    // 4: the long rails at −x and +x, then the short ones at −z and +z, meeting in 45° mitres from the
    // cushions' inner corners. u runs along each rail in scene units, for the grain; v across it. Open
    // only underneath.
    std::vector<engine::MeshData> rails;
};
TableShapes MakeTableShapes(const TableShapeSettings& settings = {});

}  // namespace content
