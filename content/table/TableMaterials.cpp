#include "content/table/TableMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/procedural/ClothTexture.h"
#include "engine/render/procedural/ShadowBlob.h"
#include "engine/render/procedural/SkyCubeMap.h"
#include "engine/render/procedural/WoodTexture.h"

namespace content {
namespace {

using engine::Material;
using engine::ShaderKind;

// The dark frame's reflection tint, as the table is first shown.
constexpr engine::Vec4 kDarkFrameReflection{70.0f / 255, 66.0f / 255, 61.0f / 255, 1.0f};
constexpr engine::Vec4 kDarkLegsReflection{40.0f / 255, 30.0f / 255, 25.0f / 255, 1.0f};

std::shared_ptr<Material> Cloth(std::shared_ptr<engine::Texture> picture) {
    auto cloth = std::make_shared<Material>(ShaderKind::Lit, "cloth");
    cloth->SetMainTexture(std::move(picture));
    // Felt: a broad, faint sheen rather than a highlight.
    cloth->SetColor("_SpecColor", {0.06f, 0.06f, 0.06f, 1.0f});
    cloth->SetFloat("_Shininess", 4.0f);
    cloth->SetFloat("_ReflStrength", 0.035f);
    // A print's tile spans four of the cloth's: a few large shapes across the bed, not a weave.
    cloth->SetTextureScale("_Detail2", {0.25f, 0.25f});
    return cloth;
}

std::shared_ptr<Material> Wood(const char* name, std::shared_ptr<engine::Texture> grain,
                               std::shared_ptr<engine::Cubemap> sky, const engine::Vec4& reflection) {
    auto wood = std::make_shared<Material>(ShaderKind::Lit, name);
    wood->SetMainTexture(std::move(grain));
    // The rails measure u along their length and v across, in scene units.
    wood->SetTextureScale("_MainTex", {1.0f / 12.0f, 1.0f / 3.0f});
    wood->SetTexture("_Cube", std::move(sky));
    wood->SetColor("_ReflColor", reflection);
    wood->SetColor("_SpecColor", {0.5f, 0.5f, 0.5f, 1.0f});
    wood->SetFloat("_Shininess", 60.0f);
    return wood;
}

std::shared_ptr<Material> Matte(const char* name, const engine::Vec4& colour) {
    auto material = std::make_shared<Material>(ShaderKind::Lit, name);
    material->SetColor(colour);
    material->SetColor("_SpecColor", {0.0f, 0.0f, 0.0f, 1.0f});
    return material;
}

// Across a printed line: solid in its middle two fifths, fading to nothing over the outer three tenths
// each side, so a strip 0.2 wide prints as much chalk as a sharp line 0.14 wide.
std::shared_ptr<engine::Texture> PrintProfile() {
    constexpr int kTexels = 20;
    engine::ImageData profile(kTexels, 1);
    for (int x = 0; x < kTexels; ++x) {
        const float across = (static_cast<float>(x) + 0.5f) / kTexels;
        const float fromEdge = std::min(across, 1.0f - across);
        const float alpha = std::clamp(fromEdge / 0.3f, 0.0f, 1.0f);
        profile.at(x, 0) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))};
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(profile));
    texture->wrap = engine::TextureWrap::Clamp;
    texture->filter = engine::TextureFilter::Bilinear;
    texture->colourSpace = engine::ColourSpace::Linear;
    texture->mipmaps = false;
    return texture;
}

std::shared_ptr<Material> Print() {
    auto print = std::make_shared<Material>(ShaderKind::UnlitTransparent, "print");
    print->SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    print->SetMainTexture(PrintProfile());
    return print;
}

std::shared_ptr<Material> BallShadow() {
    auto blob = std::make_shared<Material>(ShaderKind::ShadowBlob, "ballShadow");
    blob->SetMainTexture(std::make_shared<engine::Texture2D>(engine::MakeShadowBlob({})));
    blob->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    return blob;
}

}  // namespace

TableMaterials MakeTableMaterials() {
    auto sky = engine::MakeDrawnCubemap(engine::MakeSkyCubeMap({}));
    auto grain = engine::WoodPicture({});
    auto clothPicture = engine::ClothPicture({});
    return {
        .sky = sky,
        .clothPicture = clothPicture,
        .grain = grain,
        .cloth = Cloth(clothPicture),
        .print = Print(),
        .frame = Wood("frame", grain, sky, kDarkFrameReflection),
        .legs = Wood("legs", grain, sky, kDarkLegsReflection),
        .pocket = Matte("pocket", {0.02f, 0.02f, 0.02f, 1.0f}),
        .ballShadow = BallShadow(),
    };
}

std::shared_ptr<Material> MakeBallMaterial(const char* name, const engine::Vec4& colour,
                                           std::shared_ptr<engine::Cubemap> sky) {
    auto material = std::make_shared<Material>(ShaderKind::Lit, name);
    material->SetColor(colour);
    material->SetColor("_SpecColor", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_Shininess", 180.0f);
    material->SetTexture("_Cube", std::move(sky));
    material->SetColor("_ReflColor", {0.55f, 0.55f, 0.55f, 1.0f});
    material->SetFloat("_Fresnel", 0.75f);
    return material;
}

}  // namespace content
