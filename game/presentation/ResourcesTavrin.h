#pragma once
// The holder of the game's sounds and textures, on the table scene's "ResourcesObj": the controller
// finds it once at start-up and the audio and table-look code take their clips and pictures from it.
// The scene fills it; every list the game draws from holds at least one clip.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"

namespace game {

class ResourcesTavrin : public engine::Component {
public:
    // The music playlist, played in list order.
    std::vector<engine::AudioClipRef> musicsArray;
    // The cue striking the cue ball; one drawn per strike.
    std::vector<engine::AudioClipRef> cueballHitSounds;
    // Ball-to-ball contact; one drawn per contact.
    std::vector<engine::AudioClipRef> ballsHitSound;
    // A ball dropping into a pocket; one drawn per drop.
    std::vector<engine::AudioClipRef> ballPocketSounds;
    engine::AudioClipRef railHitSoundClip;
    engine::AudioClipRef gameWinSound;
    // For the UI's buttons.
    engine::AudioClipRef buttonClickSound;

    // The table's looks, made by the scene: cloth colours by selectedTable, printed patterns by
    // selectedPattern (entry 0 prints nothing), and by selectedBorder (0 dark, 1 light) the wood of
    // frame and legs and the rooms their polish mirrors.
    std::array<std::shared_ptr<engine::Texture>, SharedConstants::TOTAL_TABLE_COLORS> tableTextures;
    std::array<std::shared_ptr<engine::Texture>, SharedConstants::TOTAL_PATTERNS> tablePatterns;
    std::array<std::shared_ptr<engine::Texture>, 2> borderTextures;
    std::array<std::shared_ptr<engine::Texture>, 2> borderCubemaps;
    std::array<std::shared_ptr<engine::Texture>, 2> legsCubemaps;
    // What each guide type draws, by GUIDE_TYPE, for the settings.
    std::array<engine::Sprite, EnumCount<GUIDE_TYPE>> guideSelectionTex;
};

}  // namespace game
