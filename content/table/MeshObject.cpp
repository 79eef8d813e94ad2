/*
 * Wraps mesh data for sharing and hangs a child that draws it under a parent. One mesh can serve
 * several objects, and the child is returned so that callers can add its tag, layer or collider.
 */
#include "content/table/TableParts.h"
#include "engine/render/MeshRenderer.h"

namespace content {

std::shared_ptr<engine::Mesh> MeshOf(engine::MeshData data) {
    return std::make_shared<engine::Mesh>(std::move(data));
}

engine::GameObject& AddMeshObject(engine::GameObject& parent, std::string name,
                                  std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material,
                                  const engine::Vec3& localPosition) {
    engine::GameObject& object = parent.AddChild(std::move(name));
    object.transform().localPosition = localPosition;
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

}  // namespace content
