// The cloth mirrors the balls standing on it: a faint, soft reflection, drawn by the reflection camera
// into a small texture and shown by the cloth's material.
#include "content/table/TableParts.h"
#include "game/presentation/DiffuseReflection.h"

namespace content {

void AddClothReflection(engine::GameObject& table) {
    table.Child("tableTop").AddComponent<game::DiffuseReflection>();
}

}  // namespace content
