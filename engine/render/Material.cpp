/*
 * Keeps a material's textures, colours and numbers in maps keyed by property name, and counts the
 * changes to them. Setters compare first and raise the version only when something differs, so
 * setting the same value every frame does not make a still picture look changed. Getters insert
 * nothing: a colour or number not set falls back to the shader's declared default, then to a fixed
 * value.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {
namespace {

// True when the value stored under `property` is new or differs from what was there.
template <typename Map, typename Value>
bool Store(Map& map, std::string_view property, const Value& value) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string;
    // one is built only for a new entry.
    if (const auto found = map.find(property); found != map.end()) {
        if (found->second == value) return false;
        found->second = value;
        return true;
    }
    // A first value counts as a change even when it equals the shader's default.
    map.emplace(std::string(property), value);
    return true;
}

}  // namespace

Material::Material(ShaderKind shaderKind, std::string materialName)
    : name(std::move(materialName)), shader(shaderKind) {}

bool Material::transparent() const {
    if (shader != ShaderKind::Lit) return true;
    // An alpha of 0.5 with "_AlphaVal" at 1 gives 0.5, so the material is blended; 1 × 1 stays
    // opaque.
    return color().a * GetFloat("_AlphaVal") < 1.0f;
}

bool Material::HasProperty(std::string_view property) const {
    return FindShaderProperty(shader, property) != nullptr;
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    // Makes a slot on first use, so a scale or offset set before any texture is kept for the one
    // that comes later.
    auto found = textures_.find(property);
    if (found == textures_.end()) found = textures_.emplace(std::string(property), TextureSlot{}).first;
    return found->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    const auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    TextureSlot& slot = Slot(property);
    // Compares pointers, not pixels: new contents in the same texture do not raise this version.
    if (slot.texture == texture) return;
    slot.texture = std::move(texture);
    ++version_;
}

Texture* Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // The slot keeps ownership, so the pointer may dangle once the texture is replaced and nobody
    // else holds it.
    return slot ? slot->texture.get() : nullptr;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    TextureSlot& slot = Slot(property);
    if (slot.scale == scale) return;
    slot.scale = scale;
    ++version_;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    TextureSlot& slot = Slot(property);
    if (slot.offset == offset) return;
    slot.offset = offset;
    ++version_;
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : Vec2(1.0f);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vec2(0.0f);
}

void Material::SetColor(std::string_view property, const Vec4& colour) {
    if (Store(colours_, property, colour)) ++version_;
}

Vec4 Material::GetColor(std::string_view property) const {
    if (const auto found = colours_.find(property); found != colours_.end()) return found->second;
    // Looked up at each call, so defaults follow `shader` when it is swapped, while values set
    // explicitly stay.
    const ShaderProperty* declared = FindShaderProperty(shader, property);
    return declared ? declared->defaultValue : Vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    if (Store(floats_, property, value)) ++version_;
}

float Material::GetFloat(std::string_view property) const {
    if (const auto found = floats_.find(property); found != floats_.end()) return found->second;
    const ShaderProperty* declared = FindShaderProperty(shader, property);
    // Defaults are declared as four-component vectors; a number's sits in x.
    return declared ? declared->defaultValue.x : 0.0f;
}

}  // namespace engine
