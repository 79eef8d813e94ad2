#pragma once
// The choices behind the game's sounds, apart from the channels they drive: which clip of a set
// plays, and the music playlist's step for one frame.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// A uniform draw from `clips` with the engine's one generator (the strike, contacts, pockets). An
// empty set is a fault in the scene content, reported with the set's name.
const engine::AudioClipRef& DrawClip(const std::vector<engine::AudioClipRef>& clips, std::string_view set);

struct PlaylistStep {
    // The track to start now; none when the channel is left alone.
    std::optional<int> start;
    // The track to start the next time.
    int next = 0;
};

// A track starts only while music is audible and nothing plays; the list is walked in order and
// wraps. trackCount is at least 1.
PlaylistStep StepPlaylist(float musicVolVal, bool musicPlaying, int curMusicTrack, int trackCount);

}  // namespace game
