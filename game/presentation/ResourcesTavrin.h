#pragma once
// The holder of the game's sounds and textures, on the table scene's "ResourcesObj": the controller
// finds it once at start-up and the audio and table-look code take their clips and pictures from it.
#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/core/SharedConstants.h"

namespace game {

class ResourcesTavrin : public engine::Component {
public:
    // The table's looks, made by the scene: cloth colours by selectedTable, printed patterns by
    // selectedPattern (entry 0 prints nothing), and by selectedBorder (0 dark, 1 light) the wood of
    // frame and legs and the rooms their polish mirrors.
    std::array<std::shared_ptr<engine::Texture>, SharedConstants::TOTAL_TABLE_COLORS> tableTextures;
    std::array<std::shared_ptr<engine::Texture>, SharedConstants::TOTAL_PATTERNS> tablePatterns;
    std::array<std::shared_ptr<engine::Texture>, 2> borderTextures;
    std::array<std::shared_ptr<engine::Texture>, 2> borderCubemaps;
    std::array<std::shared_ptr<engine::Texture>, 2> legsCubemaps;
};

}  // namespace game
