// The aiming guide: the aim line from the cue ball, the ring where the cue ball will meet what it
// hits, and the two short lines of where the cue ball and the object ball go after it. Each line is
// a thin round strip, so it keeps its width from every camera pitch, lying along +z from its
// holder, whose z scale the game sets to its length. Everything rides at the height of the ball
// centres, so each line starts hidden inside its ball and shows from the ball's surface on.
#include <cmath>

#include "content/table/SnookerSpots.h"
#include "content/table/TableParts.h"
#include "engine/render/procedural/MeshBuilder.h"
#include "engine/render/procedural/Shapes.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float kLineRadius = 0.03f;
// The ring is drawn at 1.5 times its mesh, the size of a ball then.
constexpr float kRingScale = 1.5f;
constexpr float kRingWidth = 0.05f;

// A strip of unit length from the origin along +z.
engine::MeshData LineMesh() {
    engine::MeshData tube =
        engine::MakeCylinder({.radius = kLineRadius, .height = 1.0f, .segments = 10, .capped = false});
    // Its axis from y to z: a quarter turn about x, then moved to start at the origin.
    for (engine::Vertex& vertex : tube.vertices) {
        vertex.position = {vertex.position.x, -vertex.position.z, vertex.position.y + 0.5f};
        vertex.normal = {vertex.normal.x, -vertex.normal.z, vertex.normal.y};
    }
    return tube;
}

// A flat band around the origin in the xy plane, facing −z; its holder lays it on the table.
engine::MeshData RingMesh() {
    constexpr int kSegments = 64;
    const float outer = kBallRadius / kRingScale;
    const float inner = outer - kRingWidth / kRingScale;
    engine::MeshBuilder builder;
    builder.AddGrid(kSegments, 1, [&](int column, int row) {
        const float turn = static_cast<float>(column) / kSegments;
        const float angle = -6.2831853f * turn;
        const float radius = row == 0 ? inner : outer;
        return engine::Vertex{{radius * std::cos(angle), radius * std::sin(angle), 0.0f},
                              {0.0f, 0.0f, -1.0f},
                              {turn, static_cast<float>(row)}};
    });
    return builder.Take();
}

std::shared_ptr<engine::Material> GuideMaterial(const char* name, const Vec4& colour) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent, name);
    material->SetColor(colour);
    return material;
}

engine::GameObject& AddGuideRoot(engine::Scene& scene, const char* name) {
    engine::GameObject& root = scene.CreateObject(name);
    root.transform().localPosition = {0.0f, kBallCentreY, 0.0f};
    return root;
}

// A direction line: the root turned by the game, its "scaler" stretched to the line's length.
void AddDirectionLine(engine::Scene& scene, const char* name, const std::shared_ptr<engine::Mesh>& line,
                      const Vec4& colour) {
    engine::GameObject& scaler = AddGuideRoot(scene, name).AddChild("scaler");
    AddMeshObject(scaler, "mesh", line, GuideMaterial(name, colour));
}

}  // namespace

void AddAimGuide(engine::Scene& scene) {
    const std::shared_ptr<engine::Mesh> line = MeshOf(LineMesh());
    const Vec4 white{1.0f, 1.0f, 1.0f, 120.0f / 255.0f};
    AddMeshObject(AddGuideRoot(scene, "guideMainLine"), "mesh", line, GuideMaterial("guideMainLine", white));
    engine::GameObject& ringMesh = AddMeshObject(AddGuideRoot(scene, "guideColRing"), "mesh",
                                                 MeshOf(RingMesh()), GuideMaterial("guideColRing", white));
    // The band's −z face turned up.
    ringMesh.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The cue ball's own line keeps a cool tint, so it never reads as the object ball's.
    AddDirectionLine(scene, "guideDirCueBall", line, {0.62f, 0.86f, 1.0f, 0.55f});
    AddDirectionLine(scene, "guideDirTarget", line, white);
}

}  // namespace content
