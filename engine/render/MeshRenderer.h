#pragma once
// Draws a mesh with a shared material at its object's transform, for every camera whose culling
// mask holds the object's layer. Components of the object that are WillRenderObjectListeners hear
// about each camera before it draws.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;

    int layer() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
