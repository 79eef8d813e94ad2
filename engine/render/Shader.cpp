/*
 * Constant tables list the properties each shader reads with their defaults, and the lookups
 * search them. ShaderProperties picks a table by kind and FindShaderProperty scans it by name, so
 * an entry added to a table is found with no other change here. The tables have static storage, so
 * the spans and pointers handed out stay valid.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine {
namespace {

constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

// A float's default fills all four components, though x alone counts; textures leave theirs at
// zero.
constexpr std::array kLit = {
    ShaderProperty{"_MainTex", PropertyType::Texture},
    ShaderProperty{"_Detail2", PropertyType::Texture},
    ShaderProperty{"_Cube", PropertyType::Texture},
    ShaderProperty{"_ReflectionTex", PropertyType::Texture},
    ShaderProperty{"_Color", PropertyType::Colour, kWhite},
    ShaderProperty{"_ReflColor", PropertyType::Colour, Vec4(0.25f, 0.25f, 0.25f, 1.0f)},
    ShaderProperty{"_InnerColor", PropertyType::Colour, kClear},
    ShaderProperty{"_SpecColor", PropertyType::Colour, Vec4(0.6f, 0.6f, 0.6f, 1.0f)},
    ShaderProperty{"_AlphaVal", PropertyType::Float, Vec4(1.0f)},
    // Blinn-Phong exponent: 8 is satin wood, 200 a polished ball.
    ShaderProperty{"_Shininess", PropertyType::Float, Vec4(48.0f)},
    // How strongly the planar reflection picture shows.
    ShaderProperty{"_ReflStrength", PropertyType::Float, Vec4(0.5f)},
    // 0: the environment reflection is as strong head-on as at a glance; 1: mostly at a glance.
    ShaderProperty{"_Fresnel", PropertyType::Float, Vec4(0.6f)},
};

constexpr std::array kUnlit = {
    ShaderProperty{"_MainTex", PropertyType::Texture},
    ShaderProperty{"_Color", PropertyType::Colour, kWhite},
    ShaderProperty{"_AlphaVal", PropertyType::Float, Vec4(1.0f)},
};

// Black at alpha 0.6 by default: where the mask is full, blending keeps 40% of the cloth's light.
constexpr std::array kShadowBlob = {
    ShaderProperty{"_MainTex", PropertyType::Texture},
    ShaderProperty{"_Color", PropertyType::Colour, Vec4(0.0f, 0.0f, 0.0f, 0.6f)},
    ShaderProperty{"_AlphaVal", PropertyType::Float, Vec4(1.0f)},
};

}  // namespace

std::span<const ShaderProperty> ShaderProperties(ShaderKind shader) {
    switch (shader) {
        case ShaderKind::Lit:
            return kLit;
        case ShaderKind::UnlitTransparent:
            return kUnlit;
        case ShaderKind::ShadowBlob:
            return kShadowBlob;
    }
    // Reached only by a value outside the enum; the empty span then makes FindShaderProperty
    // return nullptr.
    return {};
}

// nullptr means this shader does not read the name, even if another does: "_Shininess" is found
// for Lit but not for ShadowBlob.
const ShaderProperty* FindShaderProperty(ShaderKind shader, std::string_view name) {
    for (const ShaderProperty& property : ShaderProperties(shader)) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

std::string_view ShaderName(ShaderKind shader) {
    switch (shader) {
        case ShaderKind::Lit:
            return "Lit";
        case ShaderKind::UnlitTransparent:
            return "UnlitTransparent";
        case ShaderKind::ShadowBlob:
            return "ShadowBlob";
    }
    return "?";
}

}  // namespace engine
