#pragma once
// How a surface is shaded: a shader and its named properties. Renderers share materials, so a
// change made here shows on every renderer that uses this one. A property the shader does not read
// is still kept (and reported absent by HasProperty), as scene code may set it before a swap.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    std::string name;
    ShaderKind shader;
    // Drawn after every opaque surface, blended, back to front: set by the shader, or a Lit
    // material whose opacity ("_Color" alpha × "_AlphaVal") is below 1.
    bool transparent() const;

    // Whether the shader reads a property of that name.
    bool HasProperty(std::string_view property) const;

    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    // nullptr when none is set.
    Texture* GetTexture(std::string_view property) const;
    // Tiling and offset of a texture's UVs, (1, 1) and (0, 0) unless set.
    void SetTextureScale(std::string_view property, Vec2 scale);
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureScale(std::string_view property) const;
    Vec2 GetTextureOffset(std::string_view property) const;

    void SetColor(std::string_view property, const Vec4& colour);
    // The shader's default when not set (black for a property the shader lacks).
    Vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;

    // "_Color" and "_MainTex", the properties most code touches.
    Vec4 color() const { return GetColor("_Color"); }
    void SetColor(const Vec4& colour) { SetColor("_Color", colour); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Counts the changes made through the setters, so that a renderer can tell a frame that looks
    // as the last one did from one that does not.
    std::uint64_t version() const { return version_; }
    // Calls `visit` with each texture set, in a fixed order.
    template <typename Visit>
    void ForEachTexture(Visit&& visit) const {
        for (const auto& [property, slot] : textures_) {
            if (slot.texture) visit(*slot.texture);
        }
    }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 scale{1.0f};
        Vec2 offset{0.0f};
    };
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, Vec4, std::less<>> colours_;
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
