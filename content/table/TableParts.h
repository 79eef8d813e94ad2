#pragma once
// The parts the table scene is built from, one function each, called in order by BuildTableScene.
// Parts that stand on the table go under "LevelParent/Table"; the objects the game finds by a root
// name ("cueBall", "holePoses", "BallSnookerPositions", …) are roots of the scene.
#include <memory>
#include <string>

#include "content/table/TableMaterials.h"
#include "content/table/TableShapes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

struct TableKit {
    content::TableShapes shapes;
    TableMaterials materials;
    // Which way the scene's light shines: ball shadows fall along it.
    engine::Vec3 lightDirection;
};

// The light and the scene's ambient; returns the light's direction.
engine::Vec3 AddLighting(engine::Scene& scene);
void AddCameras(engine::Scene& scene);

void AddBed(engine::GameObject& table, const TableKit& kit);
void AddFrame(engine::GameObject& table, const TableKit& kit);
void AddMarkings(engine::GameObject& table, const TableKit& kit);
void AddCushions(engine::GameObject& table, const TableKit& kit);
void AddPockets(engine::GameObject& table, const TableKit& kit);
void AddBoundingBox(engine::GameObject& table);
void AddPocketAimPoints(engine::Scene& scene, const TableKit& kit);

void AddBalls(engine::Scene& scene, const TableKit& kit);
void AddRackMarkers(engine::Scene& scene);
void AddTableAudio(engine::Scene& scene);
void AddCue(engine::Scene& scene, const TableKit& kit);
void AddAimGuide(engine::Scene& scene);
// The cloths, prints and woods to choose from, on "ResourcesObj" (which AddTableAudio makes).
void AddTableLooks(engine::Scene& scene, const TableKit& kit);
// The cloth's planar reflection: its camera is "CameraReflection", which AddCameras makes.
void AddClothReflection(engine::GameObject& table);
void AddBallInHandIndicator(engine::Scene& scene);

// A child of `parent` at `localPosition` that draws `mesh` with `material`.
engine::GameObject& AddMeshObject(engine::GameObject& parent, std::string name,
                                  std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material,
                                  const engine::Vec3& localPosition = engine::Vec3(0.0f));
std::shared_ptr<engine::Mesh> MeshOf(engine::MeshData data);

}  // namespace content
