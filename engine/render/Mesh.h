#pragma once
// Geometry ready to draw: CPU triangles that a device uploads once into static vertex and index
// buffers the first time the mesh is drawn. Meshes are shared between renderers.
#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/MeshData.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});

    const std::string& name() const { return name_; }
    const MeshData& data() const { return data_; }
    // Replaces the geometry; the device uploads it again before the next draw.
    void SetData(MeshData data);
    // Axis-aligned bounds of the vertices, in the mesh's own space.
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

    mutable GpuSlot gpu;

private:
    void ComputeBounds();

    MeshData data_;
    std::string name_;
    Vec3 boundsMin_{0.0f};
    Vec3 boundsMax_{0.0f};
};

}  // namespace engine
