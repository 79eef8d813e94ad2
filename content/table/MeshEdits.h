#pragma once
// Small edits on built meshes for the table parts: several pieces drawn as one mesh, a piece moved,
// and a piece's texture coordinates brought to another piece's scale.
#include <vector>

#include "engine/render/MeshData.h"

namespace content {

engine::MeshData Merged(const std::vector<engine::MeshData>& pieces);
engine::MeshData Moved(engine::MeshData mesh, const engine::Vec3& offset);
engine::MeshData WithUvsScaled(engine::MeshData mesh, float scale);

}  // namespace content
