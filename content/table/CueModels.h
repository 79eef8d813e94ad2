#pragma once
// The six cues a player can choose from, as meshes and materials built in code: a tapered ash shaft
// with a leather tip and a ferrule, spliced into a butt by four points, a joint ring, a wrap and a
// rubber bumper. Each cue has its own woods, ring, wrap and ferrule. A cue lies along −z with its tip
// at the origin, so it stands behind whatever its holder is put on.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

namespace content {

// From the tip to the end of the bumper, about a real cue's 57 inches at the table's scale.
inline constexpr float kCueLength = 27.5f;

struct CueStyle {
    engine::Vec3 butt;     // the butt's wood, which the points carry up into the shaft
    engine::Vec3 veneer;   // the thin line edging each point
    engine::Vec3 ring;     // the joint and wrap rings
    engine::Vec3 wrap;     // the grip
    engine::Vec3 ferrule;  // the collar under the tip
    float wrapPattern;     // 0 a plain wrap, 1 a strong linen diamond
};

const std::vector<CueStyle>& CueStyles();

// One mesh serves every cue: the picture on it makes the difference. u runs around, v from the butt
// (0) to the tip (1).
engine::MeshData MakeCueMesh();
// The lit, glossy material of one cue, carrying "_AlphaVal" and "_InnerColor" for its fade.
std::shared_ptr<engine::Material> MakeCueMaterial(const CueStyle& style,
                                                  std::shared_ptr<engine::Cubemap> sky);

}  // namespace content
