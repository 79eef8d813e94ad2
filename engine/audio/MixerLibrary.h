#pragma once
// The SDL_mixer functions the sound backend calls, found in the library when the backend opens
// rather than at launch (see engine/platform/SharedLibrary.h).
#include <SDL_mixer.h>

#include <string>

namespace engine {

// clang-format off
#define TAVRIN_MIXER_FUNCTIONS(X) \
    X(OpenAudio) \
    X(CloseAudio) \
    X(QuerySpec) \
    X(AllocateChannels) \
    X(QuickLoad_RAW) \
    X(FreeChunk) \
    X(PlayChannel) \
    X(HaltChannel) \
    X(Playing) \
    X(Volume) \
    X(SetPanning) \
    X(HookMusic)
// clang-format on

struct MixerLibrary {
#define TAVRIN_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
    TAVRIN_MIXER_FUNCTIONS(TAVRIN_MIXER_FIELD)
#undef TAVRIN_MIXER_FIELD
};

// The library, opened on the first call; nullptr, with the reason in `error`, when it is missing
// or lacks a function. The answer is the same every call.
const MixerLibrary* Mixer(std::string& error);

}  // namespace engine
