#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(ShaderKind shaderKind, std::string materialName)
    : name(std::move(materialName)), shader(shaderKind) {}

bool Material::transparent() const {
    if (shader != ShaderKind::Lit) return true;
    return color().a * GetFloat("_AlphaVal") < 1.0f;
}

bool Material::HasProperty(std::string_view property) const {
    return FindShaderProperty(shader, property) != nullptr;
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto found = textures_.find(property);
    if (found == textures_.end()) found = textures_.emplace(std::string(property), TextureSlot{}).first;
    return found->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    const auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

Texture* Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture.get() : nullptr;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) { Slot(property).scale = scale; }
void Material::SetTextureOffset(std::string_view property, Vec2 offset) { Slot(property).offset = offset; }

Vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : Vec2(1.0f);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vec2(0.0f);
}

void Material::SetColor(std::string_view property, const Vec4& colour) {
    colours_.insert_or_assign(std::string(property), colour);
}

Vec4 Material::GetColor(std::string_view property) const {
    if (const auto found = colours_.find(property); found != colours_.end()) return found->second;
    const ShaderProperty* declared = FindShaderProperty(shader, property);
    return declared ? declared->defaultValue : Vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    if (const auto found = floats_.find(property); found != floats_.end()) return found->second;
    const ShaderProperty* declared = FindShaderProperty(shader, property);
    return declared ? declared->defaultValue.x : 0.0f;
}

}  // namespace engine
