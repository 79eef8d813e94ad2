// The table's looks the player chooses from, made once with the scene and kept on "ResourcesObj":
// six cloth colours, five prints for the cloth (the first choice prints nothing, so its cloth skips
// the print's sampling altogether), and two woods for frame and legs, each with the room its polish
// mirrors: a warm, lamp-lit one for the dark stain and a cooler, dimmer one for the light.
#include <array>

#include "content/table/TableParts.h"
#include "engine/render/procedural/ClothTexture.h"
#include "engine/render/procedural/SkyCubeMap.h"
#include "engine/render/procedural/WoodTexture.h"
#include "game/presentation/ResourcesTavrin.h"

namespace content {
namespace {

using engine::Vec3;

// sRGB, in the order of the cloth's names: green, blue, red, yellow, gray, dark green.
constexpr std::array<Vec3, game::SharedConstants::TOTAL_TABLE_COLORS> kClothColours{{
    {0.05f, 0.42f, 0.13f},
    {0.07f, 0.24f, 0.52f},
    {0.52f, 0.08f, 0.08f},
    {0.62f, 0.50f, 0.10f},
    {0.36f, 0.37f, 0.38f},
    {0.03f, 0.24f, 0.10f},
}};

constexpr std::array<engine::ClothPattern, engine::kClothPatternCount> kPrints{
    engine::ClothPattern::Diamonds, engine::ClothPattern::Stripes, engine::ClothPattern::Dots,
    engine::ClothPattern::Grid, engine::ClothPattern::Rings};

std::shared_ptr<engine::Texture> Room(const engine::SkySettings& settings) {
    return engine::MakeDrawnCubemap(engine::MakeSkyCubeMap(settings));
}

}  // namespace

void AddTableLooks(engine::Scene& scene, const TableKit& kit) {
    auto& resources = *scene.FindPath("ResourcesObj")->GetComponent<game::ResourcesTavrin>();
    // The first cloth is the one the scene was built with.
    resources.tableTextures[0] = kit.materials.clothPicture;
    for (std::size_t i = 1; i < kClothColours.size(); ++i) {
        resources.tableTextures[i] = engine::ClothPicture({.colour = kClothColours[i]});
    }
    resources.tablePatterns[0] = nullptr;
    for (std::size_t i = 0; i < kPrints.size(); ++i) {
        resources.tablePatterns[i + 1] = engine::ClothPatternPicture({.pattern = kPrints[i]});
    }
    resources.borderTextures[0] = kit.materials.grain;
    resources.borderTextures[1] = engine::WoodPicture({.stain = engine::WoodStain::Light});
    resources.borderCubemaps[0] = kit.materials.sky;
    resources.legsCubemaps[0] = kit.materials.sky;
    auto cool = Room({.size = 64,
                      .zenith = {0.20f, 0.24f, 0.32f},
                      .horizon = {0.46f, 0.48f, 0.52f},
                      .lampStrength = 0.5f});
    resources.borderCubemaps[1] = cool;
    resources.legsCubemaps[1] = cool;
}

}  // namespace content
