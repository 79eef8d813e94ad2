#pragma once
// The holder of the game's sounds and textures, on the table scene's "ResourcesObj": the controller
// finds it once at start-up and the audio and table-look code take their clips and pictures from it.
// The scene fills it; every list the game draws from holds at least one clip.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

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
};

}  // namespace game
