#pragma once
// The shaders a material can choose and the properties each one reads. Colours are given as the
// eye sees them (sRGB, alpha linear); the device converts them to linear light.
//
//   Lit: one directional light, ambient from sky / equator / ground colours by the normal's height,
//     a Blinn-Phong highlight, a cube-map environment reflection tinted by "_ReflColor", a detail
//     picture ("_Detail2", laid over the main texture by its alpha), a planar reflection picture
//     ("_ReflectionTex", sampled in screen space and added), an inner glow ("_InnerColor", scaled by
//     its alpha) and an overall opacity "_AlphaVal". Balls, cloth, wood, the cue.
//   UnlitTransparent: "_MainTex" × "_Color" × vertex colour, alpha × "_AlphaVal", blended, no depth
//     writes. The guide, rings and lines.
//   ShadowBlob: a soft dark disc on the cloth: "_Color" with the alpha of "_MainTex", or a smooth
//     round falloff over the quad's UVs when no texture is set.
#include <span>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

enum class ShaderKind { Lit, UnlitTransparent, ShadowBlob };

enum class PropertyType { Texture, Colour, Float };

struct ShaderProperty {
    std::string_view name;
    PropertyType type;
    // Colours and floats only (a float in x).
    Vec4 defaultValue{0.0f};
};

std::span<const ShaderProperty> ShaderProperties(ShaderKind shader);
const ShaderProperty* FindShaderProperty(ShaderKind shader, std::string_view name);
std::string_view ShaderName(ShaderKind shader);

}  // namespace engine
