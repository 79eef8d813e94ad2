#pragma once
// The table's shared materials. The cloth of the bed and of the cushions is one material, and so is
// the wood of the frame, so that restyling the table changes every surface that wears it.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {

struct TableMaterials {
    std::shared_ptr<engine::Cubemap> sky;
    // The first cloth's picture and the dark wood's: the looks the table is built with.
    std::shared_ptr<engine::Texture> clothPicture;
    std::shared_ptr<engine::Texture> grain;
    std::shared_ptr<engine::Material> cloth;
    std::shared_ptr<engine::Material> print;  // the lines on the cloth
    std::shared_ptr<engine::Material> frame;
    std::shared_ptr<engine::Material> legs;
    std::shared_ptr<engine::Material> pocket;
    std::shared_ptr<engine::Material> ballShadow;
};

TableMaterials MakeTableMaterials();

// A glossy ball of that colour, mirroring the sky.
std::shared_ptr<engine::Material> MakeBallMaterial(const char* name, const engine::Vec4& colour,
                                                   std::shared_ptr<engine::Cubemap> sky);

}  // namespace content
